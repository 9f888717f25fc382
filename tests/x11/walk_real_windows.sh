#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program on a real X server with a window manager and walks the
# book with the mouse, as a person would. Usage: walk_real_windows.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/desktop_session.sh"
start_session

"$program" >/dev/null 2>&1 &
pid=$!
session_pids+=("$pid")

splash=$(wait_window tirelou --class)
read -r x y w h < <(client_geometry "$splash")
# The splash is its 492 × 283 client area inside its own 3-pixel frame, centred.
[ "$w" -eq 498 ] && [ "$h" -eq 289 ] || fail "splash is ${w}x${h}, expected 498x289"
[ $((x * 2 + w - 1024)) -ge -1 ] && [ $((x * 2 + w - 1024)) -le 1 ] || fail "splash not centred horizontally (x=$x)"
[ $((y * 2 + h - 768)) -ge -1 ] && [ $((y * 2 + h - 768)) -le 1 ] || fail "splash not centred vertically (y=$y)"
xprop -id "$splash" _NET_FRAME_EXTENTS | grep -q '= 0, 0, 0, 0' || fail "the window manager decorates the splash"
xprop -id "$splash" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the splash has a taskbar entry"
echo "ok: splash centred at $x,$y without decorations or taskbar entry"

click_at "$splash" 79 251 # "Visionner l'alphabet"
page=$(wait_window '^A-F$')
[ -n "$page" ] || fail "no window titled A-F"
for _ in $(seq 50); do is_unmapped "$splash" && break; sleep 0.05; done
is_unmapped "$splash" || fail "the splash is still mapped"
echo "ok: A-F up, splash unmapped"

before=$(xwd -silent -id "$page" | md5sum)
click_at "$page" 40 180 # A
sleep 0.3
after=$(xwd -silent -id "$page" | md5sum)
[ "$before" != "$after" ] || fail "clicking A changed no pixel of the page"
echo "ok: clicking A draws its picture"

# The next-page button of each page, in client pixels, and the window it brings up.
steps=("288 216 ^G-L$" "268 216 ^M-R$" "260 208 ^S-X$" "272 208 ^Y-Z$" "268 216 ^Au Revoir!$")
for step in "${steps[@]}"; do
  read -r bx by title <<<"$step"
  click_at "$page" "$bx" "$by"
  next=$(wait_window "$title")
  [ -n "$next" ] || fail "no window titled $title"
  page=$next
done
echo "ok: walked to Au Revoir!"

click_at "$page" 144 180 # Quitter
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "Quitter: exit status $exit_status"
echo "ok: Quitter ends the program with status 0"

"$program" >/dev/null 2>&1 &
pid=$!
session_pids+=("$pid")
splash=$(wait_window tirelou --class)
wait_focus "$splash" || fail "the splash does not take the keyboard focus"
xdotool key a
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "a typed letter on the splash: exit status $exit_status"
echo "ok: a typed letter on the splash ends the program"
