# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack` in the build folder writes tirelou_<version>_<arch>.deb
# from the install rules of Install.cmake. Name, version and description come from
# the project, so the package's control fields and the metainfo tell the same.
set(CPACK_GENERATOR DEB)
# Packaging comes after a build (`make package`, the package test), so cpack only
# runs the install rules instead of building the whole tree, tests included, again.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME ${TIRELOU_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR ${PROJECT_NAME})
set(CPACK_PACKAGE_CONTACT ${TIRELOU_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${TIRELOU_HOMEPAGE})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "livre d'images de l'alphabet pour les enfants, en français
${PROJECT_NAME} est un livre d'images de l'alphabet pour les enfants de 0 à 4 ans.
Chaque lettre, de A à Z, a son bouton : un clic montre une image et écrit
un mot qui commence par cette lettre. Le programme est en français.

An alphabet picture book for young children, in French.")
# The libraries the program links come from the shared-library scan. It cannot see
# what is loaded at run time: Qt's platform plugins (Debian 12 ships the X11 and
# offscreen ones in libqt6gui6, the others in qt6-qpa-plugins) and the fonts that
# stand in for those the windows name (their packages in src/book/fonts.csv), and Qt's
# French catalogue (src/qt/toolkit_texts.cpp), and Qt on Wayland for a session without
# XWayland (src/qt/display.cpp).
include(${PROJECT_SOURCE_DIR}/cmake/CsvTable.cmake)
read_csv_table(${PROJECT_SOURCE_DIR}/src/book/fonts.csv font_table IDS FONTS LOOK_ALIKES FILES PACKAGES)
set(font_packages ${font_table_PACKAGES})
list(REMOVE_DUPLICATES font_packages)
list(JOIN font_packages ", " font_packages)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, qt6-wayland, ${font_packages}")

include(CPack)
