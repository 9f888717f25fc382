#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started with standard input, output or error closed, in every combination, and with
# the toolkit provoked into a warning (an unknown style), the book opens its splash and
# ends on a key as always. Usage: closed_streams.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/book_walk.sh"
start_session

for closed in "0" "1" "2" "0 1" "0 2" "1 2" "0 1 2"; do
  (
    for stream in $closed; do eval "exec $stream>&-"; done
    QT_STYLE_OVERRIDE=bogus exec "$program"
  ) </dev/null >/dev/null 2>&1 &
  pid=$!
  session_pids+=("$pid")
  splash=$(window_wait=10 wait_window tirelou --class)
  [ -n "$splash" ] || fail "streams $closed closed: no splash"
  wait_focus "$splash" || fail "streams $closed closed: the splash never has the focus"
  xdotool key a
  wait_exit "$pid"
  [ "$exit_status" = 0 ] || fail "streams $closed closed: exit status $exit_status"
  wait_book_gone
  echo "ok: streams $closed closed"
done
