# The text engine (in the game library, so layout tests can measure texts) and the OpenGL ES 2
# renderer shared by the desktop and browser builds.

# stb_truetype and stb_image come from Debian's libstb-dev (QUILLORY_STB_DIR, set with the sound
# player's stb_vorbis); their implementations are compiled here, so the browser build needs only the
# headers.
target_include_directories(quillory_game SYSTEM PRIVATE ${QUILLORY_STB_DIR})
set_source_files_properties(src/render/text/StbTruetype.cpp PROPERTIES COMPILE_OPTIONS -w)
# Alone in its unit: batched with a file that includes stb_image.h first, it would define nothing.
set_source_files_properties(src/content/StbImage.cpp PROPERTIES COMPILE_OPTIONS -w SKIP_UNITY_BUILD_INCLUSION ON)

file(GLOB QUILLORY_GL_SOURCES CONFIGURE_DEPENDS src/render/gl/*.cpp)
add_library(quillory_gl STATIC ${QUILLORY_GL_SOURCES})
target_link_libraries(quillory_gl PUBLIC quillory_game)
target_include_directories(quillory_gl SYSTEM PRIVATE ${QUILLORY_STB_DIR})
set_source_files_properties(src/render/gl/StbImage.cpp PROPERTIES COMPILE_OPTIONS -w)
if(NOT EMSCRIPTEN)  # the browser gets WebGL 1 from Emscripten's own GLES2 library
  pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
  target_link_libraries(quillory_gl PUBLIC PkgConfig::GLESV2)
endif()

# Tests and benchmarks draw offscreen through EGL on Mesa's software rasteriser: no display needed.
if(NOT EMSCRIPTEN)
  pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
  add_library(quillory_gl_offscreen STATIC tests/gl/support/OffscreenContext.cpp)
  target_include_directories(quillory_gl_offscreen PUBLIC tests/gl/support)
  target_link_libraries(quillory_gl_offscreen PUBLIC PkgConfig::EGL)

  file(GLOB QUILLORY_GL_TEST_SOURCES CONFIGURE_DEPENDS tests/gl/*.cpp)
  add_executable(quillory_gl_tests ${QUILLORY_GL_TEST_SOURCES})
  target_include_directories(quillory_gl_tests PRIVATE tests tests/gl)
  target_include_directories(quillory_gl_tests SYSTEM PRIVATE ${QUILLORY_STB_DIR})
  target_link_libraries(quillory_gl_tests PRIVATE quillory_gl quillory_gl_offscreen GTest::gtest GTest::gtest_main)
  target_compile_definitions(quillory_gl_tests PRIVATE QUILLORY_GL_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots"
    QUILLORY_GL_CONTENT_DIR="${QUILLORY_CONTENT_DIR}")
  # Drawing in software takes long: these start before the many short tests (and after the window's).
  gtest_discover_tests(quillory_gl_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1" COST 10)

  if(TARGET quillory_bench)
    target_link_libraries(quillory_bench PRIVATE quillory_gl quillory_gl_offscreen)
    target_compile_definitions(quillory_bench PRIVATE QUILLORY_GL_CONTENT_DIR="${QUILLORY_CONTENT_DIR}")
  endif()
endif()
