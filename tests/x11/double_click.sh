#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A double-click on a page's next-page button turns one page: the second click lands on
# the page that has just opened under the pointer, and does nothing there. A click
# after the desktop's double-click time works as always. Usage: double_click.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/walk.sh"
start_session

"$program" >/dev/null 2>&1 &
pid=$!
session_pids+=("$pid")
# The walk's next-page steps: the splash's button clicked once, each page's twice.
mapfile -t openings < <(walk_openings)
click_step "$(find_window frmSplash)" "${openings[0]}"
for step in "${openings[@]:1}"; do
  read -r window button opens <<<"$step"
  title=$(window_title "$window") next=$(window_title "$opens")
  page=$(find_window "$window")
  [ -n "$page" ] || fail "no window titled $title"
  # Past the double-click time of the click before, so that this one starts afresh.
  sleep 0.5
  read -r x y <<<"$(place_of "$window" "$button")"
  xdotool mousemove --window "$page" "$x" "$y" click --repeat 2 --delay 120 1
  opened=$(find_window "$opens")
  [ -n "$opened" ] || fail "a double-click on $title's next-page button opened no $next"
  sleep 0.5 # time for a second page to open, were the second click to turn one
  shown=$(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | grep -v '^Openbox' | tr '\n' '|')
  [ "$shown" = "$next|" ] || fail "after a double-click on $title's next-page button the windows shown are '$shown', not $next alone"
  echo "ok: a double-click on $title's next-page button opens $next alone"
done

click_step "$opened" "${walk_steps[-1]}"
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "Quitter after the double-clicks: exit status $exit_status"
echo "ok: a click after the double-click time presses Quitter"
