# The text engine (in the game library, so layout tests can measure texts) and the OpenGL ES 2
# renderer shared by the desktop and browser builds.

# stb_truetype and stb_image come from Debian's libstb-dev; their implementations are compiled here,
# so the browser build needs only the headers.
set(QUILLORY_STB_DIR /usr/include/stb CACHE PATH "Folder holding stb_truetype.h and stb_image.h")
target_include_directories(quillory_game SYSTEM PRIVATE ${QUILLORY_STB_DIR})
set_source_files_properties(src/platform/text/StbTruetype.cpp PROPERTIES COMPILE_OPTIONS -w)
