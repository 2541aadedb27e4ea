# Sound and type: the synthesiser that makes every clip of the scene at build time (and its Ogg
# Vorbis encoding), the font copy,
# and the OpenAL player the desktop and browser builds link.
#
# Why OpenAL: the same AL 1.1 calls play on the desktop (openal-soft) and in the browser (Emscripten
# maps them onto Web Audio), and a handful of sources needs no mixer library on top.

if(DEFINED QUILLORY_CONTENT_DIR)
  set(QUILLORY_CONTENT_OUT ${QUILLORY_CONTENT_DIR})
else()
  set(QUILLORY_CONTENT_OUT ${CMAKE_BINARY_DIR}/content)
endif()
set(QUILLORY_STB_DIR /usr/include/stb CACHE PATH "Folder holding Debian's stb headers (stb_vorbis.h, stb_image.h, stb_truetype.h)")

# WAV files, shared by the synthesiser, the player and the tests (no OpenAL).
add_library(quillory_wav STATIC src/audio/Wav.cpp)
target_include_directories(quillory_wav PUBLIC src)

if(NOT CMAKE_CROSSCOMPILING AND NOT EMSCRIPTEN AND NOT QUILLORY_CONTENT_FROM)
  file(GLOB QUILLORY_SYNTH_SOURCES CONFIGURE_DEPENDS tools/synth/*.cpp)
  list(FILTER QUILLORY_SYNTH_SOURCES EXCLUDE REGEX "[/_]main\\.cpp$")
  add_library(quillory_synth_lib STATIC ${QUILLORY_SYNTH_SOURCES})
  target_include_directories(quillory_synth_lib PUBLIC tools/synth)
  target_link_libraries(quillory_synth_lib PUBLIC quillory_wav nlohmann_json::nlohmann_json)
  # Content is made on every build type; keep the tool quick even in debug builds.
  target_compile_options(quillory_synth_lib PRIVATE -O2)
  add_executable(quillory_synth tools/synth/main.cpp)
  find_package(Threads REQUIRED)
  target_link_libraries(quillory_synth PRIVATE quillory_synth_lib Threads::Threads)

  # The game ships and plays the clips as Ogg Vorbis (a tenth of the WAV's size), encoded with
  # Debian's libvorbis; the WAV masters stay beside them for the sound tests.
  pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
  add_executable(quillory_vorbis tools/synth/vorbis_main.cpp)
  target_link_libraries(quillory_vorbis PRIVATE quillory_wav PkgConfig::VORBISENC Threads::Threads)

  # One stamp for all clips: the tool writes every clip the scene names in one run of a second or two.
  set(QUILLORY_SOUNDS_STAMP ${QUILLORY_CONTENT_OUT}/sounds/.made)
  add_custom_command(OUTPUT ${QUILLORY_SOUNDS_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUILLORY_CONTENT_OUT}/sounds
    COMMAND $<TARGET_FILE:quillory_synth> ${QUILLORY_DATA_DIR}/scene.json ${QUILLORY_CONTENT_OUT}/sounds
    COMMAND $<TARGET_FILE:quillory_vorbis> ${QUILLORY_CONTENT_OUT}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${QUILLORY_SOUNDS_STAMP}
    DEPENDS quillory_synth quillory_vorbis ${QUILLORY_DATA_DIR}/scene.json
    COMMENT "Synthesising the sounds and encoding them as Ogg Vorbis"
    VERBATIM)

  # Quicksand from Debian's fonts-quicksand, with its licence beside it.
  set(QUILLORY_FONT_SOURCE_DIR /usr/share/fonts/truetype/quicksand CACHE PATH "Folder of the Quicksand font files")
  set(QUILLORY_FONTS Quicksand-Medium.ttf Quicksand-Bold.ttf)
  set(QUILLORY_FONT_OUTPUTS)
  foreach(font ${QUILLORY_FONTS} OFL.txt)
    list(APPEND QUILLORY_FONT_OUTPUTS ${QUILLORY_CONTENT_OUT}/fonts/${font})
  endforeach()
  list(TRANSFORM QUILLORY_FONTS PREPEND ${QUILLORY_FONT_SOURCE_DIR}/ OUTPUT_VARIABLE QUILLORY_FONT_INPUTS)
  add_custom_command(OUTPUT ${QUILLORY_FONT_OUTPUTS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLORY_CONTENT_OUT}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${QUILLORY_FONT_INPUTS} ${CMAKE_SOURCE_DIR}/assets/fonts/OFL.txt
            ${QUILLORY_CONTENT_OUT}/fonts/
    DEPENDS ${QUILLORY_FONT_INPUTS} ${CMAKE_SOURCE_DIR}/assets/fonts/OFL.txt
    COMMENT "Copying the fonts"
    VERBATIM)

  add_custom_target(quillory_sounds ALL DEPENDS ${QUILLORY_SOUNDS_STAMP} ${QUILLORY_FONT_OUTPUTS})
  add_dependencies(quillory_sounds content_scene)
endif()

# The player. In the browser, Emscripten's own OpenAL (-lopenal) stands in for openal-soft.
file(GLOB QUILLORY_AUDIO_SOURCES CONFIGURE_DEPENDS src/audio/*.cpp)
list(FILTER QUILLORY_AUDIO_SOURCES EXCLUDE REGEX "/Wav\\.cpp$")
add_library(quillory_audio STATIC ${QUILLORY_AUDIO_SOURCES})
# stb_vorbis decodes the clips, from Debian's libstb-dev as stb_image and stb_truetype do.
target_include_directories(quillory_audio SYSTEM PRIVATE ${QUILLORY_STB_DIR})
set_source_files_properties(src/audio/Vorbis.cpp PROPERTIES COMPILE_OPTIONS -w)
target_link_libraries(quillory_audio PUBLIC quillory_game quillory_wav)
if(EMSCRIPTEN)
  target_link_libraries(quillory_audio PUBLIC openal)
else()
  find_package(OpenAL REQUIRED)
  target_link_libraries(quillory_audio PUBLIC OpenAL::OpenAL)
endif()

if(NOT EMSCRIPTEN)
  target_link_libraries(quillory_tests PRIVATE quillory_audio)
  target_compile_definitions(quillory_tests PRIVATE QUILLORY_SOUNDS_DIR="${QUILLORY_CONTENT_OUT}/sounds")
  if(TARGET quillory_sounds)
    add_dependencies(quillory_tests quillory_sounds)
  endif()
endif()
