#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says of the book (orca_speech.py), on a private X display with a window
# manager and a session bus of its own, with no sound device: Orca's speech is read
# from its debug output. Usage: orca_speech.sh path/to/tirelou [--book-first | --whole-walk]
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../support/desktop_session.sh"
start_session
use_test_locale
# Orca refuses to start while another Orca of the same user runs, on any display:
# the runs of this test, from any build tree, take turns, and a turn that does not
# come is a skip, as another Orca is.
lock=${TMPDIR:-/tmp}/tirelou-orca-$(id -u).lock
status=0
flock -o -w 120 -E 75 "$lock" dbus-run-session -- /usr/bin/python3 -B "$here/orca_speech.py" "$program" "${@:2}" || status=$?
if [ "$status" -eq 75 ]; then
  echo "SKIP: other runs of this test held $lock for 120 s"
  exit 77
fi
exit "$status"
