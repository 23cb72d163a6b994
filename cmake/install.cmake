# Installing the suite and packing it as a Debian package.
#
#   cmake --install build [--prefix DIR]   programs in bin/, a manual page for
#                                          each in share/man/man1/ (gzipped), the
#                                          notes, licence and changelog in
#                                          share/doc/celestial-navigation/
#   (cd build && cpack)                    celestial-navigation_<version>_<arch>.deb
#                                          installing the same under /usr, the
#                                          programs stripped
#
# Only the programs that exist in this tree are installed, each with its page.

include(GNUInstallDirs)

set(NAV_PACKAGE_NAME celestial-navigation)
set(NAV_VERSION ${PROJECT_VERSION})
# The Debian package's own revision of that version: the first line of its
# changelog, cmake/debian/changelog, names both.
set(NAV_DEBIAN_REVISION 1)
# Printed by every program's --version (lib/console/program.cpp).
target_compile_definitions(navconsole PRIVATE NAV_VERSION="${NAV_VERSION}")
# Where faults are reported: the package's maintainer, the changelog's and the
# copyright file's contact.
set(NAV_MAINTAINER_NAME "The celestial-navigation authors")
set(NAV_MAINTAINER_EMAIL "maintainers@users.noreply.c-seed-3d6d0357.example")

# The installed command of each program: its folder's name, except PLANNER's,
# since Debian's project-management package already installs /usr/bin/planner.
# The build keeps the folder's name (build/planner/planner, ./run.sh PLANNER).
set(NAV_COMMAND_planner navplanner)
foreach(program ${NAV_PROGRAMS})
  if(NOT DEFINED NAV_COMMAND_${program})
    set(NAV_COMMAND_${program} ${program})
  endif()
  if(TARGET ${program})
    # Named by --help, which points to the manual page of that name.
    target_compile_definitions(${program} PRIVATE NAV_COMMAND="${NAV_COMMAND_${program}}")
  endif()
endforeach()

set(NAV_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${NAV_PACKAGE_NAME})
set(NAV_PACKAGE_FILES ${PROJECT_BINARY_DIR}/package)
file(MAKE_DIRECTORY ${NAV_PACKAGE_FILES})

# Manual pages and the changelog are installed gzipped, as Debian keeps them:
# at the highest level, without the name or time stamp of the file (-n), so
# that two builds give the same bytes.
find_program(NAV_GZIP gzip REQUIRED)
function(nav_gzipped source gzipped)
  add_custom_command(OUTPUT ${gzipped}
                     COMMAND ${NAV_GZIP} -9nc ${source} > ${gzipped}
                     DEPENDS ${source} VERBATIM)
endfunction()

set(nav_gzipped_files)
foreach(program ${NAV_PROGRAMS})
  if(TARGET ${program})
    set(command ${NAV_COMMAND_${program}})
    # Installed under its command's name; stripped, and without the compiler's
    # notes (.comment), when installed for the package (CPACK_STRIP_FILES) or
    # with cmake --install --strip.
    install(PROGRAMS $<TARGET_FILE:${program}> DESTINATION ${CMAKE_INSTALL_BINDIR}
            RENAME ${command})
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                                --remove-section=.note --strip-unneeded
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${command}\"
                        RESULT_VARIABLE stripped)
        if(NOT stripped EQUAL 0)
          message(FATAL_ERROR \"cannot strip ${command}\")
        endif()
      endif()")
    set(page ${NAV_PACKAGE_FILES}/${command}.1.gz)
    nav_gzipped(${PROJECT_SOURCE_DIR}/docs/man/${program}.1 ${page})
    list(APPEND nav_gzipped_files ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

# The licence in Debian's machine-readable form, and the changelog.
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${NAV_PACKAGE_FILES}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog ${NAV_PACKAGE_FILES}/changelog @ONLY)
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog nav_changelog_top LIMIT_COUNT 1)
if(NOT nav_changelog_top MATCHES "^${NAV_PACKAGE_NAME} \\(${NAV_VERSION}-${NAV_DEBIAN_REVISION}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog does not begin with ${NAV_VERSION}-${NAV_DEBIAN_REVISION}")
endif()
nav_gzipped(${NAV_PACKAGE_FILES}/changelog ${NAV_PACKAGE_FILES}/changelog.Debian.gz)
list(APPEND nav_gzipped_files ${NAV_PACKAGE_FILES}/changelog.Debian.gz)
add_custom_target(nav_package_files ALL DEPENDS ${nav_gzipped_files})
install(FILES ${NAV_PACKAGE_FILES}/copyright ${NAV_PACKAGE_FILES}/changelog.Debian.gz
              ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${NAV_DOC_DIR})
