# Built content: the scene data, the atlas (props, interface art, thumbnails) and the pictures' data,
# made into <build>/content on every build from the sources in tools/ and assets/.
#
# A build may instead use the content another build of the same tree made (QUILLORY_CONTENT_FROM): the
# sanitizer build reads the release build's, so the content tools are neither built nor run under the
# sanitizers; their own tests run where they are built.
set(QUILLORY_CONTENT_FROM "" CACHE PATH "Content folder made by another build of this tree, used instead of making it here")
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
if(QUILLORY_CONTENT_FROM)
  set(QUILLORY_CONTENT_DIR "${QUILLORY_CONTENT_FROM}")
else()
  set(QUILLORY_CONTENT_DIR "${CMAKE_BINARY_DIR}/content")
endif()
# The game's data: the scene the build makes from tools/make_scene.py, beside the pictures' data.
set(QUILLORY_DATA_DIR "${QUILLORY_CONTENT_DIR}/data")
target_link_libraries(quillory_game PUBLIC PkgConfig::STB)
target_compile_definitions(quillory_game PUBLIC QUILLORY_CONTENT_DIR="${QUILLORY_CONTENT_DIR}"
  QUILLORY_DATA_DIR="${QUILLORY_DATA_DIR}")
if(QUILLORY_CONTENT_FROM)
  return()
