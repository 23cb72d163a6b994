# Installing the suite and packing it as a Debian package.
#
#   cmake --install build [--prefix DIR]   programs in bin/, a manual page for
#                                          each in share/man/man1/, the docs in
#                                          share/doc/celestial-navigation/
#   (cd build && cpack)                    celestial-navigation_<version>_<arch>.deb
#                                          installing the same under /usr
#
# Only the programs that exist in this tree are installed, each with its page.

include(GNUInstallDirs)

set(NAV_PACKAGE_NAME celestial-navigation)
# The suite's version: the project's own when project() states one.
if(PROJECT_VERSION)
  set(NAV_VERSION ${PROJECT_VERSION})
else()
  set(NAV_VERSION 1.0.0)
endif()
# Printed by every program's --version (lib/console/program.cpp).
target_compile_definitions(navconsole PRIVATE NAV_VERSION="${NAV_VERSION}")

set(NAV_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${NAV_PACKAGE_NAME})

foreach(program ${NAV_PROGRAMS})
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/docs/man/${program}.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${NAV_DOC_DIR})
# Every text of docs/ (read at install time, so a page added later goes too).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${NAV_DOC_DIR}
        FILES_MATCHING PATTERN "*.md" PATTERN "*.png" PATTERN "man" EXCLUDE)

# --- Debian package -------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${NAV_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${NAV_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "celestial navigation for small boats: sight reduction, unknown bodies, star chart, day planner")
set(CPACK_PACKAGE_DESCRIPTION
    "Four console programs for the navigator of a small boat: TALVORIN reduces sights\n\
of the Sun, the Moon, the navigational stars and planets to intercepts and fixes;\n\
QUENDRA identifies and reduces a sight of a body the navigator could not name;\n\
ZOLTRANE draws the sky for a date, time and position; PLANNER gives sunrise,\n\
sunset, twilight, moonrise, moonset and phase, and lists the bodies above the\n\
horizon.")
set(CPACK_PACKAGE_CONTACT "celestial-navigation maintainers <maintainers@celestial-navigation.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Runtime dependencies: read off the built programs by dpkg-shlibdeps where it
# is installed (it finds zlib, SDL2 and the C++ runtime with their versions);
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
  if(linked MATCHES "ZLIB|zlib")
    string(APPEND depends ", zlib1g")
  endif()
  if(linked MATCHES "SDL2")
    string(APPEND depends ", libsdl2-2.0-0")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS ${depends})
endif()

include(CPack)

# --- Tests of the installed suite ------------------------------------------
set(nav_built_programs)
set(nav_built_files)
foreach(program ${NAV_PROGRAMS})
  if(TARGET ${program})
    list(APPEND nav_built_programs ${program})
    list(APPEND nav_built_files $<TARGET_FILE:${program}>)
  endif()
endforeach()
# --help, --version and refused arguments of every program.
add_test(NAME command_line
         COMMAND ${PROJECT_SOURCE_DIR}/tests/cli_test.sh ${NAV_VERSION} ${nav_built_files})
# cmake --install into a temporary prefix: programs, manual pages, notes.
add_test(NAME install
         COMMAND ${PROJECT_SOURCE_DIR}/tests/install_test.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
                 ${nav_built_programs})
