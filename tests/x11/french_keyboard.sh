#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a real X server with a French keyboard: a dead key alone leaves the splash up,
# and the character it composes ends the program before the focused control gets it,
# in the text box (where the compose input method delivers it) as on the button.
# Usage: french_keyboard.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
start_session
setxkbmap fr
export LANG=fr_FR.UTF-8; unset QT_IM_MODULE LC_ALL

# Starts the program and waits for its splash to take the keyboard focus.
start_program() {
  "$program" >/dev/null 2>&1 &
  pid=$!
  session_pids+=("$pid")
  splash=$(wait_window tirelou --class)
  wait_focus "$splash" || fail "the splash does not take the keyboard focus"
}

# A dead key, the letter that completes it, and where the focus is: "text" or "button".
cases=("dead_circumflex e text" "dead_diaeresis e text" "dead_circumflex e button" "dead_acute e text")
for case in "${cases[@]}"; do
  read -r dead letter focus <<<"$case"
  start_program
  [ "$focus" = button ] || click_at "$splash" $frmSplash_Text1
  xdotool key "$dead"
  sleep 0.3
  kill -0 "$pid" 2>/dev/null || fail "$dead alone ended the program ($focus focused)"
  xdotool key "$letter"
  wait_exit "$pid"
  [ "$exit_status" = 0 ] || fail "$dead $letter with the $focus focused: exit status $exit_status"
  echo "ok: $dead then $letter with the $focus focused ends the program"
done
