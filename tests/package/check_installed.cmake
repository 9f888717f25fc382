# SPDX-License-Identifier: GPL-3.0-or-later
# The installed files find one another: the desktop entry names the installed
# program and icon, the metainfo names the entry and the project's version, and
# every icon size the icon theme looks for is there at its size.
# cmake -DPREFIX= -DAPP_ID= -DEXECUTABLE= -DVERSION= -DICON_SIZES=16;32;... -P check_installed.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake)
set(share ${PREFIX}/share)
set(entry ${share}/applications/${APP_ID}.desktop)
set(metainfo ${share}/metainfo/${APP_ID}.metainfo.xml)

execute_process(COMMAND test -x ${PREFIX}/bin/${EXECUTABLE} RESULT_VARIABLE executable)
expect_equal("bin/${EXECUTABLE} is an executable file" "${executable}" 0)

file(STRINGS ${entry} icon REGEX "^Icon=")
file(STRINGS ${entry} exec REGEX "^Exec=")
expect_equal("the desktop entry's icon" "${icon}" "Icon=${APP_ID}")
expect_match("the desktop entry's command" "${exec}" "^Exec=${EXECUTABLE}( |$)")

foreach(size IN LISTS ICON_SIZES)
  set(png ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  execute_process(COMMAND file -b ${png} OUTPUT_VARIABLE kind)
  expect_match(${png} "${kind}" "^PNG image data, ${size} x ${size},")
endforeach()
set(svg ${share}/icons/hicolor/scalable/apps/${APP_ID}.svg)
execute_process(COMMAND file -b ${svg} OUTPUT_VARIABLE kind)
expect_match(${svg} "${kind}" "^SVG Scalable Vector Graphics image")

file(READ ${metainfo} xml)
expect_contains("the metainfo" "${xml}" "<id>${APP_ID}</id>")
expect_contains("the metainfo" "${xml}" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
expect_contains("the metainfo" "${xml}" "<binary>${EXECUTABLE}</binary>")
expect_contains("the metainfo" "${xml}" "<release version=\"${VERSION}\"")
foreach(file IN ITEMS ${entry} ${metainfo})
  file(STRINGS ${file} unset REGEX "@[A-Z_]+@")
  expect_equal("the values CMake left unset in ${file}" "${unset}" "")
endforeach()
