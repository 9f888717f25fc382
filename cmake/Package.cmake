# SPDX-License-Identifier: GPL-3.0-or-later
# What the Debian package (debian/) takes from the build: the packages of the fonts
# that stand in for those the windows name, from src/book/fonts.csv, as the
# substitution variable tirelou:Fonts of debian/control's Depends.
include(${PROJECT_SOURCE_DIR}/cmake/CsvTable.cmake)
read_csv_table(${PROJECT_SOURCE_DIR}/src/book/fonts.csv font_table IDS FONTS LOOK_ALIKES FILES PACKAGES)
set(font_packages ${font_table_PACKAGES})
list(REMOVE_DUPLICATES font_packages)
list(JOIN font_packages ", " font_packages)
file(WRITE ${PROJECT_BINARY_DIR}/tirelou.substvars "tirelou:Fonts=${font_packages}\n")
