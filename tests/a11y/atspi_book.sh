#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The book through AT-SPI (atspi_book.py) on a private X display with a window
# manager, with a session bus of its own, which starts the accessibility bus when
# it is first asked and takes it down when the walk ends. Usage: atspi_book.sh path/to/tirelou
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../support/desktop_session.sh"
start_session
use_test_locale
# Debian's Python, which has pyatspi, whatever python3 comes first on the PATH; -B: no
# compiled files left in the source tree.
dbus-run-session -- /usr/bin/python3 -B "$here/atspi_book.py" "$program"
