# Precompiled headers shared by every C++ target of ours: the standard library headers most of
# our files use, plus nlohmann/json.hpp for targets that link nlohmann_json and gtest.h for
# targets that link GoogleTest. Four variants, each built once by a small owner target and
# reused by the rest (REUSE_FROM), so a build parses these headers four times, not once per file.
# A target gets only headers of packages it links, so what a file may include is still decided by
# the links (tests/check/ reads the sources and the link graph, not these lists). Called once at
# the end of the top-level CMakeLists.txt, when every target and link exists.
set(PATHWELL_PCH_STD
  <algorithm> <array> <chrono> <cmath> <cstdint> <cstdlib> <filesystem> <fstream> <functional>
  <limits> <map> <memory> <optional> <set> <sstream> <string> <string_view> <utility> <vector>)
set(PATHWELL_PCH_JSON <nlohmann/json.hpp>)
set(PATHWELL_PCH_GTEST <gtest/gtest.h>)

# Targets whose own compile options differ from the rest (a precompiled header is only valid for
# the options it was built with).
set(PATHWELL_PCH_SKIPPED soundgen_lib)

# True in ${out} when ${target} links ${package} itself or through the interface links of what it
# links (the same reach tests/check/ grants includes by).
function(pathwell_reaches target package out)
  set(reached "")
  get_target_property(pending ${target} LINK_LIBRARIES)
  if(NOT pending)
    set(pending "")
  endif()
  while(pending)
    list(POP_FRONT pending name)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" name "${name}")
    if(name IN_LIST reached)
      continue()
    endif()
    list(APPEND reached ${name})
    if(name STREQUAL package)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${name})
      get_target_property(interface ${name} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND pending ${interface})
      endif()
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The owner of one variant: an object library of no sources but its precompiled header, with the
# options every target of ours shares and the links that grant the variant's headers.
function(pathwell_pch_owner name)
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/PrecompiledHeaders.cpp)
  target_link_libraries(${name} PRIVATE pathwell_options ${ARGN})
  set(headers ${PATHWELL_PCH_STD})
  if(nlohmann_json::nlohmann_json IN_LIST ARGN)
    list(APPEND headers ${PATHWELL_PCH_JSON})
  endif()
  if(GTest::gtest IN_LIST ARGN)
    list(APPEND headers ${PATHWELL_PCH_GTEST})
    target_compile_options(${name} PRIVATE ${PATHWELL_TEST_COMPILE_OPTIONS})   # as tests/ has them
  endif()
  list(TRANSFORM headers REPLACE "^(.+)$" "$<$<COMPILE_LANGUAGE:CXX>:\\1>")
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

function(pathwell_use_precompiled_headers targets)
  pathwell_pch_owner(pathwell_pch_std)
  pathwell_pch_owner(pathwell_pch_json nlohmann_json::nlohmann_json)
  if(PATHWELL_TESTS)
    find_package(GTest REQUIRED)   # tests/ found it for its own folder only
    pathwell_pch_owner(pathwell_pch_test GTest::gtest)
    pathwell_pch_owner(pathwell_pch_test_json GTest::gtest nlohmann_json::nlohmann_json)
  endif()
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR target IN_LIST PATHWELL_PCH_SKIPPED)
      continue()
    endif()
    pathwell_reaches(${target} GTest::gtest gtest)
    pathwell_reaches(${target} nlohmann_json::nlohmann_json json)
    if(gtest AND json)
      set(owner pathwell_pch_test_json)
    elseif(gtest)
      set(owner pathwell_pch_test)
    elseif(json)
      set(owner pathwell_pch_json)
    else()
      set(owner pathwell_pch_std)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endforeach()
endfunction()
