# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages installed beside the program, in French and in English, with the
# project's version and the newest release's date (Releases.cmake). Debian wants them
# compressed with gzip -9n: no file name and no time in the header, so that the
# package is the same whenever it is built.
set(documents ${PROJECT_BINARY_DIR}/data)
set(document_files "")
# Language of each manual page, and where man looks for it.
set(manual_pages "en=man6" "fr=fr/man6")
foreach(page IN LISTS manual_pages)
  string(REPLACE "=" ";" page ${page})
  list(GET page 0 language)
  list(GET page 1 folder)
  configure_file(${PROJECT_SOURCE_DIR}/data/man/${language}.6.in
    ${documents}/man/${folder}/${TIRELOU_EXECUTABLE}.6 @ONLY)
  list(APPEND document_files man/${folder}/${TIRELOU_EXECUTABLE}.6)
  install(FILES ${documents}/man/${folder}/${TIRELOU_EXECUTABLE}.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
endforeach()

set(compressed "")
foreach(file IN LISTS document_files)
  # -k keeps the plain file; the touch tells make the result is newer than it.
  add_custom_command(OUTPUT ${documents}/${file}.gz
    COMMAND gzip -9nkf ${documents}/${file}
    COMMAND ${CMAKE_COMMAND} -E touch ${documents}/${file}.gz
    DEPENDS ${documents}/${file} VERBATIM)
  list(APPEND compressed ${documents}/${file}.gz)
endforeach()
add_custom_target(tirelou_documents ALL DEPENDS ${compressed})
