# How everything is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Hooks often ignore a parameter, and designated initialisers leave fields at their defaults on purpose. The last four
# are warnings that GCC 12's optimiser raises wrongly inside the standard library.
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
                    -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overread)
add_compile_options($<$<CONFIG:Release>:-Wno-array-bounds>)
# Game arithmetic gives the same result on every machine.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED HEXWATCH_VERSION="${PROJECT_VERSION}"
                        $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

option(HEXWATCH_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(HEXWATCH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz preset: clang's coverage-guided fuzzing with its sanitizers. GCC's warning flags mean nothing to clang, and
# clang's own warnings do not fail the build there: the release build with GCC is the one that keeps the code clean.
option(HEXWATCH_FUZZ "Build the libFuzzer targets under fuzz/, with AddressSanitizer and UBSan" OFF)
if(HEXWATCH_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -Wno-error
                      -Wno-unknown-warning-option)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
