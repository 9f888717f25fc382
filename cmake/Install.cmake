# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts on a Linux desktop: the program, its desktop entry,
# its AppStream metainfo, its icon in every size the icon theme looks for and its
# manual pages, named by TIRELOU_APP_ID (CMakeLists.txt); the Debian package (debian/)
# adds its copyright file and changelog.
include(GNUInstallDirs)

set(TIRELOU_EXECUTABLE tirelou) # the executable target, see src/CMakeLists.txt
include(${CMAKE_CURRENT_LIST_DIR}/DebianControl.cmake)
debian_control_field(TIRELOU_PACKAGE_NAME Source)
debian_control_field(TIRELOU_HOMEPAGE Homepage)
set(TIRELOU_SCREENSHOTS https://raw.githubusercontent.com/tirelou/tirelou/main/docs/screenshots)
include(${CMAKE_CURRENT_LIST_DIR}/Releases.cmake)

set(TIRELOU_DESKTOP_ENTRY ${PROJECT_BINARY_DIR}/data/${TIRELOU_APP_ID}.desktop)
set(TIRELOU_METAINFO ${PROJECT_BINARY_DIR}/data/${TIRELOU_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop-entry.desktop.in ${TIRELOU_DESKTOP_ENTRY} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/metainfo.xml.in ${TIRELOU_METAINFO} @ONLY)

install(TARGETS tirelou RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TIRELOU_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TIRELOU_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
include(${CMAKE_CURRENT_LIST_DIR}/Documents.cmake)

set(TIRELOU_ICON_SIZES 16 32 48 64 128)
foreach(size IN LISTS TIRELOU_ICON_SIZES)
  install(FILES ${PROJECT_SOURCE_DIR}/src/pictures/icon/tirelou-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${TIRELOU_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/art/icon/tirelou.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${TIRELOU_APP_ID}.svg)
