# The web page: the program compiled to WebAssembly by emscripten, with the
# web front end (src/platform/web) in place of the window. Blocking waits of
# the program become sleeps that return to the browser (Asyncify), so the
# program's own loops stay as they are. LOBEMAP_WEB_DEPS is the prefix where
# tools/build-web.sh installed zlib and libpng built for the web.
set(LOBEMAP_WEB_DEPS "" CACHE PATH "Prefix of zlib and libpng built with emscripten")
if(NOT EXISTS "${LOBEMAP_WEB_DEPS}/lib/libpng.a")
  message(FATAL_ERROR "no libpng for the web in '${LOBEMAP_WEB_DEPS}': build with tools/build-web.sh")
endif()

# The native builds hold the code to these warnings; wasm32's 32-bit sizes
# would only add reports of conversions that are sound there.
add_compile_options(-fexceptions -Wno-shorten-64-to-32 -Wno-sign-conversion)
add_link_options(-fexceptions)

add_library(PNG::PNG STATIC IMPORTED)
set_target_properties(PNG::PNG PROPERTIES
  IMPORTED_LOCATION "${LOBEMAP_WEB_DEPS}/lib/libpng.a"
  INTERFACE_INCLUDE_DIRECTORIES "${LOBEMAP_WEB_DEPS}/include"
  INTERFACE_LINK_LIBRARIES "${LOBEMAP_WEB_DEPS}/lib/libz.a")

include(cmake/layers.cmake)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX "/worker_process\\.cpp$")
list(FILTER WEB_SOURCES EXCLUDE REGEX "/web_main\\.cpp$")
add_library(lobemap_web STATIC ${WEB_SOURCES})
target_link_libraries(lobemap_web PUBLIC lobemap_platform)

add_executable(lobemap_page ${CMAKE_SOURCE_DIR}/src/web_main.cpp)
target_link_libraries(lobemap_page PRIVATE lobemap_web lobemap_shell)
set_target_properties(lobemap_page PROPERTIES OUTPUT_NAME lobemap SUFFIX ".js")
target_link_options(lobemap_page PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ENV,addRunDependency,removeRunDependency -sEXIT_RUNTIME=1
  --preload-file ${CMAKE_SOURCE_DIR}/examples@/examples)
# The examples are packed at link time.
file(GLOB EXAMPLE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*)
set_property(TARGET lobemap_page APPEND PROPERTY LINK_DEPENDS ${EXAMPLE_FILES})
