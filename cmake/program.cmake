# One program of the suite from its folder: every .cpp there but main.cpp (and
# the sources named after EXCLUDE) makes the static library <name>_session,
# which the tests and the benchmarks link too; main.cpp alone makes the
# program <name>. The library's headers are reached through the folder.
#
#   nav_program(<name> LINKS <libraries>... [PRIVATE_LINKS <libraries>...]
#               [EXCLUDE <sources>...])
#
# LINKS are the library's public links (its users get them too), PRIVATE_LINKS
# its own alone.
#
# A folder without sources besides main.cpp makes nothing.
function(nav_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;PRIVATE_LINKS;EXCLUDE")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  foreach(excluded ${arg_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${name}_session STATIC ${sources})
  target_include_directories(${name}_session PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_session PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_session)
endfunction()
