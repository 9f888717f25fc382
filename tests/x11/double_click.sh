#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A double-click on a page's next-page button turns one page: the second click lands on
# the page that has just opened under the pointer, and does nothing there. A click
# after the desktop's double-click time works as always. Usage: double_click.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
start_session

"$program" >/dev/null 2>&1 &
pid=$!
session_pids+=("$pid")
click_at "$(wait_window tirelou --class)" $frmSplash_cmdEntrer

# Each page's title, its next-page button and the title of the window that button opens.
steps=("A-F $frmAF_cmdProchaine G-L" "G-L $frmGL_cmdProchaine M-R" "M-R $frmMR_Command7 S-X"
       "S-X $frmSX_Command7 Y-Z" "Y-Z $frmYZ_Command3 Au Revoir!")
for step in "${steps[@]}"; do
  read -r title x y next <<<"$step"
  page=$(wait_window "^$title\$")
  [ -n "$page" ] || fail "no window titled $title"
  # Past the double-click time of the click before, so that this one starts afresh.
  sleep 0.5
  xdotool mousemove --window "$page" "$x" "$y" click --repeat 2 --delay 120 1
  opened=$(wait_window "^$next\$")
  [ -n "$opened" ] || fail "a double-click on $title's next-page button opened no $next"
  sleep 0.5 # time for a second page to open, were the second click to turn one
  shown=$(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | grep -v '^Openbox' | tr '\n' '|')
  [ "$shown" = "$next|" ] || fail "after a double-click on $title's next-page button the windows shown are '$shown', not $next alone"
  echo "ok: a double-click on $title's next-page button opens $next alone"
done

click_at "$opened" $frmBye_cmdQuitter
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "Quitter after the double-clicks: exit status $exit_status"
echo "ok: a click after the double-click time presses Quitter"
