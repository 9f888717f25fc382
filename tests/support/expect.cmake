# SPDX-License-Identifier: GPL-3.0-or-later
# Checks for the tests' CMake scripts: each failure is reported and the script goes on,
# so that one run names every fault; the script then fails.
cmake_minimum_required(VERSION 3.25)

function(expect_equal what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}: \"${actual}\", expected \"${expected}\"")
  endif()
endfunction()

function(expect_match what actual regex)
  if(NOT "${actual}" MATCHES "${regex}")
    message(SEND_ERROR "${what}: \"${actual}\" does not match \"${regex}\"")
  endif()
endfunction()

function(expect_contains what text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${what} lacks \"${part}\"")
  endif()
endfunction()
