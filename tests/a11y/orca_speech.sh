#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says of the book (orca_speech.py), on a private X display with a window
# manager and a session bus of its own, with no sound device: Orca's speech is read
# from its debug output. Usage: orca_speech.sh path/to/tirelou
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../x11/desktop_session.sh"
start_session
dbus-run-session -- /usr/bin/python3 "$here/orca_speech.py" "$program"
