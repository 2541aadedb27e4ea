# The browser build: the game as WebAssembly with our own page, made with Emscripten (emcmake) into
# build-web/. scripts/web builds the content natively first and passes its folder here.
#
# In the native build: tests of the browser shell's parts that need no browser.
if(NOT EMSCRIPTEN)
  file(GLOB QUILLORY_WEB_TEST_SOURCES CONFIGURE_DEPENDS tests/web/*.cpp)
  add_executable(quillory_web_tests ${QUILLORY_WEB_TEST_SOURCES}
    src/backends/web/ContentPlan.cpp src/backends/web/ContentQueue.cpp src/backends/web/ContentSchedule.cpp)
  target_link_libraries(quillory_web_tests PRIVATE quillory_game GTest::gtest GTest::gtest_main)
  gtest_discover_tests(quillory_web_tests DISCOVERY_TIMEOUT 60)
  return()
endif()

set(QUILLORY_WEB_CONTENT "${CMAKE_SOURCE_DIR}/build/content" CACHE PATH "Built content of a native build, served with the page")
set(QUILLORY_WEB_SITE "${CMAKE_BINARY_DIR}/site")

# The page finds the content in its own folder of the in-memory filesystem, fetched from the site as
# it is needed.
target_compile_definitions(quillory_game PUBLIC QUILLORY_CONTENT_DIR="/content" QUILLORY_DATA_DIR="/assets")

file(GLOB QUILLORY_WEB_SOURCES CONFIGURE_DEPENDS src/backends/web/*.cpp src/app/web/*.cpp)
add_executable(quillory_web ${QUILLORY_WEB_SOURCES})
set_target_properties(quillory_web PROPERTIES OUTPUT_NAME quillory SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY "${QUILLORY_WEB_SITE}")
target_link_libraries(quillory_web PRIVATE quillory_game quillory_gl quillory_audio)
target_compile_definitions(quillory_web PRIVATE QUILLORY_ASSETS_SITE_DIR="/assets")
# Only .js and .wasm: the page is ours (web/). No ports, so nothing is downloaded at build time.
target_link_options(quillory_web PRIVATE
  -sENVIRONMENT=web
  -sMODULARIZE=1 -sEXPORT_NAME=createQuillory
  -sALLOW_MEMORY_GROWTH=1
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sFORCE_FILESYSTEM=1
  -lidbfs.js -lopenal
  -sEXPORTED_FUNCTIONS=_main,_quillory_hook,_quillory_turned,_quillory_leaving,_quillory_back,_quillory_stop,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS)

# The site: our page and its loader, the game's scene data and the built content with the list of
# its files (the page fetches from that list).
file(GLOB QUILLORY_WEB_PAGE CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/*")
add_custom_target(quillory_site ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DCONTENT=${QUILLORY_WEB_CONTENT} -DSITE=${QUILLORY_WEB_SITE}
          -P "${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake"
  DEPENDS ${QUILLORY_WEB_PAGE}
  COMMENT "Putting the page, the scene data and the content into the site"
  VERBATIM)
# After the game's .js and .wasm are linked into the site, so their compressed copies are fresh.
add_dependencies(quillory_site quillory_web)
