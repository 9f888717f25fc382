# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: its name, version and architecture, its English description,
# the files a desktop needs, and the packages it needs at run time, including those
# the shared-library scan cannot see: the package of every font the program puts in
# place of those its windows name. Qt's French catalogue is recommended, not
# depended on (without it a text box's menu reads in English), and nothing is
# depended on that the program does not load: Qt's VNC and TUIO plugins, Qt on
# Wayland (which libqt6gui6 recommends).
# cmake -DDEB= -DPACKAGE= -DVERSION= -DAPP_ID= -DEXECUTABLE= -DICON_SIZES= -DFONTS_SOURCE= -P check_package.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set(deb ${DEB})
if(NOT EXISTS ${deb})
  message(FATAL_ERROR "no package ${deb}")
endif()

function(field name out)
  execute_process(COMMAND dpkg-deb -f ${deb} ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

field(Package package)
field(Version version)
field(Architecture architecture)
field(Description description)
field(Depends depends)
field(Recommends recommends)
expect_equal(Package "${package}" ${PACKAGE})
expect_equal(Version "${version}" ${VERSION})
expect_equal(Architecture "${architecture}" ${arch})
expect_match("the description names the program" "${description}" "Tirelou")
expect_match("the description names the program's language" "${description}" "French")
# In English, which Debian's translators translate from.
expect_match("the description is in English" "${description}" " picture book ")

# Depends: "name (>= version), name | other, ...": an alternative counts as named
string(REGEX REPLACE " *\\([^)]*\\)" "" depends_names "${depends}")
string(REGEX REPLACE " *[,|] *" ";" depends_names "${depends_names}")
foreach(name IN ITEMS qt6-qpa-plugins qt6-translations-l10n qt6-wayland)
  if(name IN_LIST depends_names)
    message(SEND_ERROR "Depends names ${name}, which the book can go without: ${depends}")
  endif()
endforeach()
# The package that holds the catalogue the book loads (src/qt/platform/toolkit_texts.cpp).
execute_process(COMMAND dpkg-query -S /usr/share/qt6/translations/qtbase_fr.qm OUTPUT_VARIABLE catalogue
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE ":.*" "" catalogue "${catalogue}")
expect_match("Recommends" "${recommends}" "(^|, )${catalogue}(,|$)")
set(needed libqt6widgets6)
# The package of each look-alike is the one that owns the file fontconfig finds for it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CsvTable.cmake)
read_csv_table(${FONTS_SOURCE} fonts IDS FONTS LOOK_ALIKES FILES PACKAGES)
if(NOT fonts_LOOK_ALIKES)
  message(FATAL_ERROR "no font look-alikes found in ${FONTS_SOURCE}")
endif()
foreach(family IN LISTS fonts_LOOK_ALIKES)
  execute_process(COMMAND fc-match -f "%{family}|%{file}" "${family}" OUTPUT_VARIABLE match
    COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "|" ";" match "${match}")
  list(GET match 0 found)
  list(GET match 1 font_file)
  expect_match("the font installed for ${family}" "${found}" "(^|,)${family}(,|$)")
  execute_process(COMMAND dpkg-query -S ${font_file} OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE ":.*" "" owner "${owner}")
  list(APPEND needed ${owner})
endforeach()
list(REMOVE_DUPLICATES needed)
foreach(name IN LISTS needed)
  if(NOT name IN_LIST depends_names)
    message(SEND_ERROR "Depends lacks ${name}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -c ${deb} OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
set(files ./usr/bin/${EXECUTABLE} ./usr/share/applications/${APP_ID}.desktop
  ./usr/share/metainfo/${APP_ID}.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
  ./usr/share/doc/${PACKAGE}/copyright ./usr/share/doc/${PACKAGE}/changelog.gz
  ./usr/share/man/man6/${EXECUTABLE}.6.gz ./usr/share/man/fr/man6/${EXECUTABLE}.6.gz)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND files ./usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS files)
  expect_contains("the package" "${contents}" " ${file}\n")
endforeach()
