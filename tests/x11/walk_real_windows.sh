#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program on a real X server with a window manager and walks the
# book with the mouse, as a person would. Usage: walk_real_windows.sh path/to/tirelou
set -euo pipefail
program=$1
here=$(dirname "$0")
pictures="$here/../../src/pictures/data"
source "$here/../support/desktop_session.sh"
source "$here/../support/walk.sh"
# The window manager leaves new windows unfocused, so that each window is active
# only because the program made it so.
openbox_config="$here/openbox_focus_new_off.xml"
start_session

# Waits up to five seconds for the window manager to name the window as the active one.
wait_active() {
  local want active
  want=$(printf '0x%x' "$1")
  for _ in $(seq 100); do
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
    [ "$((active))" = "$((want))" ] && return 0
    sleep 0.05
  done
  fail "$2 is not the active window after 5 s (the active one is $active, not $want)"
}

# The window active as it comes up, decorated by the window manager where it has a title
# bar, and with a taskbar entry or without one, as windows.txt says.
check_opened() {
  local id=$1 window=$2 title
  title=$(window_title "$window")
  wait_active "$id" "$title"
  if xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '= 0, 0, 0, 0'; then
    [ "$(window_fact titlebar "$window")" = none ] || fail "the window manager does not decorate $title"
  else
    [ "$(window_fact titlebar "$window")" != none ] || fail "the window manager decorates $title"
  fi
  if xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; then
    [ "$(window_fact taskbar "$window")" = no ] || fail "$title has no taskbar entry"
  else
    [ "$(window_fact taskbar "$window")" = yes ] || fail "$title has a taskbar entry"
  fi
}

# The picture file's pixels in a rectangle of the window's client area: at its own
# size (x y), or stretched to it (x y width height).
check_picture() {
  local window=$1 file=$2
  shift 2
  xwd -silent -id "$window" | /usr/bin/python3 "$here/window_pixels.py" "$pictures/$file" "$@" \
    || fail "$file is not drawn where it belongs"
}

"$program" >/dev/null 2>&1 &
pid=$!
session_pids+=("$pid")

splash=$(find_window frmSplash)
read -r x y w h < <(client_geometry "$splash")
# The splash is its 492 × 283 client area inside its own 3-pixel frame, centred.
[ "$w" -eq 498 ] && [ "$h" -eq 289 ] || fail "splash is ${w}x${h}, expected 498x289"
[ $((x * 2 + w - 1024)) -ge -1 ] && [ $((x * 2 + w - 1024)) -le 1 ] || fail "splash not centred horizontally (x=$x)"
[ $((y * 2 + h - 768)) -ge -1 ] && [ $((y * 2 + h - 768)) -le 1 ] || fail "splash not centred vertically (y=$y)"
check_opened "$splash" frmSplash
echo "ok: splash centred at $x,$y without decorations or taskbar entry, and active"

# The walk's next-page steps: the splash's button first, then each page's.
mapfile -t openings < <(walk_openings)
read -r _ _ first <<<"${openings[0]}"
click_step "$splash" "${openings[0]}"
title=$(window_title "$first")
page=$(find_window "$first")
[ -n "$page" ] || fail "no window titled $title"
for _ in $(seq 50); do is_unmapped "$splash" && break; sleep 0.05; done
is_unmapped "$splash" || fail "the splash is still mapped"
check_opened "$page" "$first"
echo "ok: $title up and active with a taskbar entry, splash unmapped"
# The window switcher shows the splash with the book's icon, the one the pages carry;
# the splash gets it after its first paint.
icon_of() { xprop -id "$1" _NET_WM_ICON | md5sum; }
[ -n "$(xprop -id "$page" _NET_WM_ICON | grep -v 'not found')" ] || fail "$title carries no icon"
for _ in $(seq 100); do [ "$(icon_of "$splash")" = "$(icon_of "$page")" ] && break; sleep 0.05; done
[ "$(icon_of "$splash")" = "$(icon_of "$page")" ] || fail "the splash's icon is not the book's after 5 s"
echo "ok: the splash carries the book's icon, as $title does"

# The pages open at their stored client place: with no window moved by the user, that is
# also where the page before each one was.
read -r x y w h < <(client_geometry "$page")
[ "$x $y $w $h" = "$(stored_place "$first") 368 231" ] ||
  fail "$title's client area is $w x $h at $x,$y, expected 368x231 at $(stored_place "$first")"

click_at "$page" $frmAF_cmdA
for _ in $(seq 20); do check_picture "$page" imgA.gif 136 64 >/dev/null 2>&1 && break; sleep 0.05; done
check_picture "$page" imgA.gif 136 64
echo "ok: clicking A draws the bus at its own size at 136,64"

for step in "${openings[@]:1}"; do
  read -r _ _ opens <<<"$step"
  title=$(window_title "$opens")
  read -r px py pw ph < <(client_geometry "$page")
  click_step "$page" "$step"
  next=$(find_window "$opens")
  [ -n "$next" ] || fail "no window titled $title"
  page=$next
  check_opened "$page" "$opens"
  read -r x y w h < <(client_geometry "$page")
  if [ "$opens" = frmBye ]; then
    # 312 x 213, stored so that its centre stands within 6 pixels of the pages'.
    [ "$w $h" = "312 213" ] || fail "$title is ${w}x$h, expected 312x213"
    dx=$(((2 * x + w) - (2 * px + pw))) dy=$(((2 * y + h) - (2 * py + ph)))
    [ "${dx#-}" -le 12 ] && [ "${dy#-}" -le 12 ] || fail "$title at $x,$y is off the last page's centre"
  else
    [ "$x $y $w $h" = "$(stored_place "$opens") 368 231" ] ||
      fail "$title's client area is $w x $h at $x,$y, expected 368x231 at $(stored_place "$opens")"
  fi
  if [ "$opens" = frmGL ]; then
    click_at "$page" $frmGL_cmdJ
    for _ in $(seq 20); do check_picture "$page" imgJ.jpg 136 56 112 99 >/dev/null 2>&1 && break; sleep 0.05; done
    check_picture "$page" imgJ.jpg 136 56 112 99
    echo "ok: clicking J draws the sweets squeezed to 112x99 at 136,56"
  fi
done
echo "ok: walked to $title, each window active where it belongs with a taskbar entry"

click_step "$page" "${walk_steps[-1]}"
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
