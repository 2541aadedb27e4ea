# The game as a system installs it (cmake --install, and the Debian package CPack makes from that):
# the program in games/ (where Debian keeps games; PATH has it), the built content in share/quillory/ (the program finds it there from its own
# folder), a desktop entry, the icon at the icon theme's sizes and as SVG, AppStream metainfo, a
# manual page, the examples, and the copyright and changelog a Debian package carries.
include(GNUInstallDirs)
set(QUILLORY_APP_ID "com.example.quillory" CACHE STRING "Reverse-DNS identifier of the desktop entry and the AppStream metainfo")
set(QUILLORY_HOMEPAGE_URL "https://example.com/quillory" CACHE STRING "The game's home page")
set(QUILLORY_SCREENSHOTS_URL "https://example.com/quillory/docs" CACHE STRING "Where the screenshots of docs/ are published")
set(QUILLORY_CODE_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence of the game's own code and sounds")
set(QUILLORY_MAINTAINER "The Quillory developers <games@example.com>" CACHE STRING "Maintainer of the Debian package")
# The date of this version's release (the metainfo's, the changelog's and the manual's).
set(QUILLORY_RELEASE_DATE "2027-01-04")

set(QUILLORY_INSTALL_PROGRAM "games" CACHE STRING "Folder of the installed program, under the prefix")
set(QUILLORY_INSTALL_CONTENT "${CMAKE_INSTALL_DATADIR}/quillory")
file(RELATIVE_PATH QUILLORY_INSTALLED_CONTENT "/prefix/${QUILLORY_INSTALL_PROGRAM}" "/prefix/${QUILLORY_INSTALL_CONTENT}")
target_compile_definitions(quillory PRIVATE QUILLORY_INSTALLED_CONTENT="${QUILLORY_INSTALLED_CONTENT}")
# A build that plays another build's content (QUILLORY_CONTENT_FROM) has no icon tool and installs
# nothing of its own: the package comes from the build that makes the content.
if(NOT TARGET quillory_icons)
  return()
endif()

set(pkg "${CMAKE_BINARY_DIR}/packaging")
set(src "${CMAKE_SOURCE_DIR}/packaging")
execute_process(COMMAND date -u -R -d "${QUILLORY_RELEASE_DATE} 12:00" OUTPUT_VARIABLE QUILLORY_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# A licence's text as a Debian copyright file holds it: each line indented, an empty line as " .".
function(quillory_copyright_text file out)
  file(STRINGS "${file}" lines)
  set(text "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*$")
      string(APPEND text " .\n")
    else()
      string(APPEND text " ${line}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "( \\.\n)+$" "" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
quillory_copyright_text("${CMAKE_SOURCE_DIR}/assets/icons/LICENSE" QUILLORY_MIT_TEXT)
quillory_copyright_text("${CMAKE_SOURCE_DIR}/assets/fonts/OFL.txt" QUILLORY_OFL_TEXT)
configure_file("${src}/quillory.desktop.in" "${pkg}/${QUILLORY_APP_ID}.desktop" @ONLY)
configure_file("${src}/quillory.metainfo.xml.in" "${pkg}/${QUILLORY_APP_ID}.metainfo.xml" @ONLY)
configure_file("${src}/quillory.6.in" "${pkg}/quillory.6" @ONLY)
configure_file("${src}/changelog.in" "${pkg}/changelog" @ONLY)
configure_file("${src}/copyright.in" "${pkg}/copyright" @ONLY)

# The manual and the changelog compressed as Debian keeps them (-n: the same bytes on every build);
# the icon at each size of the icon theme, drawn from the browser game's own SVG.
set(QUILLORY_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icons "")
foreach(size ${QUILLORY_ICON_SIZES})
  list(APPEND icons "${pkg}/icons/icon-${size}.png")
endforeach()
add_custom_command(
  OUTPUT "${pkg}/quillory.6.gz" "${pkg}/changelog.gz"
  COMMAND gzip -9 -n -k -f "${pkg}/quillory.6" "${pkg}/changelog"
  DEPENDS "${pkg}/quillory.6" "${pkg}/changelog"
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM)
add_custom_command(
  OUTPUT ${icons}
  COMMAND quillory_icons "${CMAKE_SOURCE_DIR}/web/icon.svg" "${pkg}/icons" ${QUILLORY_ICON_SIZES}
  DEPENDS quillory_icons "${CMAKE_SOURCE_DIR}/web/icon.svg"
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(quillory_packaging ALL DEPENDS "${pkg}/quillory.6.gz" ${icons})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS quillory RUNTIME DESTINATION "${QUILLORY_INSTALL_PROGRAM}")
# The content the game plays: the sounds as Ogg Vorbis only (their WAV masters stay in the build), and
# without the browser game's home-screen icons. The type is Debian's fonts-quicksand (which the build
# copied it from, and which the package depends on), linked rather than kept twice.
install(DIRECTORY "${QUILLORY_CONTENT_DIR}/" DESTINATION "${QUILLORY_INSTALL_CONTENT}"
        PATTERN "*.wav" EXCLUDE PATTERN "icons" EXCLUDE PATTERN "fonts" EXCLUDE)
# Each link relative (as Debian wants a link inside /usr), made as it is installed, from where the
# game's fonts folder will be to the font's folder.
install(CODE "
  set(fonts \"\${CMAKE_INSTALL_PREFIX}/${QUILLORY_INSTALL_CONTENT}/fonts\")
  file(RELATIVE_PATH source \"\${fonts}\" \"${QUILLORY_FONT_SOURCE_DIR}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${fonts}\")
  foreach(font ${QUILLORY_FONTS})
    message(STATUS \"Linking: \$ENV{DESTDIR}\${fonts}/\${font} -> \${source}/\${font}\")
    file(CREATE_LINK \"\${source}/\${font}\" \"\$ENV{DESTDIR}\${fonts}/\${font}\" SYMBOLIC)
  endforeach()")
install(FILES "${QUILLORY_CONTENT_DIR}/fonts/OFL.txt" DESTINATION "${QUILLORY_INSTALL_CONTENT}/fonts")
install(FILES "${pkg}/${QUILLORY_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${pkg}/${QUILLORY_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size ${QUILLORY_ICON_SIZES})
  install(FILES "${pkg}/icons/icon-${size}.png" RENAME "${QUILLORY_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/web/icon.svg" RENAME "${QUILLORY_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${pkg}/quillory.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${pkg}/copyright" "${pkg}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/examples/" DESTINATION "${CMAKE_INSTALL_DOCDIR}/examples")

# The Debian package (cpack -G DEB, scripts/package): its dependencies are the shared libraries the
# program links, found by dpkg-shlibdeps, and the font.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VENDOR "The Quillory developers")
set(CPACK_PACKAGE_CONTACT "${QUILLORY_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILLORY_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-quicksand)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hidden-object game in big illustrated pictures")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Each level of Quillory is one large illustrated picture hiding several copies
of one kind of object: pan the picture, zoom in with the wheel or a pinch, and
tap every copy. Pictures come in sections opened with coins; wrong taps cost
tries, which come back by the hour; hints steer a magnifying lens.")
include(CPack)
