# SPDX-License-Identifier: GPL-3.0-or-later
# The newest release, read from debian/changelog, the one release list: its date
# (TIRELOU_RELEASE_DATE) goes into the metainfo and the manual pages, so that builds
# read no clock. Its version must be the project's, so that the two cannot drift apart.
set(releases_source ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${releases_source})
file(READ ${releases_source} releases)
if(NOT releases MATCHES "^${TIRELOU_PACKAGE_NAME} \\(([^)]+)\\) [^\n]*\n")
  message(FATAL_ERROR "debian/changelog:1: no \"${TIRELOU_PACKAGE_NAME} (<version>) ...\" entry first")
endif()
set(newest ${CMAKE_MATCH_1})
if(NOT newest STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog:1: the newest release is ${newest}, the project's version ${PROJECT_VERSION}: add its release (dch -v ${PROJECT_VERSION})")
endif()
if(NOT releases MATCHES "\n -- [^\n]+>  ([^\n]+)\n")
  message(FATAL_ERROR "debian/changelog: the newest release has no \" -- maintainer  date\" line")
endif()
execute_process(COMMAND date -u +%F -d "${CMAKE_MATCH_1}" OUTPUT_VARIABLE TIRELOU_RELEASE_DATE
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
