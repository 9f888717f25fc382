# SPDX-License-Identifier: GPL-3.0-or-later
# read_font_table(<csv> <prefix>): the font table src/book/fonts.csv as four lists,
# <prefix>_IDS, <prefix>_FONTS, <prefix>_LOOK_ALIKES and <prefix>_PACKAGES, one entry a row.
function(read_font_table csv prefix)
  file(STRINGS ${csv} rows REGEX "^[a-zA-Z]+,")
  list(POP_FRONT rows) # the column names
  foreach(column IN ITEMS IDS FONTS LOOK_ALIKES PACKAGES)
    set(${column} "")
  endforeach()
  foreach(row IN LISTS rows)
    string(REPLACE "," ";" row "${row}")
    list(GET row 0 id)
    list(GET row 1 font)
    list(GET row 2 look_alike)
    list(GET row 3 package)
    list(APPEND IDS "${id}")
    list(APPEND FONTS "${font}")
    list(APPEND LOOK_ALIKES "${look_alike}")
    list(APPEND PACKAGES "${package}")
  endforeach()
  foreach(column IN ITEMS IDS FONTS LOOK_ALIKES PACKAGES)
    set(${prefix}_${column} "${${column}}" PARENT_SCOPE)
  endforeach()
endfunction()
