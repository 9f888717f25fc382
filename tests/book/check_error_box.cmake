# SPDX-License-Identifier: GPL-3.0-or-later
# Runs error_box_tirelou and checks what its error box showed and how the process ended.
include(${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake)

execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE shown ERROR_VARIABLE errors TIMEOUT 60)
message(STATUS "the error box showed:\n${shown}${errors}")
expect_equal("exit status after the box was dismissed" "${status}" "1")
expect_contains("the box" "${shown}" "title: Tirelou\n")
# The box reports error 7, with its description as tests/support/errors.txt gives it.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../support/errors.txt out_of_memory REGEX "^7 " ENCODING UTF-8)
if(NOT out_of_memory)
  message(FATAL_ERROR "tests/support/errors.txt has no error 7")
endif()
string(SUBSTRING "${out_of_memory}" 2 -1 out_of_memory)
expect_contains("the box" "${shown}" "text: Erreur d'exécution '7' :\n\n${out_of_memory}\n")
expect_contains("the box" "${shown}" "icon: critical\n")
expect_contains("the box" "${shown}" "buttons: 1\nstandard button: Ok\n")
expect_contains("the box" "${shown}" "modal: yes\n")
expect_contains("the end" "${shown}" "pages left on the screen: no\n")
