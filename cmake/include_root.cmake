# vqn_include_root(<target> <spelling> <folder> [HEADERS <name>...])
#
# Gives a library an include root of its own in the build folder: links to the
# headers of <folder> (every *.h, or only the ones named) under <spelling>/, so
# that `#include "<spelling>/x.h"` finds this library's headers and no other
# library's. The root is the library's PUBLIC (INTERFACE, for a header-only
# library) include folder, so one library reaches another's headers only by
# linking it; its own sources use the same root. A header added to <folder>
# is linked at the next build (the folder's listing is checked then).
function(vqn_include_root target spelling folder)
  cmake_parse_arguments(PARSE_ARGV 3 ROOT "" "" "HEADERS")
  cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
  string(REGEX REPLACE "/$" "" folder "${folder}")
  if(ROOT_HEADERS)
    list(TRANSFORM ROOT_HEADERS PREPEND "${folder}/" OUTPUT_VARIABLE headers)
  else()
    file(GLOB headers CONFIGURE_DEPENDS "${folder}/*.h")
  endif()
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}/${spelling}")
  foreach(header IN LISTS headers)
    cmake_path(GET header FILENAME name)
    file(CREATE_LINK "${header}" "${root}/${spelling}/${name}" SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
