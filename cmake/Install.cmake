# Installation and the Debian package: the program, its menu entry, its icon and its software-centre
# listing. Nothing else is installed: the libraries are static and the tests and the screenshot tool
# stay in the build tree.
include(GNUInstallDirs)

set(TAVRIK_APP_ID io.github.tavrik.GamingTools)
set(TAVRIK_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS tavrik-gaming-tools RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TAVRIK_PACKAGING_DIR}/${TAVRIK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAVRIK_PACKAGING_DIR}/${TAVRIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The folder already has the theme's layout: scalable/apps/*.svg and NxN/apps/*.png.
install(DIRECTORY ${TAVRIK_PACKAGING_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrik-gaming-tools)
# The version the application and its listing show, not the three-part project version.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(CPACK_PACKAGE_VENDOR "Tavrik Gaming Tools maintainers")
set(CPACK_PACKAGE_CONTACT "Tavrik Gaming Tools maintainers <maintainers@users.noreply.c-seed-1586b394.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Compose the main GSC script and arena file of a CoD or CoD2 map")
# Wrapped as Debian's control files expect; CPack indents the lines after the first.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A small desktop tool for mappers of CoD and CoD2. It composes a map's main GSC"
  "script from fields and pick lists and saves it, composes and saves a map's arena"
  "file, browses a built-in catalogue of the game's effect files, and shows the"
  "worldspawn settings of 40 stock maps ready to copy.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt and C++ libraries; the font the layouts were drawn for is no library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)

include(CPack)
