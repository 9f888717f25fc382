# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the core reaches for Qt: through what the Qt-free walk links at run
# time, through tirelou_core's link libraries, or through an include in its sources.
# -DEXECUTABLE=<headless_walk> -DCORE_LINKS=<a|b|...> -DSOURCE_DIR=<src>
execute_process(COMMAND ldd ${EXECUTABLE} OUTPUT_VARIABLE linked RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ldd could not read ${EXECUTABLE}")
endif()
string(REGEX MATCHALL "libQt[^ ]*" qt_libraries "${linked}")
if(qt_libraries)
  message(FATAL_ERROR "${EXECUTABLE} loads ${qt_libraries}")
endif()

string(REPLACE "|" ";" core_links "${CORE_LINKS}")
foreach(link IN LISTS core_links)
  if(link MATCHES "Qt")
    message(FATAL_ERROR "tirelou_core links ${link}")
  endif()
endforeach()

file(GLOB_RECURSE sources LIST_DIRECTORIES false
  ${SOURCE_DIR}/runtime/* ${SOURCE_DIR}/book/* ${SOURCE_DIR}/shell/* ${SOURCE_DIR}/pages/*
  ${SOURCE_DIR}/farewell/* ${SOURCE_DIR}/pictures/*)
list(FILTER sources INCLUDE REGEX "\\.(h|hpp|cpp|in)$")
if(NOT sources)
  message(FATAL_ERROR "no core sources under ${SOURCE_DIR}")
endif()
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} includes REGEX "#include <Q")
  if(includes)
    list(APPEND offenders "${source}: ${includes}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n" offenders)
  message(FATAL_ERROR "the core includes Qt:\n${offenders}")
endif()
message(STATUS "no Qt in the core (${EXECUTABLE} and ${SOURCE_DIR})")
