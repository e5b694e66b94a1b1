# One static library per folder of src/, bottom layer first. Each layer links
# only the layer below it, and its include root exposes only its own folder, so
# a source sees its own layer and the layers below: an include that points up
# does not build.
set(LOBEMAP_LAYERS platform core toolkit necin necout plot shell cli)

set(below "")
foreach(layer ${LOBEMAP_LAYERS})
  set(root ${CMAKE_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${layer}/*.cpp)
  # The window and web front ends are libraries of their own (they alone
  # need SDL or a browser). In the web page the engine runs in a Web Worker
  # rather than a process, and no window module is loaded.
  list(FILTER sources EXCLUDE REGEX "/src/platform/(sdl|web)/")
  if(EMSCRIPTEN AND layer STREQUAL "platform")
    list(FILTER sources EXCLUDE REGEX "/src/platform/os/(child_process|window)\\.cpp$")
    list(APPEND sources ${CMAKE_SOURCE_DIR}/src/platform/web/worker_process.cpp)
  endif()
  add_library(lobemap_${layer} STATIC ${sources})
  target_include_directories(lobemap_${layer} PUBLIC ${root})
  if(below)
    target_link_libraries(lobemap_${layer} PUBLIC lobemap_${below})
  endif()
  set(below ${layer})
endforeach()
target_link_libraries(lobemap_platform PRIVATE PNG::PNG ${CMAKE_DL_LIBS})
# Where an installed program looks for its window module (see window.h).
target_compile_definitions(lobemap_platform
                           PRIVATE LOBEMAP_LIBRARY_ARCHITECTURE="${CMAKE_LIBRARY_ARCHITECTURE}")

# Everything but the window front end and main(), for tests, benchmarks and
# fuzz targets.
add_library(lobemap_all INTERFACE)
target_link_libraries(lobemap_all INTERFACE lobemap_${below})

# The include directories each layer's sources really get, for the layer test.
foreach(layer ${LOBEMAP_LAYERS})
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layers/${layer}.includes
       CONTENT "$<TARGET_PROPERTY:lobemap_${layer},INCLUDE_DIRECTORIES>")
endforeach()
set(LOBEMAP_DATA_LAYERS core necin necout plot)
