# The server shares base and the records with the client, and nothing else: it links none of the client's libraries,
# nor the window's, the media's or the downloads'. Its include folders keep it from their headers; this keeps it from
# their code. When the build is configured, once every target is declared, each library that the server's targets link
# is followed through the libraries that it links in turn, and their sources are read for an object that no compile of
# theirs makes, each naming the line of CMakeLists.txt; the test
# server.link_inputs reads what the linker put into the program, from the map that the linker writes as it links
# (cmake/server_link_inputs.py), which no spelling of a link, a source or a flag escapes; and the test server.links
# reads what the built program needs from the system's loader.

# The client's own targets, and the libraries that only the client uses, by their names in the libraries' files.
set(lumo_client_targets engine kits theme game app drive tests endpoint_posts bench PkgConfig::ENGINE_LIBS
    PkgConfig::MEDIA_LIBS PkgConfig::SVG)
set(lumo_client_files "SDL|sdl2|avcodec|avformat|avutil|swscale|swresample|curl|rsvg|cairo|asound|litehtml|gumbo")

# The lines of CMakeLists.txt that declare a link of a route, "a -> b -> c": a line that names a target of it and the
# library that it links next, as "CMakeLists.txt:12: ".
function(lumo_link_lines route out)
  string(REPLACE " -> " ";" steps "${route}")
  file(STRINGS ${PROJECT_SOURCE_DIR}/CMakeLists.txt lines)
  set(found "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    set(previous "")
    foreach(step IN LISTS steps)
      string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" word "${step}")
      if(previous AND line MATCHES "\\(${previous}[ \t].*[^A-Za-z0-9_]${word}([^A-Za-z0-9_]|$)")
        string(APPEND found "CMakeLists.txt:${number}: ")
      endif()
      set(previous "${word}")
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Fails the configuration where `target` links, at any remove, a library of the client.
function(lumo_refuse_client_links target)
  set(seen "")
  set(queue "${target}")
  set(via_${target} "${target}")
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${item}")
    set(route "${via_${item}}")
    if(item IN_LIST lumo_client_targets OR item MATCHES "(^|[/:]|-l)(lib)?(${lumo_client_files})")
      lumo_link_lines("${route}" where)
      message(FATAL_ERROR "${where}${target} links ${item} (${route}): the server shares only base and the records "
                          "with the client, and links none of its libraries, nor SDL, FFmpeg or curl. Take it out of "
                          "the libraries that the server's targets link, and move what they need into base.")
    endif()
    if(NOT TARGET "${item}")
      continue()
    endif()
    set(links "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES LINK_OPTIONS INTERFACE_LINK_OPTIONS)
      get_target_property(more "${item}" ${property})
      if(more)
        list(APPEND links ${more})
      endif()
    endforeach()
    foreach(link IN LISTS links)
      # $<LINK_ONLY:x> and the like name x; a target linked from another folder carries that folder's mark.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
      string(REGEX REPLACE "::@\\(.*\\)$" "" link "${link}")
      if(link STREQUAL "" OR link IN_LIST seen)
        continue()
      endif()
      set(via_${link} "${route} -> ${link}")
      list(APPEND queue "${link}")
    endforeach()
  endwhile()
endfunction()

# The lines of CMakeLists.txt that give `target` the source `source`: a line of a call on the target that names the
# source's file, or a variable that holds it.
function(lumo_source_lines target source out)
  file(STRINGS ${PROJECT_SOURCE_DIR}/CMakeLists.txt lines)
  get_filename_component(name "${source}" NAME)
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" word "${target}")
  set(found "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "\\(${word}[ \t]")
      continue()
    endif()
    string(FIND "${line}" "${name}" at)
    string(REGEX MATCHALL "\\$\\{[A-Za-z0-9_]+\\}" variables "${line}")
    foreach(variable IN LISTS variables)
      string(REGEX REPLACE "^\\$\\{(.*)\\}$" "\\1" variable "${variable}")
      if("${${variable}}" STREQUAL "${source}")
        set(at 0)
      endif()
    endforeach()
    if(at GREATER -1)
      string(APPEND found "CMakeLists.txt:${number}: ")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Fails the configuration where one of the server's targets takes among its sources what no compile of its own makes:
# an object, an archive or a library (one that a custom command writes into the server's object folder, say), or the
# objects of a target of the client.
function(lumo_refuse_made_sources target)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<TARGET_OBJECTS:([^>]+)>$" AND CMAKE_MATCH_1 IN_LIST lumo_client_targets)
      set(what "the objects of ${CMAKE_MATCH_1}, a target of the client")
    else()
      get_source_file_property(external "${source}" TARGET_DIRECTORY ${target} EXTERNAL_OBJECT)
      if(NOT external AND NOT source MATCHES "\\.(o|obj|a|so|lo)$")
        continue()
      endif()
      set(what "an object that no compile of its own makes")
    endif()
    lumo_source_lines(${target} "${source}" where)
    # Indented, the message stands on one line, as a check of it reads it.
    message(FATAL_ERROR " ${where}${target} takes ${source} among its sources, ${what}: the server's targets compile "
                        "their own sources, from server/, base and the records. Take it out of their sources.")
  endforeach()
endfunction()

function(lumo_check_server_links)
  foreach(target IN ITEMS server lumo-server)
    if(TARGET ${target})
      lumo_refuse_client_links(${target})
    endif()
  endforeach()
  foreach(target IN ITEMS lumo-server server records base json slow_base)
    if(TARGET ${target})
      lumo_refuse_made_sources(${target})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL lumo_check_server_links)

if(TARGET lumo-server)
  # The linker's own record of what it put into the program, as it links it: cmake/server_link_inputs.py reads it.
  target_link_options(lumo-server PRIVATE "LINKER:--Map=${PROJECT_BINARY_DIR}/lumo-server.map")
  add_test(NAME server.links COMMAND ${PROJECT_SOURCE_DIR}/cmake/server_links.sh $<TARGET_FILE:lumo-server>
                                     ${lumo_client_files})
  # Every object and archive member that the linker put into the program, traced to what made it.
  add_test(NAME server.link_inputs COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/server_link_inputs.py
                                           ${PROJECT_BINARY_DIR} ${lumo_client_files})
endif()
# Each way of putting the client's code into the server that the check must refuse, in a fixture of its own.
if(EXISTS ${PROJECT_SOURCE_DIR}/tests/checks/fixtures/server_links)
  add_test(NAME checks.server_link_inputs COMMAND ${PROJECT_SOURCE_DIR}/cmake/server_links_test.sh
                                                  ${PROJECT_BINARY_DIR}/link_fixtures ${lumo_client_files})
endif()
