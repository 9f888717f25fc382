#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The book takes no command line: started with Qt's own options, the real program
# draws the same splash, in the same place, as started with none. Usage: no_command_line.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
start_session
xdotool mousemove 0 0 # no control under the pointer, so none is drawn hovered

# A style sheet that would paint every widget green.
sheet=$session_dir/green.qss
echo '* { background: #00ff00; color: #00ff00; }' >"$sheet"

# The splash's pixels, once two grabs in a row agree, and its place.
splash_look() {
  local splash=$1 previous= now
  for _ in $(seq 100); do
    now=$(xwd -silent -id "$splash" | md5sum)
    [ "$now" = "$previous" ] && { echo "$now $(client_geometry "$splash")"; return; }
    previous=$now
    sleep 0.05
  done
  echo "unsettled"
}

# Starts the program with the given arguments; prints the splash's look, then ends it.
look_with() {
  "$program" "$@" >/dev/null 2>&1 &
  local pid=$!
  session_pids+=("$pid")
  local splash
  splash=$(wait_window tirelou --class)
  [ -n "$splash" ] || { echo "no splash"; kill "$pid"; return; }
  splash_look "$splash"
  wait_focus "$splash" || true
  xdotool key a
  wait_exit "$pid"
  [ "$exit_status" = 0 ] || echo "ended with status $exit_status"
}

plain=$(look_with)
# A look of its own and a clean end, so that the same fault with every argument set
# does not pass for sameness.
case $plain in
  *unsettled* | "no splash" | *"ended with status"*) fail "without arguments: $plain" ;;
esac
argument_sets=(
  "-stylesheet $sheet"
  "-style windows"
  "-platform offscreen"
)
for arguments in "${argument_sets[@]}"; do
  # shellcheck disable=SC2086 # each set is several words on purpose
  seen=$(look_with $arguments)
  [ "$seen" = "$plain" ] || fail "started with $arguments: '$seen', without arguments: '$plain'"
  echo "ok: $arguments changes nothing"
done
