#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The book on two monitors (xrandr's monitors of one X screen). "equal": two 1280 × 1024
# side by side, as a projector beside a laptop; the user moves pages from one to the
# other, and each next page opens where the user left the last one, on either monitor,
# kept within the monitor where it would cross its outer edge. "unequal": a 1024 × 768
# primary with a 1920 × 1080 beside it; the scale is kept to what fits the primary, the
# splash is centred on it, every window opens wholly on one monitor and, nothing moved,
# each page where the one before it was.
# Usage: monitors.sh path/to/tirelou equal|unequal SETTING (QT_SCALE_FACTOR=2, ...)
set -euo pipefail
program=$1 layout=$2 setting=$3
case $layout in
  equal) screen_size=2560x1024 monitors=("0 0 1280 1024" "1280 0 1280 1024") ;;
  unequal) screen_size=2944x1080 monitors=("0 0 1024 768" "1024 0 1920 1080") ;;
  *) echo "unknown layout $layout" >&2; exit 2 ;;
esac
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/walk.sh"
start_session
log=$session_dir/said
# The first monitor takes the X screen's one output, and with it the primary's place.
names=(first second)
for i in 0 1; do
  read -r mx my mw mh <<<"${monitors[$i]}"
  xrandr --setmonitor "${names[$i]}" "$mw/$((mw / 4))x$mh/$((mh / 4))+$mx+$my" "$([ "$i" = 0 ] && echo screen || echo none)" >/dev/null
done
xrandr --output screen --primary
[ "$(xrandr --listmonitors | head -n1)" = "Monitors: 2" ] || fail "xrandr made no two monitors: $(xrandr --listmonitors)"

# What the book says at each setting: on the 1024 × 768 primary the splash fits up to 2,06.
declare -A said=(
  [QT_SCALE_FACTOR=3]="Tirelou met ses fenêtres à l'échelle 2,06 au lieu de 3, pour qu'elles tiennent sur l'écran."
  [QT_SCREEN_SCALE_FACTORS=4]="Tirelou met ses fenêtres à l'échelle 2,06 au lieu de 4, pour qu'elles tiennent sur l'écran."
  # The primary monitor named, as xrandr names it.
  [QT_SCREEN_SCALE_FACTORS=first=3]="Tirelou met ses fenêtres à l'échelle 2,06 au lieu de 3, pour qu'elles tiennent sur l'écran."
)
[ "$layout" = unequal ] || said=()

# The window, frame included, wholly on one monitor: prints which.
on_one_monitor() {
  local left top right bottom i mx my mw mh
  # The frame's extents come once the window manager has framed the window.
  sleep 0.2
  read -r left top right bottom < <(outer_edges "$1")
  for i in 0 1; do
    read -r mx my mw mh <<<"${monitors[$i]}"
    if [ "$left" -ge "$mx" ] && [ "$top" -ge "$my" ] && [ "$right" -le $((mx + mw)) ] && [ "$bottom" -le $((my + mh)) ]; then
      echo "${names[$i]}"
      return 0
    fi
  done
  fail "$2 spans $left,$top-$right,$bottom, on no one monitor of ${monitors[*]/%/;}"
}
client_place() { local x y; read -r x y _ < <(client_geometry "$1"); echo "$x $y"; }

env "$setting" "$program" >"$log" 2>&1 &
pid=$!
session_pids+=("$pid")
splash=$(wait_window tirelou --class)
[ -n "$splash" ] || fail "no splash"
read -r x y w h < <(client_geometry "$splash")
# The scale the windows came at, from the splash's 498 pixels at 1.
scale=$(awk -v w="$w" 'BEGIN { print w / 498 }')
read -r mx my mw mh <<<"${monitors[0]}"
# Centred on the primary to the logical pixel.
off_x=$((2 * (x - mx) + w - mw)) off_y=$((2 * (y - my) + h - mh))
awk -v a="${off_x#-}" -v b="${off_y#-}" -v s="$scale" 'BEGIN { exit !(a <= 2 * s && b <= 2 * s) }' ||
  fail "the splash ${w}x$h at $x,$y is not centred on the $mw x $mh primary monitor at $mx,$my"
echo "ok: $setting: the splash ${w}x$h centred on the primary monitor (scale $scale)"

# A control's centre at the scale the windows came at.
click_scaled() {
  local window control cx cy
  read -r window control _ <<<"$2"
  read -r cx cy <<<"$(place_of "$window" "$control")"
  click_at "$1" "$(awk -v c="$cx" -v s="$scale" 'BEGIN { printf "%d", c * s + 0.5 }')" \
    "$(awk -v c="$cy" -v s="$scale" 'BEGIN { printf "%d", c * s + 0.5 }')"
}

# On two equal monitors the user moves pages across: to the second monitor, within it,
# back to the first, and past the second's right edge.
declare -A moves=()
if [ "$layout" = equal ]; then
  # Past the right edge with its next-page button still on the screen.
  read -r bx _ <<<"$(place_of frmSX Command7)"
  moves=([frmAF]="1600 300" [frmGL]="2149 200" [frmMR]="100 150" [frmSX]="$((2560 - bx - 30)) 300")
fi
mapfile -t openings < <(walk_openings)
page=$splash
for step in "${openings[@]}"; do
  read -r window _ opens <<<"$step"
  if [ "$window" != frmSplash ]; then
    [ -z "${moves[$window]:-}" ] || xdotool windowmove --sync "$page" ${moves[$window]}
    read -r _ _ left_right _ < <(outer_edges "$page")
    left_at=$(client_place "$page")
  fi
  click_scaled "$page" "$step"
  next=$(find_window "$opens")
  [ -n "$next" ] || fail "no window titled $(window_title "$opens")"
  name=$(window_title "$opens")
  monitor=$(on_one_monitor "$next" "$name")
  if [ "$window" != frmSplash ] && [ "$opens" != frmBye ]; then
    if [ "$left_right" -le "${screen_size%x*}" ]; then
      [ "$(client_place "$next")" = "$left_at" ] ||
        fail "$name opened at $(client_place "$next"), the page before it was at $left_at"
      echo "ok: $name opens where the page before it was, $left_at, on the $monitor monitor"
    else
      # The page before it crossed the desktop's right edge: this one against that edge.
      read -r _ _ right _ < <(outer_edges "$next")
      # To the logical pixel.
      awk -v r="$right" -v e="${screen_size%x*}" -v s="$scale" 'BEGIN { exit !(r <= e && r > e - s) }' ||
        fail "$name, after a page past the right edge, ends at $right"
      echo "ok: $name against the $monitor monitor's right edge, after a page past it"
    fi
  else
    echo "ok: $name wholly on the $monitor monitor"
  fi
  page=$next
done
click_scaled "$page" "${walk_steps[-1]}"
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "Quitter: exit status $exit_status"
[ "$(cat "$log")" = "${said[$setting]:-}" ] || fail "it said '$(cat "$log")', expected '${said[$setting]:-}'"
echo "ok: walked to Quitter on $layout monitors with $setting${said[$setting]:+, \"${said[$setting]}\"}"
