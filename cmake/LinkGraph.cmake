# Writes the link graph of every target the project defines to a text file for the include
# check in tests/check/: one line per target, tab-separated fields
#   name, type, source folder, sources, direct links (PUBLIC and PRIVATE),
#   interface links (PUBLIC and INTERFACE), own include folders
# with CMake lists (;) inside a field. Called once at the end of the top-level CMakeLists.txt,
# when every target and link exists.
function(pathwell_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    pathwell_collect_targets(${subdir} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(pathwell_write_link_graph file)
  pathwell_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(lines "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    set(fields ${target} ${type})
    foreach(property SOURCE_DIR SOURCES LINK_LIBRARIES INTERFACE_LINK_LIBRARIES INCLUDE_DIRECTORIES)
      get_target_property(value ${target} ${property})
      if(NOT value)
        set(value "")
      endif()
      string(REPLACE ";" "\\;" value "${value}")
      list(APPEND fields "${value}")
    endforeach()
    list(JOIN fields "\t" line)
    string(APPEND lines "${line}\n")
  endforeach()
  file(WRITE ${file} "${lines}")
endfunction()
