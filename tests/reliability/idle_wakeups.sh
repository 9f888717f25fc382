#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A window left open stops waking the computer once the desktop's caret-blink timeout
# (10 s where the desktop says nothing, or its settings daemon's) has passed: the caret
# of the focused word field then stays shown and still, and the next key starts it
# blinking again. Runs the real program on Xvfb with
# openbox and counts the times its threads are woken (context switches, from
# /proc/<pid>/task/*/status) while nobody touches it, after the timeout.
# Usage: idle_wakeups.sh path/to/tirelou [check|measure] [seconds counted]
#   check (the test): the title window and A-F with its word field focused; the page
#     may be woken no more than the title window, give or take the toolkit's own
#     timers, its pixels stay still, and a key starts the caret again.
#   measure (make bench): prints "<window kind>|<wake-ups>" for the title window, a
#     page with its word field focused, a page with a button focused and the farewell.
set -euo pipefail
program=$1 mode=${2:-check} seconds=${3:-5}
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/walk.sh"
start_session

timeout_seconds=10
wakeups_of() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}
# Wake-ups over $seconds, counted once the blink timeout has passed since the last input.
idle_wakeups() {
  local before
  sleep $((timeout_seconds + 1))
  before=$(wakeups_of "$1")
  sleep "$seconds"
  echo $(($(wakeups_of "$1") - before))
}
# The window's pixels, as a checksum.
pixels() { xwd -silent -id "$1" | md5sum; }
# Whether the window's pixels stay the same over more than a blink period (a second on
# a desktop that names none), looked at five times a second.
steady() {
  local first
  first=$(pixels "$1")
  for _ in $(seq 7); do
    sleep 0.2
    [ "$(pixels "$1")" = "$first" ] || return 1
  done
}

"$program" >/dev/null 2>&1 &
pid=$!
session_pids+=("$pid")
splash=$(find_window frmSplash)
[ -n "$splash" ] || fail "no splash"
title=$(idle_wakeups "$pid")
click_step "$splash" "${walk_steps[0]}"
page=$(find_window frmAF)
[ -n "$page" ] || fail "no $(window_title frmAF)"
wait_focus "$page" || fail "$(window_title frmAF) does not have the keyboard focus"
field=$(idle_wakeups "$pid")
steady "$page" && still=yes || still=
still_after=$(pixels "$page")

if [ "$mode" = measure ]; then
  echo "the title window|$title"
  echo "a page with its word field focused|$field"
  click_step "$page" "${walk_steps[1]}" # a letter: the focus on its button
  echo "a page with a button focused|$(idle_wakeups "$pid")"
  for step in "${walk_steps[@]:2}"; do
    read -r window _ leads <<<"$step"
    [ "$window" != frmBye ] || break
    target=$(find_window "$window")
    [ -n "$target" ] || fail "$(window_title "$window") did not come"
    click_step "$target" "$step"
  done
  bye=$(find_window frmBye)
  [ -n "$bye" ] || fail "no $(window_title frmBye)"
  echo "the farewell|$(idle_wakeups "$pid")"
  click_step "$bye" "${walk_steps[-1]}"
  wait_exit "$pid"
  [ "$exit_status" = 0 ] || fail "Quitter: exit status $exit_status"
  exit 0
fi

echo "left open $seconds s after the blink timeout: the title window woken $title times," \
  "$(window_title frmAF) with its word field focused $field times"
# The toolkit's own timers (its pixmap cache's, every 30 s) may fall in either count;
# a blinking caret wakes it some ten times in five seconds.
[ "$field" -le $((title + 3)) ] || fail "$(window_title frmAF) left open was woken $field times in $seconds s, the title window $title"
[ -n "$still" ] || fail "$(window_title frmAF) left open still changes on the screen: the caret blinks"
# A key in the word field (End keeps its text) starts the caret blinking again.
xdotool key End
changed=
for _ in $(seq 30); do
  sleep 0.1
  [ "$(pixels "$page")" != "$still_after" ] && { changed=1; break; }
done
[ -n "$changed" ] || fail "the caret did not blink again after a key"
echo "ok: the caret rests after the timeout and blinks again at a key"
xdotool key alt+F4
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "closing $(window_title frmAF): exit status $exit_status"

# A desktop whose settings daemon publishes its own timeout (GNOME's cursor-blink-timeout,
# as Gtk/CursorBlinkTimeout): 3 s, after which the caret rests.
timeout_seconds=3
exec {owner_input}> >(exec /usr/bin/python3 "$(dirname "$0")/../x11/xsettings_owner.py" 96 \
  Gtk/CursorBlinkTimeout=$timeout_seconds >"$session_dir/owner" 2>&1)
session_pids+=("$!")
for _ in $(seq 100); do grep -qx ready "$session_dir/owner" 2>/dev/null && break; sleep 0.05; done
grep -qx ready "$session_dir/owner" || fail "the settings daemon did not start: $(cat "$session_dir/owner")"
"$program" >/dev/null 2>&1 &
pid=$!
session_pids+=("$pid")
splash=$(find_window frmSplash)
[ -n "$splash" ] || fail "no splash"
click_step "$splash" "${walk_steps[0]}"
page=$(find_window frmAF)
[ -n "$page" ] || fail "no $(window_title frmAF)"
wait_focus "$page" || fail "$(window_title frmAF) does not have the keyboard focus"
field=$(idle_wakeups "$pid")
steady "$page" || fail "with the desktop's timeout of $timeout_seconds s, the caret still blinks"
[ "$field" -le $((title + 3)) ] || fail "with the desktop's timeout of $timeout_seconds s, $(window_title frmAF) was woken $field times in $seconds s"
echo "ok: the desktop's timeout of $timeout_seconds s: $(window_title frmAF) woken $field times in $seconds s after it"
exec {owner_input}>&-
xdotool key alt+F4
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "closing $(window_title frmAF): exit status $exit_status"
