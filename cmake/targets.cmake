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

file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/layers/sees)

# The library hexwatch_NAME from FOLDERS under src/. Its users also get what it USES, but not what it HIDES.
# Its include path is not src/ but a folder of the build that links only its own source folders
# (include/NAME/FOLDER -> src/FOLDER), so "FOLDER/file.h" is found where the layer of FOLDER is used, and nowhere else.
# A quoted include is also looked up beside the including file, which is why includes never climb out with "..";
# cmake/layers_check.sh checks that, and that every file names only the folders its layer sees, before the libraries
# build. Each configure lays the links and BUILD/layers/sees/FOLDER, the list of what FOLDER sees, anew, so nothing of
# a former layout stays.
function(hexwatch_layer name)
  cmake_parse_arguments(layer "" "" "FOLDERS;USES;HIDES" ${ARGN})
  set(include_folder ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${include_folder})
  file(MAKE_DIRECTORY ${include_folder})
  foreach(folder ${layer_FOLDERS})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_folder}/${folder} SYMBOLIC)
  endforeach()
  # What the layer sees, for the check of includes: its folders and all that the layers below it see.
  set(seen ${layer_FOLDERS})
  foreach(used ${layer_USES})
    get_property(below GLOBAL PROPERTY hexwatch_sees_${used})
    list(APPEND seen ${below})
  endforeach()
  list(REMOVE_DUPLICATES seen)
  set_property(GLOBAL PROPERTY hexwatch_sees_hexwatch_${name} ${seen})
  list(JOIN seen " " seen)
  foreach(folder ${layer_FOLDERS})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layers/sees/${folder} CONTENT "${seen}\n")
  endforeach()

  list(TRANSFORM layer_FOLDERS PREPEND "src/")
  hexwatch_find_sources(sources ${layer_FOLDERS})
  add_library(hexwatch_${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
  target_include_directories(hexwatch_${name} PUBLIC ${include_folder})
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

# A program of all of the layer's library and only the layers that it uses, built with everything. It links only while
# no file of the layer calls into a layer above it, which in a program of the whole game would pass unseen.
function(hexwatch_layer_alone name)
  add_executable(hexwatch_${name}_alone ${PROJECT_SOURCE_DIR}/cmake/layer_alone.cpp)
  target_link_libraries(hexwatch_${name}_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,hexwatch_${name}>")
  set_target_properties(hexwatch_${name}_alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers)
  target_precompile_headers(hexwatch_${name}_alone REUSE_FROM hexwatch_precompiled)
endfunction()