# What lintian is told not to report, with the reason (the file says it).
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME ${NAV_PACKAGE_NAME})
# Every text of docs/ (read at install time, so a page added later goes too).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${NAV_DOC_DIR}
        FILES_MATCHING PATTERN "*.md" PATTERN "*.png" PATTERN "man" EXCLUDE)

# --- Debian package -------------------------------------------------------
# The runtime packages, in one place. A library the programs link is found by
# dpkg-shlibdeps where it is installed (with its version); where it is not, the
# table below names its package: "PATTERN=PACKAGE", PATTERN matched against
# every library the programs link. A library loaded only when it is used
# (dlopen) is recommended rather than required.
set(NAV_DEBIAN_LINKED_PACKAGES
    "PNG|png=libpng16-16"
    "ZLIB|zlib=zlib1g"
    "edit=libedit2"
    "erfa=liberfa1"
    "nova=libnova-0.16-0")
# The pictures of TALVORIN and PLANNER (cairo, loaded when the first one is
# drawn, lib/draw/drawing.cpp, and the font of their labels, which no library
# brings in) and ZOLTRANE's chart window (zoltrane/window.cpp).
set(NAV_DEBIAN_RECOMMENDS
    "libcairo2"
    "fonts-dejavu-core"
    "libsdl2-2.0-0")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${NAV_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${NAV_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${NAV_DEBIAN_REVISION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "celestial navigation for small boats")
set(CPACK_PACKAGE_DESCRIPTION
    "Four console programs for the navigator of a small boat, on one\n\
sight-reduction library: TALVORIN reduces sights of the Sun, the Moon, the\n\
navigational stars and planets to intercepts and fixes; QUENDRA identifies and\n\
reduces a sight of a body the navigator could not name; ZOLTRANE draws the sky\n\
for a date, time and position; navplanner (PLANNER) gives sunrise, sunset,\n\
twilight, moonrise, moonset and phase, and lists the bodies above the horizon.\n\
.\n\
Faults are reported to the maintainer's address, with the command, the answers\n\
given and what the program printed.")
set(CPACK_PACKAGE_CONTACT "${NAV_MAINTAINER_NAME} <${NAV_MAINTAINER_EMAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
list(JOIN NAV_DEBIAN_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)

# Runtime dependencies: read off the built programs by dpkg-shlibdeps where it
# is installed (it finds zlib, libpng, libedit and the C++ runtime with their
# versions; cairo and SDL2, loaded at run time, are only recommended);
# otherwise named from the libraries the programs link.
find_program(NAV_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NAV_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  # Every library a target links, following the project's own libraries.
  function(nav_linked_libraries target out)
    set(found)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libraries ${target} ${property})
      if(libraries)
        foreach(library ${libraries})
          list(APPEND found ${library})
          if(TARGET ${library})
            get_target_property(imported ${library} IMPORTED)
            if(NOT imported)
              nav_linked_libraries(${library} more)
              list(APPEND found ${more})
            endif()
          endif()
        endforeach()
      endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
  endfunction()
  set(linked)
  foreach(program ${NAV_PROGRAMS})
    if(TARGET ${program})
      nav_linked_libraries(${program} libraries)
      list(APPEND linked ${libraries})
    endif()
  endforeach()
  set(depends "libc6, libgcc-s1, libstdc++6")
  foreach(entry ${NAV_DEBIAN_LINKED_PACKAGES})
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 pattern)
    list(GET entry 1 package)
    if(linked MATCHES "${pattern}")
      string(APPEND depends ", ${package}")
    endif()
  endforeach()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS ${depends})
endif()

include(CPack)

# --- Tests of the installed suite ------------------------------------------
if(BUILD_TESTING)
  set(nav_built_programs)
  set(nav_built_files)
  foreach(program ${NAV_PROGRAMS})
    if(TARGET ${program})
      list(APPEND nav_built_programs ${NAV_COMMAND_${program}})
      list(APPEND nav_built_files "$<TARGET_FILE:${program}>=${NAV_COMMAND_${program}}")
    endif()
  endforeach()
  # The command-line rules of every program.
  add_test(NAME command_line
           COMMAND ${PROJECT_SOURCE_DIR}/tests/cli_test.sh ${NAV_VERSION} ${nav_built_files})
  # The Debian package under lintian (skipped without lintian). Only a build
  # with the hardening flags makes the package: a sanitizer build has none.
  if(NAV_HARDENING AND NOT NAV_SANITIZE)
    add_test(NAME package COMMAND ${PROJECT_SOURCE_DIR}/tests/package_test.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
  endif()
  # cmake --install into a temporary prefix: programs, manual pages, notes.
  add_test(NAME install
           COMMAND ${PROJECT_SOURCE_DIR}/tests/install_test.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
                   ${nav_built_programs})
endif()
