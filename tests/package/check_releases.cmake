# SPDX-License-Identifier: GPL-3.0-or-later
# The release the build reads from debian/changelog (cmake/Releases.cmake), for each
# form of version Debian gives a rebuild or an update of release 1.0.0: each is
# accepted and dated as the release, not as the rebuild; another release is refused.
# cmake -DRELEASES=cmake/Releases.cmake -DWORK=<scratch folder> -P check_releases.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/expect.cmake)

# newest version | the entry below it, the release itself ("" for none) | date read, or "refused"
set(cases
  "1.0.0||2026-12-22"
  "1.0.0+b1|1.0.0|2026-12-22"
  "1.0.0+nmu1|1.0.0|2026-12-22"
  "1.0.0~bpo13+1|1.0.0|2026-12-22"
  "1.0.0+deb13u1|1.0.0|2026-12-22"
  "1.0.0-1||2026-12-22"
  "1.0.0-1+b1|1.0.0-1|2026-12-22"
  "1.0.0-1.1|1.0.0-1|2026-12-22"
  "1:1.0.0-2|1.0.0-1|2026-12-22"
  "1.0.0+dfsg-1||2026-12-22"
  "1.0.1||refused"
  "1.0.0.1||refused"
  "11.0.0||refused"
  "1.0||refused"
  "0.9.0+b1||refused")

file(WRITE ${WORK}/probe.cmake "include(${RELEASES})\nmessage(\"date: \${TIRELOU_RELEASE_DATE}\")\n")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 newest)
  list(GET case 1 release)
  list(GET case 2 expected)
  # The rebuild a week after the release, above it; an older release at the bottom.
  set(entries "")
  if(release)
    string(APPEND entries "tirelou (${newest}) unstable; urgency=low\n\n  * Rebuild.\n\n -- Builder <builder@example.org>  Tue, 29 Dec 2026 10:00:00 +0000\n\n")
    set(newest ${release})
  endif()
  string(APPEND entries "tirelou (${newest}) unstable; urgency=medium\n\n  * Release.\n\n -- Tirelou <tirelou@example.org>  Tue, 22 Dec 2026 00:00:00 +0000\n\n")
  string(APPEND entries "tirelou (0.9.0) unstable; urgency=medium\n\n  * Older.\n\n -- Tirelou <tirelou@example.org>  Mon, 01 Jun 2026 00:00:00 +0000\n")
  file(WRITE ${WORK}/debian/changelog "${entries}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DPROJECT_SOURCE_DIR=${WORK} -DPROJECT_VERSION=1.0.0
                          -DTIRELOU_PACKAGE_NAME=tirelou -P ${WORK}/probe.cmake
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  list(GET case 0 shown)
  string(REGEX REPLACE "[ \n]+" " " output "${output}") # CMake wraps its messages
  if(expected STREQUAL "refused")
    if(status EQUAL 0)
      message(SEND_ERROR "${shown}: accepted as release 1.0.0 (${output})")
    else()
      expect_contains("${shown}: the refusal" "${output}" "the newest release is ${shown}, the project's version 1.0.0")
    endif()
  elseif(NOT status EQUAL 0)
    message(SEND_ERROR "${shown}: refused: ${output}")
  else()
    expect_match("${shown}: the release date" "${output}" "date: ${expected}( |$)")
  endif()
endforeach()
