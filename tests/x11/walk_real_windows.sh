#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program on a real X server with a window manager and walks the
# book with the mouse, as a person would. Usage: walk_real_windows.sh path/to/tirelou
set -euo pipefail
program=$1
here=$(dirname "$0")
pictures="$here/../../src/pictures/data"
source "$here/../support/desktop_session.sh"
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

# A page or the farewell window: its own taskbar entry, made active as it comes up.
check_opened() {
  local window=$1 title=$2
  wait_active "$window" "$title"
  ! xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "$title has no taskbar entry"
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

splash=$(wait_window tirelou --class)
read -r x y w h < <(client_geometry "$splash")
# The splash is its 492 × 283 client area inside its own 3-pixel frame, centred.
[ "$w" -eq 498 ] && [ "$h" -eq 289 ] || fail "splash is ${w}x${h}, expected 498x289"
[ $((x * 2 + w - 1024)) -ge -1 ] && [ $((x * 2 + w - 1024)) -le 1 ] || fail "splash not centred horizontally (x=$x)"
[ $((y * 2 + h - 768)) -ge -1 ] && [ $((y * 2 + h - 768)) -le 1 ] || fail "splash not centred vertically (y=$y)"
xprop -id "$splash" _NET_FRAME_EXTENTS | grep -q '= 0, 0, 0, 0' || fail "the window manager decorates the splash"
xprop -id "$splash" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the splash has a taskbar entry"
wait_active "$splash" "the splash"
echo "ok: splash centred at $x,$y without decorations or taskbar entry, and active"

click_at "$splash" $frmSplash_cmdEntrer
page=$(wait_window '^A-F$')
[ -n "$page" ] || fail "no window titled A-F"
for _ in $(seq 50); do is_unmapped "$splash" && break; sleep 0.05; done
is_unmapped "$splash" || fail "the splash is still mapped"
check_opened "$page" A-F
echo "ok: A-F up and active with a taskbar entry, splash unmapped"
# The window switcher shows the splash with the book's icon, the one the pages carry.
icon_of() { xprop -id "$1" _NET_WM_ICON; }
[ -n "$(icon_of "$page" | grep -v 'not found')" ] || fail "A-F carries no icon"
[ "$(icon_of "$splash" | md5sum)" = "$(icon_of "$page" | md5sum)" ] || fail "the splash's icon is not the book's"
echo "ok: the splash carries the book's icon, as A-F does"

# The pages open at their stored client place, 256,208: with no window moved by the
# user, that is also where the page before each one was.
read -r x y w h < <(client_geometry "$page")
[ "$x $y $w $h" = "256 208 368 231" ] || fail "A-F's client area is $w x $h at $x,$y, expected 368x231 at 256,208"

click_at "$page" $frmAF_cmdA
for _ in $(seq 20); do check_picture "$page" imgA.gif 136 64 >/dev/null 2>&1 && break; sleep 0.05; done
check_picture "$page" imgA.gif 136 64
echo "ok: clicking A draws the bus at its own size at 136,64"

# The next-page button of each page, in client pixels, and the window it brings up.
steps=("$frmAF_cmdProchaine G-L" "$frmGL_cmdProchaine M-R" "$frmMR_Command7 S-X" "$frmSX_Command7 Y-Z"
       "$frmYZ_Command3 Au Revoir!")
for step in "${steps[@]}"; do
  read -r bx by title <<<"$step"
  read -r px py pw ph < <(client_geometry "$page")
  click_at "$page" "$bx" "$by"
  next=$(wait_window "^$title\$")
  [ -n "$next" ] || fail "no window titled $title"
  page=$next
  check_opened "$page" "$title"
  read -r x y w h < <(client_geometry "$page")
  if [ "$title" = "Au Revoir!" ]; then
    # 312 x 213, stored at 285,223 so that its centre stands within 6 pixels of the pages'.
    [ "$w $h" = "312 213" ] || fail "Au Revoir! is ${w}x$h, expected 312x213"
    dx=$(((2 * x + w) - (2 * px + pw))) dy=$(((2 * y + h) - (2 * py + ph)))
    [ "${dx#-}" -le 12 ] && [ "${dy#-}" -le 12 ] || fail "Au Revoir! at $x,$y is off the last page's centre"
  else
    [ "$x $y $w $h" = "256 208 368 231" ] || fail "$title's client area is $w x $h at $x,$y, expected 368x231 at 256,208"
  fi
  if [ "$title" = G-L ]; then
    click_at "$page" $frmGL_cmdJ
    for _ in $(seq 20); do check_picture "$page" imgJ.jpg 136 56 112 99 >/dev/null 2>&1 && break; sleep 0.05; done
    check_picture "$page" imgJ.jpg 136 56 112 99
    echo "ok: clicking J draws the sweets squeezed to 112x99 at 136,56"
  fi
done
echo "ok: walked to Au Revoir!, each window active where it belongs with a taskbar entry"

click_at "$page" $frmBye_cmdQuitter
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
