# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix, as `cmake --install` does on a desktop.
# cmake -DBUILD_DIR=<build> -DPREFIX=<prefix> -P install_prefix.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