endif()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB QUILLORY_SCENE_SOURCES CONFIGURE_DEPENDS tools/*.py)
add_custom_command(
  OUTPUT "${QUILLORY_DATA_DIR}/scene.json" "${QUILLORY_DATA_DIR}/pictures.json"
  COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/tools/make_scene.py" "${QUILLORY_DATA_DIR}/scene.json"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/assets/pictures.json" "${QUILLORY_DATA_DIR}/"
  DEPENDS ${QUILLORY_SCENE_SOURCES} "${CMAKE_SOURCE_DIR}/assets/pictures.json"
          "${CMAKE_SOURCE_DIR}/assets/play-order.json"
  COMMENT "Making the scene data"
  VERBATIM)
add_custom_target(content_scene ALL DEPENDS "${QUILLORY_DATA_DIR}/scene.json")
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)

file(GLOB QUILLORY_CONTENT_TOOL_SOURCES CONFIGURE_DEPENDS tools/content/*.cpp)
list(FILTER QUILLORY_CONTENT_TOOL_SOURCES EXCLUDE REGEX "_main\\.cpp$")
add_library(quillory_content_tools STATIC ${QUILLORY_CONTENT_TOOL_SOURCES})
target_include_directories(quillory_content_tools PUBLIC tools/content)
target_link_libraries(quillory_content_tools PUBLIC quillory_game PkgConfig::RSVG)
# The atlas tool runs on every build and the generator in the tests; the contact sheets on demand.
foreach(tool atlas picturegen sheets searcher measure icons)
  add_executable(quillory_${tool} tools/content/${tool}_main.cpp)
  target_link_libraries(quillory_${tool} PRIVATE quillory_content_tools)
endforeach()
set_target_properties(quillory_sheets quillory_searcher quillory_measure PROPERTIES EXCLUDE_FROM_ALL ON)

file(GLOB QUILLORY_PICTURE_DATA CONFIGURE_DEPENDS assets/pictures/*.json)
file(GLOB QUILLORY_UI_ART CONFIGURE_DEPENDS assets/ui/*)
set(QUILLORY_ICONS "${CMAKE_SOURCE_DIR}/assets/icons/fluent-emoji-flat.json")
set(QUILLORY_COPY_PICTURES "")
if(QUILLORY_PICTURE_DATA)
  set(QUILLORY_COPY_PICTURES COMMAND ${CMAKE_COMMAND} -E copy ${QUILLORY_PICTURE_DATA} "${QUILLORY_CONTENT_DIR}/pictures/")
endif()
add_custom_command(
  OUTPUT "${QUILLORY_CONTENT_DIR}/atlas/atlas.json"
  COMMAND quillory_atlas --icons "${QUILLORY_ICONS}" --ui "${CMAKE_SOURCE_DIR}/assets/ui"
          --pictures "${CMAKE_SOURCE_DIR}/assets/pictures" --out "${QUILLORY_CONTENT_DIR}/atlas"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${QUILLORY_CONTENT_DIR}/pictures"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${QUILLORY_CONTENT_DIR}/pictures"
  ${QUILLORY_COPY_PICTURES}
  DEPENDS quillory_atlas "${QUILLORY_ICONS}" ${QUILLORY_PICTURE_DATA} ${QUILLORY_UI_ART}
  COMMENT "Rasterising the props and the interface art into the atlas"
  VERBATIM)
add_custom_target(content_atlas ALL DEPENDS "${QUILLORY_CONTENT_DIR}/atlas/atlas.json")

# The browser game's home-screen icons, from our own drawing in web/.
add_custom_command(
  OUTPUT "${QUILLORY_CONTENT_DIR}/icons/icon-192.png" "${QUILLORY_CONTENT_DIR}/icons/icon-512.png"
  COMMAND quillory_icons "${CMAKE_SOURCE_DIR}/web/icon.svg" "${QUILLORY_CONTENT_DIR}/icons"
  DEPENDS quillory_icons "${CMAKE_SOURCE_DIR}/web/icon.svg"
  COMMENT "Drawing the home-screen icons"
  VERBATIM)
add_custom_target(content_icons ALL DEPENDS "${QUILLORY_CONTENT_DIR}/icons/icon-192.png")
add_dependencies(quillory_tests content_atlas content_scene)
if(QUILLORY_BENCH)
  add_dependencies(quillory_bench content_atlas content_scene)
endif()

# Writes the pictures' data into the sources (assets/pictures.json and assets/pictures/): run after
# changing the generator, then commit the result.
add_custom_target(generate-pictures
  COMMAND quillory_picturegen --icons "${QUILLORY_ICONS}" --order "${CMAKE_SOURCE_DIR}/assets/play-order.json"
          --out "${CMAKE_SOURCE_DIR}/assets"
  DEPENDS quillory_picturegen
  COMMENT "Generating the pictures' data into assets/"
  VERBATIM)

# Contact sheets of every picture (hidden objects circled) and of the interface art, with small copies
# for the README in docs/ (ImageMagick).
add_custom_target(contact-sheets
  COMMAND quillory_sheets --atlas "${QUILLORY_CONTENT_DIR}/atlas" --pictures "${QUILLORY_CONTENT_DIR}/pictures"
          --order "${CMAKE_SOURCE_DIR}/assets/play-order.json" --out "${CMAKE_BINARY_DIR}/contact-sheets"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_SOURCE_DIR}/docs"
  COMMAND convert "${CMAKE_BINARY_DIR}/contact-sheets/pictures.png" -resize 1280x -colors 255 -strip
          "PNG8:${CMAKE_SOURCE_DIR}/docs/contact-sheet-pictures.png"
  COMMAND convert "${CMAKE_BINARY_DIR}/contact-sheets/interface.png" -resize 1000x> -colors 255 -strip
          "PNG8:${CMAKE_SOURCE_DIR}/docs/contact-sheet-interface.png"
  DEPENDS quillory_sheets content_atlas
  COMMENT "Writing the contact sheets"
  VERBATIM)

# The searcher model's difficulty curve: a table of estimated find times by play position, and its
# plot for the README in docs/.
add_custom_target(difficulty-curve
  COMMAND quillory_searcher --atlas "${QUILLORY_CONTENT_DIR}/atlas" --pictures "${QUILLORY_CONTENT_DIR}/pictures"
          --order "${CMAKE_SOURCE_DIR}/assets/play-order.json" --plot "${CMAKE_SOURCE_DIR}/docs/difficulty-curve.svg"
  DEPENDS quillory_searcher content_atlas
  COMMENT "Estimating the pictures' find times"
  VERBATIM)
