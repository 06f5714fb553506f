# Installation layout and the Debian package (tools/package.sh runs cpack -G DEB):
#   bin/tervenix, bin/tervenix-cli, bin/tervenix-cli-print (its "print")
#   share/tervenix/{SZABLONY,reference}   shipped from resources/
#   share/tervenix/{Help,POMOC}           the help documents the build makes
#   share/applications, share/icons/hicolor, share/metainfo
# The installed program finds share/tervenix beside its bin folder
# (src/platform/system/Paths.cpp).
set(TERVENIX_APP_ID "pl.tervenix.Tervenix")
set(TERVENIX_RELEASE_DATE "2026-12-13")

install(TARGETS tervenix tervenix-cli tervenix-cli-print RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${TERVENIX_RESOURCES_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/tervenix
        PATTERN ".*" EXCLUDE)
foreach(pdf IN LISTS TVX_HELP_OUTPUTS)
  file(RELATIVE_PATH relative "${TERVENIX_BUILD_RESOURCES_DIR}" "${pdf}")
  get_filename_component(folder "${relative}" DIRECTORY)
  install(FILES "${pdf}" DESTINATION ${CMAKE_INSTALL_DATADIR}/tervenix/${folder})
endforeach()

install(FILES packaging/${TERVENIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${TERVENIX_APP_ID}.metainfo.xml "${CMAKE_BINARY_DIR}/${TERVENIX_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${TERVENIX_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES packaging/icons/tervenix-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tervenix.png)
endforeach()
install(FILES packaging/icons/tervenix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# What an installation must hold, checked by the test package_contents
# (cmake/CheckInstall.cmake) after an install into a scratch folder.
set(tvx_expected
  ${CMAKE_INSTALL_BINDIR}/tervenix
  ${CMAKE_INSTALL_BINDIR}/tervenix-cli
  ${CMAKE_INSTALL_BINDIR}/tervenix-cli-print
  ${CMAKE_INSTALL_DATADIR}/applications/${TERVENIX_APP_ID}.desktop
  ${CMAKE_INSTALL_DATADIR}/metainfo/${TERVENIX_APP_ID}.metainfo.xml
  ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/tervenix.svg
  ${CMAKE_INSTALL_DATADIR}/tervenix/reference/O_NDSNDN.csv
  ${CMAKE_INSTALL_DATADIR}/tervenix/reference/O_OSWIETLENIE.csv)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND tvx_expected ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps/tervenix.png)
endforeach()
file(GLOB_RECURSE tvx_templates RELATIVE "${TERVENIX_RESOURCES_DIR}" CONFIGURE_DEPENDS "${TERVENIX_RESOURCES_DIR}/SZABLONY/*")
foreach(template IN LISTS tvx_templates)
  list(APPEND tvx_expected ${CMAKE_INSTALL_DATADIR}/tervenix/${template})
endforeach()
foreach(pdf IN LISTS TVX_HELP_OUTPUTS)
  file(RELATIVE_PATH relative "${TERVENIX_BUILD_RESOURCES_DIR}" "${pdf}")
  list(APPEND tvx_expected ${CMAKE_INSTALL_DATADIR}/tervenix/${relative})
endforeach()
list(JOIN tvx_expected "\n" tvx_expected_text)
file(WRITE "${CMAKE_BINARY_DIR}/install-expected.txt" "${tvx_expected_text}\n")

set(CPACK_PACKAGE_NAME "tervenix")
set(CPACK_PACKAGE_VENDOR "Tervenix")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "working-environment laboratory: registers, measurements, test reports")
set(CPACK_PACKAGE_DESCRIPTION "Tervenix is a desktop program (in Polish) for laboratories that test the
working environment: noise, vibration, lighting, chemical agents, dust,
microclimate and physical workload at workplaces. It keeps the laboratory's
registers, computes exposure indices with their expanded uncertainties,
prints measurement cards and assembles the test report as an RTF document.")
set(CPACK_PACKAGE_CONTACT "Tervenix <pomoc@tervenix.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Libraries the programs link come from dpkg-shlibdeps; what they load at run
# time (the SQL drivers, Qt's Polish translations, the fonts of printouts and
# help documents) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libsodium23, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libqt6sql6-psql, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer | abiword, evince | okular | atril | qpdfview")
include(CPack)
