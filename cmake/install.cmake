# What `cmake --install` puts under the prefix (default /usr/local), and the Debian package
# (`cpack -G DEB`) made from the same files.
include(GNUInstallDirs)

configure_file(desktop/org.vestrino.Vestrino.metainfo.xml
               ${CMAKE_CURRENT_BINARY_DIR}/org.vestrino.Vestrino.metainfo.xml
               @ONLY)
configure_file(desktop/vestrino.1 ${CMAKE_CURRENT_BINARY_DIR}/vestrino.1 @ONLY)

install(TARGETS vestrino RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vestrino-windows RUNTIME DESTINATION ${VESTRINO_WINDOWS_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/org.vestrino.Vestrino.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vestrino.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES desktop/vestrino.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(side 48 256)
    install(FILES ${ICON_FOLDER}/vestrino-${side}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
            RENAME vestrino.png)
endforeach()
# The menu entry names the program by its full path under the prefix given at install time.
install(CODE "set(VESTRINO_ENTRY_TEMPLATE \"${CMAKE_CURRENT_SOURCE_DIR}/desktop/org.vestrino.Vestrino.desktop.in\")
set(VESTRINO_ENTRY_WORK \"${CMAKE_CURRENT_BINARY_DIR}/menu_entry\")
set(VESTRINO_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
set(VESTRINO_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT cmake/menu_entry.cmake)

set(CPACK_PACKAGE_NAME vestrino)
set(CPACK_PACKAGE_VENDOR "Vestrino")
set(CPACK_PACKAGE_CONTACT "Vestrino maintainers <vestrino@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desk calendar and reminder program")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Qt libraries come from the program's own links; the fonts the windows are drawn with
# are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
include(CPack)
