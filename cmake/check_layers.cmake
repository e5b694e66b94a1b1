# Run by ctest: checks that the layer libraries stand as they should.
#  - A source of each layer can include the headers of its own layer and of
#    every layer below it, and cannot include a header of any layer above it
#    (preprocessed with the include directories its library really gets).
#  - Siblings stand side by side: cli and shell, necin and necout include
#    nothing of each other (the libraries are linked in a line, so this is
#    checked on the sources' own include lines).
#  - No include climbs out of its folder with "..", which would get round that.
#  - The data folders hold no code that waits for the user.
#  - Only the configuration reads the environment.
# Arguments: COMPILER, SOURCE_DIR, LAYER_DIR (where cmake wrote each layer's
# include directories), WORK_DIR (scratch, removed again), LAYERS (comma-separated,
# bottom first), DATA_LAYERS (comma-separated).
string(REPLACE "," ";" layers "${LAYERS}")
string(REPLACE "," ";" data_layers "${DATA_LAYERS}")
set(failures "")

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# One header of each layer to include.
foreach(layer ${layers})
  file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/${layer}/*.h)
  # Only headers every build of the layer can see (not a front end's).
  list(FILTER headers EXCLUDE REGEX "^platform/(sdl|web)/")
  list(SORT headers)
  list(GET headers 0 header_${layer})
endforeach()

set(index 0)
foreach(layer ${layers})
  file(READ ${LAYER_DIR}/${layer}.includes dirs)
  string(STRIP "${dirs}" dirs)
  set(flags "")
  foreach(dir ${dirs})
    list(APPEND flags -I${dir})
  endforeach()
  set(other_index 0)
  foreach(other ${layers})
    set(probe ${WORK_DIR}/${layer}_includes_${other}.cpp)
    file(WRITE ${probe} "#include \"${header_${other}}\"\n")
    execute_process(COMMAND ${COMPILER} -std=c++20 -E ${flags} ${probe}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(other_index GREATER index)
      if(result EQUAL 0)
        list(APPEND failures "${layer} can include ${header_${other}} of a layer above it")
      elseif(NOT errors MATCHES "No such file")
        list(APPEND failures "${layer} including ${header_${other}} failed otherwise: ${errors}")
      endif()
    elseif(NOT result EQUAL 0)
      list(APPEND failures "${layer} cannot include ${header_${other}}: ${errors}")
    endif()
    math(EXPR other_index "${other_index} + 1")
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})

foreach(pair "cli;shell" "shell;cli" "necin;necout" "necout;necin")
  list(GET pair 0 layer)
  list(GET pair 1 sibling)
  file(GLOB_RECURSE own ${SOURCE_DIR}/src/${layer}/*.h ${SOURCE_DIR}/src/${layer}/*.cpp)
  foreach(source ${own})
    file(STRINGS ${source} sideways REGEX "^[ \t]*#[ \t]*include[ \t]*\"${sibling}/")
    if(sideways)
      list(APPEND failures "${source} includes its sibling ${sibling}: ${sideways}")
    endif()
  endforeach()
endforeach()

file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
foreach(source ${sources})
  file(STRINGS ${source} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\\.\\./")
  if(climbing)
    list(APPEND failures "${source}: ${climbing}")
  endif()
endforeach()

foreach(layer ${data_layers})
  file(GLOB_RECURSE sources ${SOURCE_DIR}/src/${layer}/*.h ${SOURCE_DIR}/src/${layer}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} waits
         REGEX "[^A-Za-z_](Idle|WaitKey|ReadKey|PollMouse|Delay|NextEvent|Wait[A-Z][A-Za-z]*)[ \t]*\\(")
    if(waits)
      list(APPEND failures "${source} waits for the user: ${waits}")
    endif()
  endforeach()
endforeach()

# The environment is read once, into the configuration (the window front end
# may still ask SDL's own variables).
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
list(FILTER sources EXCLUDE REGEX "/src/platform/(os/configuration\\.cpp|sdl/)")
foreach(source ${sources})
  file(STRINGS ${source} reads REGEX "getenv|[^A-Za-z_]environ[^A-Za-z_]")
  if(reads)
    list(APPEND failures "${source} reads the environment: ${reads}")
  endif()
endforeach()

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
list(LENGTH layers count)
message(STATUS "${count} layers: each includes only itself and the layers below it")
