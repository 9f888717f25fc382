#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Left open, the book uses no CPU: no timer, no animation, the GIF pictures stay on
# their first frame. Runs the real program on Xvfb with openbox, counts the clock
# ticks it spends while nobody touches it (utime + stime from /proc/<pid>/stat), on
# the splash and on A-F with the animated bus shown, and checks that the page's
# pixels do not change meanwhile. Closing the page through the window manager then
# ends the run with status 0.
# Usage: idle_cpu.sh path/to/tirelou [seconds] [most ticks allowed in that time]
set -euo pipefail
program=$1 seconds=${2:-5} most=${3:-3}
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/walk.sh"
start_session

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/{print $2}' "/proc/$1/status"; }

# Ticks spent by the process over the idle time, after its start-up work is done.
idle_ticks() {
  local before
  sleep 1
  before=$(ticks "$1")
  sleep "$seconds"
  echo $(($(ticks "$1") - before))
}

"$program" >/dev/null 2>&1 &
pid=$!
session_pids+=("$pid")
splash=$(find_window frmSplash)
spent=$(idle_ticks "$pid")
echo "splash: $spent ticks in ${seconds} s idle, VmRSS $(rss_kb "$pid") kB"
[ "$spent" -le "$most" ] || fail "the idle splash spent $spent clock ticks in $seconds s"

click_step "$splash" "${walk_steps[0]}"
page=$(find_window frmAF) title=$(window_title frmAF)
click_at "$page" $frmAF_cmdA # the animated bus
sleep 0.5
before=$(xwd -silent -id "$page" | md5sum)
spent=$(idle_ticks "$pid")
after=$(xwd -silent -id "$page" | md5sum)
echo "$title with the bus: $spent ticks in ${seconds} s idle, VmRSS $(rss_kb "$pid") kB"
[ "$spent" -le "$most" ] || fail "the idle page spent $spent clock ticks in $seconds s"
[ "$before" = "$after" ] || fail "the idle page changed on the screen: the GIF is playing"

wait_focus "$page" || fail "$title does not have the keyboard focus"
xdotool key alt+F4 # the window manager asks the window to close
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "closing $title: exit status $exit_status"
echo "ok: idle without CPU, the GIF on its first frame; closing the page ends with status 0"
