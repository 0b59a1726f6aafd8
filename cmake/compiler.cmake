# Flags, the compiler cache and the precompiled standard headers.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 frees temporaries inside co_await twice. Use ./play or ./check, which build with clang-19.")
endif()

set(LUMO_SANITIZERS "" CACHE STRING "The sanitizers to build with, for example address,undefined")

# The damage formulas depend on float operations staying unfused, and hashes and counters on integers wrapping.
set(code_flags -std=c++20 -pthread -fPIE -ffp-contract=off -fwrapv)
if(LUMO_SANITIZERS)
  set(sanitizer_flags -fsanitize=${LUMO_SANITIZERS} -fno-sanitize=vptr,function,null,alignment,pointer-overflow
                      -fno-sanitize-recover=all)
  list(APPEND code_flags ${sanitizer_flags} -gline-tables-only -D_GLIBCXX_ASSERTIONS)
  # Calls in place of inline checks: much less code to generate and link.
  add_compile_options(-fsanitize-address-outline-instrumentation -fsanitize-address-use-after-return=never
                      -fdebug-compilation-dir=. -Wno-unused-command-line-argument -Werror)
  add_link_options(${sanitizer_flags})
  set(game_optimization -O0)
  set(engine_optimization -O1)
else()
  # The game's code stays at -O1: at -O2 its frames took 0.5 % fewer instructions and its files as long to compile,
  # against a cold compiler cache for everyone. LUMO_GAME_OPTIMIZATION=-O2 builds it so, to measure again.
  set(LUMO_GAME_OPTIMIZATION -O1 CACHE STRING "The optimisation of the game's code, outside the engine")
  set(game_optimization ${LUMO_GAME_OPTIMIZATION})
  set(engine_optimization -O2)
endif()
add_compile_options(${code_flags} -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
                    -Wno-missing-designated-field-initializers -Wno-deprecated-declarations)
add_link_options(-pthread -pie -fuse-ld=mold)

# Paths are hashed relative to the checkout, so that a second checkout builds from the cache.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

# Gives `target` an optimisation level and the standard headers precompiled for it. They lie in the user's cache
# folder, not the build folder: a path that differed between checkouts would defeat the compiler cache.
function(lumo_optimize target level)
  set(cache "$ENV{XDG_CACHE_HOME}")
  if(NOT cache)
    set(cache "$ENV{HOME}/.cache")
  endif()
  file(READ ${PROJECT_SOURCE_DIR}/cmake/standard_headers.h headers)
  file(TIMESTAMP ${CMAKE_CXX_COMPILER} compiler_time)
  string(MD5 key "${CMAKE_CXX_COMPILER_VERSION} ${compiler_time} ${code_flags} ${level} ${headers}")
  set(folder ${cache}/lumo-build/${key})
  file(MAKE_DIRECTORY ${folder})
  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${folder}/standard.pch.sum)
    file(WRITE ${folder}/standard.h "${headers}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${code_flags} ${level} -fpch-instantiate-templates
                            -Xclang -fno-pch-timestamp -x c++-header standard.h -o standard.pch
                    WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE ${folder}/standard.pch.sum ${key})
  endif()
  target_compile_options(${target} PRIVATE ${level} "SHELL:-include-pch \"${folder}/standard.pch\"")
endfunction()
