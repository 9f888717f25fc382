# SPDX-License-Identifier: GPL-3.0-or-later
# The release, read from debian/changelog, the one release list: its date
# (TIRELOU_RELEASE_DATE) goes into the metainfo and the manual pages, so that builds
# read no clock, and the newest entry's full version (TIRELOU_DEBIAN_VERSION) names the
# .deb the tests check. The newest entry's upstream part must be the project's
# version, so that the two cannot drift apart. Debian adds to that part for its own
# rebuilds and updates (epoch "1:", revision "-1", binNMU "+b1", NMU "+nmu1" or "-1.1",
# backport "~bpo13+1", stable update "+deb13u1", repack "+dfsg"): any of these may
# follow the project's version after a "+", "~" or "-". Such a rebuild is the same
# program, so the date is the one of the oldest entry at the top with the project's
# version: the day the release came out, not the day Debian rebuilt it.
set(releases_source ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${releases_source})
file(READ ${releases_source} releases)
if(NOT releases MATCHES "^${TIRELOU_PACKAGE_NAME} \\(([^)]+)\\) [^\n]*\n")
  message(FATAL_ERROR "debian/changelog:1: no \"${TIRELOU_PACKAGE_NAME} (<version>) ...\" entry first")
endif()
set(TIRELOU_DEBIAN_VERSION ${CMAKE_MATCH_1})
string(REPLACE "." "\\." project_version_pattern "${PROJECT_VERSION}")
set(release_pattern "^([0-9]+:)?${project_version_pattern}([-+~].*)?$")
if(NOT TIRELOU_DEBIAN_VERSION MATCHES "${release_pattern}")
  message(FATAL_ERROR "debian/changelog:1: the newest release is ${TIRELOU_DEBIAN_VERSION}, the project's version ${PROJECT_VERSION}: add its release (dch -v ${PROJECT_VERSION})")
endif()

# Each entry opens with its version and closes with " -- maintainer  date".
string(REGEX MATCHALL "(^|\n)${TIRELOU_PACKAGE_NAME} \\([^)]+\\)" heads "${releases}")
string(REGEX MATCHALL "\n -- [^\n]+>  [^\n]+" trailers "${releases}")
list(LENGTH heads entries)
list(LENGTH trailers dated)
if(NOT entries EQUAL dated)
  message(FATAL_ERROR "debian/changelog: ${entries} entries but ${dated} \" -- maintainer  date\" lines")
endif()
math(EXPR last "${entries} - 1")
foreach(index RANGE ${last})
  list(GET heads ${index} head)
  string(REGEX REPLACE ".*\\(([^)]+)\\)$" "\\1" version "${head}")
  if(NOT version MATCHES "${release_pattern}")
    break()
  endif()
  list(GET trailers ${index} trailer)
  string(REGEX REPLACE ".*>  " "" release_date "${trailer}")
endforeach()
execute_process(COMMAND date -u +%F -d "${release_date}" OUTPUT_VARIABLE TIRELOU_RELEASE_DATE
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
