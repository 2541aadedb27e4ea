# The content tools' own tests (tests/tools/): built and run only where the tools are built, so once, in
# the release build, and never under the sanitizers.
if(NOT TARGET quillory_atlas OR NOT TARGET quillory_synth)
  return()
endif()
file(GLOB QUILLORY_TOOL_TEST_SOURCES CONFIGURE_DEPENDS tests/tools/*.cpp)
# The searcher model's curve reads the built pictures as the content tests do.
add_executable(quillory_tool_tests ${QUILLORY_TOOL_TEST_SOURCES} tests/content/BuiltContent.cpp)
target_include_directories(quillory_tool_tests PRIVATE tests)
target_link_libraries(quillory_tool_tests PRIVATE quillory_content_tools quillory_wav quillory_synth_lib
  GTest::gtest GTest::gtest_main)
target_compile_definitions(quillory_tool_tests PRIVATE
  QUILLORY_SOUNDS_DIR="${QUILLORY_CONTENT_OUT}/sounds" QUILLORY_FONTS_DIR="${QUILLORY_CONTENT_OUT}/fonts"
  QUILLORY_SYNTH="$<TARGET_FILE:quillory_synth>" QUILLORY_PICTUREGEN="$<TARGET_FILE:quillory_picturegen>"
  QUILLORY_ATLAS_TOOL="$<TARGET_FILE:quillory_atlas>" QUILLORY_WEB_ICON="${CMAKE_SOURCE_DIR}/web/icon.svg")
add_dependencies(quillory_tool_tests content_atlas content_scene quillory_sounds quillory_picturegen)
gtest_discover_tests(quillory_tool_tests DISCOVERY_TIMEOUT 60)
