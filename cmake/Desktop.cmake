# The desktop game: an SDL2 window with an OpenGL ES 2.0 context around the renderer and the sound
# player. Without SDL2 or OpenGL ES the build stays headless and `quillory` says so when asked for a window.
find_package(SDL2 QUIET)
pkg_check_modules(GLESV2 QUIET IMPORTED_TARGET glesv2)
# Xlib, to outlive the window's destruction by another client (see src/backends/sdl/WindowLoss.h).
pkg_check_modules(X11 QUIET IMPORTED_TARGET x11)
if(NOT SDL2_FOUND OR NOT GLESV2_FOUND OR NOT X11_FOUND OR NOT TARGET quillory_gl OR NOT TARGET quillory_audio)
  message(STATUS "Desktop window: SDL2, OpenGL ES 2 or Xlib not found; building the headless game only")
  return()
endif()

file(GLOB QUILLORY_DESKTOP_SOURCES CONFIGURE_DEPENDS src/backends/sdl/*.cpp src/app/desktop/*.cpp)
add_library(quillory_sdl STATIC ${QUILLORY_DESKTOP_SOURCES})
target_link_libraries(quillory_sdl PUBLIC quillory_game quillory_gl quillory_audio SDL2::SDL2 PkgConfig::GLESV2
  PkgConfig::X11)
if(NOT DEFINED QUILLORY_CONTENT_DIR)
  target_compile_definitions(quillory_sdl PUBLIC QUILLORY_CONTENT_DIR="${CMAKE_BINARY_DIR}/content")
endif()
target_link_libraries(quillory PRIVATE quillory_sdl)
# The window draws and plays the built content, so building the game builds it too.
foreach(content content_atlas content_scene quillory_sounds)
  if(TARGET ${content})
    add_dependencies(quillory ${content})
  endif()
endforeach()
target_compile_definitions(quillory PRIVATE QUILLORY_DESKTOP)

# The window's own tests run the game under a virtual X server with Mesa's software GL.
file(GLOB QUILLORY_DESKTOP_TEST_SOURCES CONFIGURE_DEPENDS tests/desktop/*.cpp)
if(QUILLORY_DESKTOP_TEST_SOURCES)
  add_executable(quillory_desktop_tests ${QUILLORY_DESKTOP_TEST_SOURCES})
  target_include_directories(quillory_desktop_tests PRIVATE tests)
  target_link_libraries(quillory_desktop_tests PRIVATE quillory_game GTest::gtest GTest::gtest_main)
  target_compile_definitions(quillory_desktop_tests PRIVATE QUILLORY_BINARY="$<TARGET_FILE:quillory>"
    QUILLORY_EXAMPLES_DIR="${CMAKE_SOURCE_DIR}/examples")
  add_dependencies(quillory_desktop_tests quillory)
  # One ctest entry a test, each on a virtual display of its own, so they run side by side. They are
  # the longest tests: started first, they do not trail the run on few cores.
  set_target_properties(quillory_desktop_tests PROPERTIES
    CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/desktop/under-xvfb)
  gtest_discover_tests(quillory_desktop_tests DISCOVERY_TIMEOUT 60 TEST_PREFIX desktop_window.
    PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 COST 30 ENVIRONMENT "${QUILLORY_TEST_ENVIRONMENT}")
endif()

# Start-up time and memory of the game in its window (scripts/bench runs them on a virtual display).
if(QUILLORY_BENCH)
  add_executable(quillory_window_bench bench/window/bench_window.cpp)
  target_link_libraries(quillory_window_bench PRIVATE benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(quillory_window_bench PRIVATE QUILLORY_BINARY="$<TARGET_FILE:quillory>"
    QUILLORY_EXAMPLES_DIR="${CMAKE_SOURCE_DIR}/examples" QUILLORY_CONTENT_DIR="${QUILLORY_CONTENT_DIR}")
  add_dependencies(quillory_window_bench quillory)

  # A play frame in the window against a floor frame in the same context.
  add_executable(quillory_window_frame_bench bench/window/bench_window_frame.cpp)
  target_link_libraries(quillory_window_frame_bench PRIVATE quillory_sdl benchmark::benchmark benchmark::benchmark_main)
  foreach(content content_atlas content_scene quillory_sounds)
    if(TARGET ${content})
      add_dependencies(quillory_window_frame_bench ${content})
    endif()
  endforeach()
endif()
