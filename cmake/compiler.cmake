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
  # The game's code stays at -O1. At -O2 its frames (the new player's road, the endgame tour with its arena battle,
  # the quest party screen's build) took at most 0.5 % fewer instructions, some none fewer, while its files took 8 %
  # longer to compile: most of a frame is the engine's code and the allocator's. Only the cipher gained much, and it
  # alone is built at the engine's level (CMakeLists.txt). LUMO_GAME_OPTIMIZATION=-O2 builds all of it so, to measure.
  set(LUMO_GAME_OPTIMIZATION -O1 CACHE STRING "The optimisation of the game's code, outside the engine")
  set(game_optimization ${LUMO_GAME_OPTIMIZATION})
  set(engine_optimization -O2)
endif()
# The tests' own files are not optimised, in either build: the check build, where they run, has them so anyway, and
# the code they test keeps its own level. Optimising them took a third of their compile time.
set(test_optimization -O0)
set(warning_flags -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
                  -Wno-missing-designated-field-initializers -Wno-deprecated-declarations)
add_compile_options(${code_flags} ${warning_flags})
add_link_options(-pthread -pie -fuse-ld=mold)

# Paths are hashed relative to the checkout, so that a second checkout builds from the cache.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

# Makes the include folder NAME, which holds only the given files and folders of the checkout, each at its own path
# less a leading src/, as links; sets NAME to its path.
function(lumo_include_root name)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${name})
  foreach(path IN LISTS ARGN)
    string(REGEX REPLACE "^src/" "" place ${path})
    set(link ${root}/${place})
    set(target ${PROJECT_SOURCE_DIR}/${path})
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} linked)
      if(linked STREQUAL target)
        continue()
      endif()
      file(REMOVE ${link})
    endif()
    get_filename_component(folder ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${target} ${link} SYMBOLIC)
  endforeach()
  set(${name} ${root} PARENT_SCOPE)
endfunction()

# Gives `target` an optimisation level, which may be a list of flags such as "-O1;-fsanitize=fuzzer", and precompiled
# headers: the standard ones, or with HEADERS the list in cmake/HEADERS_headers.h, which holds the project's own most
# included headers too.
function(lumo_optimize target level)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "HEADERS" "")
  if(arg_HEADERS)
    lumo_project_headers(${target} "${level}" ${arg_HEADERS})
    return()
  endif()
  lumo_standard_headers("${level}" pch)
  target_compile_options(${target} PRIVATE ${level} "SHELL:-include-pch \"${pch}\"")
endfunction()

# Precompiles the standard headers at `level`, once for each machine, and sets `out` to the header. They lie in the
# user's cache folder, not the build folder: a path that differed between checkouts would defeat the compiler cache.
function(lumo_standard_headers level out)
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
  set(${out} ${folder}/standard.pch PARENT_SCOPE)
endfunction()

# The project's headers change, so they are precompiled in the build folder, once for each list and optimisation
# level, and again whenever a header in them changes. Beside each lies a sum of what went into it, which the compiler
# cache hashes in its place (CCACHE_PCH_EXTSUM): the header itself holds the checkout's paths, and every checkout
# shares one cache. The compiler cache does not build it, since a copy from another checkout would name that
# checkout's files.
function(lumo_project_headers target level list)
  lumo_precompile(${list} "${level}")
  string(MAKE_C_IDENTIFIER "${list}${level}" name)
  add_dependencies(${target} ${name}_headers)
  target_compile_options(${target} PRIVATE ${level} "SHELL:-include-pch \"${PROJECT_BINARY_DIR}/headers/${name}.pch\"")
endfunction()

# The tests' headers, and those of the files that post every endpoint, are precompiled on top of the game's, so that
# the game's are compiled once at each level and no one precompiled header takes long. The JSON library's, the
# server's and the kits' stand on the standard headers alone, which took each of them half of its time or more.
set(lumo_headers_on_tests game)
set(lumo_headers_on_endpoints game)
set(lumo_headers_on_json standard)
set(lumo_headers_on_server standard)
set(lumo_headers_on_kits standard)

# The rule that precompiles cmake/LIST_headers.h at LEVEL, made once for each list and level.
function(lumo_precompile list level)
  string(MAKE_C_IDENTIFIER "${list}${level}" name)
  if(TARGET ${name}_headers)
    return()
  endif()
  set(pch ${PROJECT_BINARY_DIR}/headers/${name}.pch)
  set(flags ${code_flags} ${level})
  # The include folders of the targets that use the list, where they see less than the whole checkout.
  set(includes -I${PROJECT_SOURCE_DIR}/src -I${PROJECT_SOURCE_DIR})
  if(lumo_headers_roots_${list})
    list(TRANSFORM lumo_headers_roots_${list} PREPEND -I OUTPUT_VARIABLE includes)
  endif()
  # The warnings of the headers are given here, once, and not in the files that include them.
  set(warnings ${warning_flags})
  if(LUMO_SANITIZERS)
    list(APPEND warnings -Werror)
  endif()
  set(base_flags "")
  set(base_files "")
  set(base_sum "")
  if(lumo_headers_on_${list} STREQUAL standard)
    lumo_standard_headers("${level}" base_pch)
    set(base_flags -include-pch ${base_pch})
    set(base_files ${base_pch})
    set(base_sum ${base_pch}.sum)
  elseif(lumo_headers_on_${list})
    set(base ${lumo_headers_on_${list}})
    lumo_precompile(${base} "${level}")
    string(MAKE_C_IDENTIFIER "${base}${level}" base_name)
    set(base_pch ${PROJECT_BINARY_DIR}/headers/${base_name}.pch)
    set(base_flags -include-pch ${base_pch})
    set(base_files ${base_pch} ${base_name}_headers)
    set(base_sum ${base_pch}.sum)
  endif()
  add_custom_command(
    OUTPUT ${pch} ${pch}.sum
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${warnings} ${includes} ${base_flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -x c++-header
            ${PROJECT_SOURCE_DIR}/cmake/${list}_headers.h -o ${pch} -MD -MF ${pch}.d
    COMMAND ${CMAKE_COMMAND} -DDEPFILE=${pch}.d -DSUM=${pch}.sum -DBASE_SUM=${base_sum} -DROOT=${PROJECT_SOURCE_DIR}
            "-DKEY=${CMAKE_CXX_COMPILER_VERSION} ${flags}" -P ${PROJECT_SOURCE_DIR}/cmake/header_sum.cmake
    DEPENDS cmake/${list}_headers.h cmake/header_sum.cmake ${base_files}
    DEPFILE ${pch}.d
    COMMENT "Precompiling the ${list} headers"
    VERBATIM)
  add_custom_target(${name}_headers DEPENDS ${pch})
endfunction()
