# Helpers that make our targets. Sources are found by folder, so a new file needs no change here.

# One precompiled header, of the libraries that nearly every file uses, serves all targets, so all share these options.
add_compile_options(-pthread)

file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(hexwatch_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(hexwatch_precompiled PRIVATE fmt::fmt glm::glm)
target_precompile_headers(hexwatch_precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <list> <map> <memory> <optional>
  <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
  <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(hexwatch_find_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# The library hexwatch_NAME from FOLDERS under src/. Its users also get what it USES, but not what it HIDES.
function(hexwatch_layer name)
  cmake_parse_arguments(layer "" "" "FOLDERS;USES;HIDES" ${ARGN})
  list(TRANSFORM layer_FOLDERS PREPEND "src/")
  hexwatch_find_sources(sources ${layer_FOLDERS})
  add_library(hexwatch_${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
  target_include_directories(hexwatch_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(hexwatch_${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
  target_precompile_headers(hexwatch_${name} REUSE_FROM hexwatch_precompiled)
endfunction()

function(hexwatch_program name)
  cmake_parse_arguments(program "" "" "USES" ${ARGN})
  add_executable(${name} ${program_UNPARSED_ARGUMENTS})
  if(HEXWATCH_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_setup.cpp)
  endif()
  target_link_libraries(${name} PRIVATE ${program_USES})
  target_precompile_headers(${name} REUSE_FROM hexwatch_precompiled)
endfunction()
