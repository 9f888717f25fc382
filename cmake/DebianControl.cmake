# SPDX-License-Identifier: GPL-3.0-or-later
# debian_control_field(<out> <field>): a field of the source paragraph of
# debian/control, the package's one set of control fields, for the files the build
# writes (the metainfo, the manual pages) to tell the same.
set(debian_control ${PROJECT_SOURCE_DIR}/debian/control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian_control})
file(READ ${debian_control} debian_control_text)
string(REGEX REPLACE "\n\n.*" "" debian_control_source "${debian_control_text}")

function(debian_control_field out field)
  if(NOT debian_control_source MATCHES "(^|\n)${field}: *([^\n]*)")
    message(FATAL_ERROR "debian/control: the source paragraph has no ${field} field")
  endif()
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()
