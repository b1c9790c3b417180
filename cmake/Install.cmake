# Installation and the Debian package: the program, its menu entry, its icon, its software-centre
# listing, its manual page and the copyright and changelog a Debian user finds in /usr/share/doc.
# Nothing else is installed: the libraries are static and the tests and the screenshot tool stay in
# the build tree.
include(GNUInstallDirs)

set(TAVRIK_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(TAVRIK_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS tavrik-gaming-tools RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped program still carries the compiler's .comment and a bare .note, which Debian's own
# packages drop.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tavrik-gaming-tools\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

install(FILES ${TAVRIK_PACKAGING_DIR}/${TAVRIK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAVRIK_PACKAGING_DIR}/${TAVRIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The .gsc and .arena file types; shared-mime-info's trigger registers them when the package installs.
install(FILES ${TAVRIK_PACKAGING_DIR}/${TAVRIK_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# The folder already has the theme's layout: scalable/apps/*.svg and NxN/apps/*.png.
install(DIRECTORY ${TAVRIK_PACKAGING_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Debian wants the changelog and the manual page compressed at the highest level and without a time
# stamp, so that the same sources give the same package. They are compressed again whenever they
# change.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAVRIK_PACKAGING_DIR}/changelog)
configure_file(${TAVRIK_PACKAGING_DIR}/${TAVRIK_PROGRAM}.1.in ${TAVRIK_PACKAGING_OUT}/${TAVRIK_PROGRAM}.1 @ONLY)
foreach(doc ${TAVRIK_PACKAGING_DIR}/changelog ${TAVRIK_PACKAGING_OUT}/${TAVRIK_PROGRAM}.1)
  get_filename_component(name ${doc} NAME)
  execute_process(COMMAND gzip -9n -c ${doc} OUTPUT_FILE ${TAVRIK_PACKAGING_OUT}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(TAVRIK_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${TAVRIK_PROGRAM})
install(FILES ${TAVRIK_PACKAGING_DIR}/copyright ${TAVRIK_PACKAGING_OUT}/changelog.gz DESTINATION ${TAVRIK_DOC_DIR})
install(FILES ${TAVRIK_PACKAGING_OUT}/${TAVRIK_PROGRAM}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TAVRIK_PROGRAM})
set(CPACK_PACKAGE_VERSION ${TAVRIK_VERSION})
set(CPACK_PACKAGE_VENDOR "Tavrik Gaming Tools maintainers")
set(CPACK_PACKAGE_CONTACT "Tavrik Gaming Tools maintainers <maintainers@users.noreply.c-seed-1586b394.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Compose the main GSC script and arena file of a CoD or CoD2 map")
# Wrapped to fit Debian's 80 columns once CPack has indented the lines after the first by one space.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A small desktop tool for mappers of CoD and CoD2. It composes a map's main"
  "GSC script from fields and pick lists and saves it, composes and saves a"
  "map's arena file, browses a built-in catalogue of the game's effect files,"
  "and shows the worldspawn settings of 40 stock maps ready to copy.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# A tool that makes a game's files, not a game: the menu lists it under Development as well.
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt and C++ libraries; the font the layouts were drawn for is no library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS shared-mime-info)

include(CPack)
