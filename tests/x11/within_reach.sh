#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a small or scaled screen every window opens wholly on the screen when it fits
# there, the splash centred, and the whole book can be walked with the mouse; a page
# moved partly off the screen is followed by one as far moved as the screen allows.
# Usage: within_reach.sh path/to/tirelou WIDTHxHEIGHT SCALE (a whole number)
set -euo pipefail
program=$1 screen_size=$2 walk_scale=$3
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/walk.sh"
start_session
read -r screen_width screen_height <<<"${screen_size/x/ }"

# The window, frame included, within the screen along each direction where it fits.
check_within() {
  local left top right bottom
  # The frame's extents come once the window manager has framed the window.
  sleep 0.2
  read -r left top right bottom < <(outer_edges "$1")
  if [ $((right - left)) -le "$screen_width" ]; then
    [ "$left" -ge 0 ] && [ "$right" -le "$screen_width" ] || fail "$2 spans x $left to $right on a $screen_size screen"
  fi
  if [ $((bottom - top)) -le "$screen_height" ]; then
    [ "$top" -ge 0 ] && [ "$bottom" -le "$screen_height" ] || fail "$2 spans y $top to $bottom on a $screen_size screen"
  fi
  echo "ok: $2 within reach at $left,$top-$right,$bottom"
}

QT_SCALE_FACTOR=$walk_scale "$program" >/dev/null 2>&1 &
pid=$!
session_pids+=("$pid")
splash=$(wait_window tirelou --class)
[ -n "$splash" ] || fail "no splash"
read -r x y w h < <(client_geometry "$splash")
# Centred to the logical pixel, where it fits.
centred() { local off=$(($1 * 2 + $2 - $3)); [ "$2" -gt "$3" ] || [ "${off#-}" -le "$walk_scale" ]; }
centred "$x" "$w" "$screen_width" && centred "$y" "$h" "$screen_height" ||
  fail "the splash ${w}x$h at $x,$y is not centred on the $screen_size screen"
echo "ok: the splash centred"

# The walk's next-page steps; the user moves G-L partly off the screen.
mapfile -t openings < <(walk_openings)
for step in "${openings[@]}"; do
  read -r window button opens <<<"$step"
  title=$(window_title "$window")
  page=$(find_window "$window")
  [ -n "$page" ] || fail "no window titled $title"
  [ "$window" = frmSplash ] || check_within "$page" "$title"
  [ -z "${followed:-}" ] || {
    read -r left top right bottom < <(outer_edges "$page")
    # Against the right edge to the logical pixel, at the height it was moved to.
    [ $((screen_width - right)) -ge 0 ] && [ $((screen_width - right)) -le $((walk_scale - 1)) ] &&
      [ "$top" = "$moved_top" ] ||
      fail "$title, after a page moved off the right edge with its top at $moved_top, spans $left,$top-$right,$bottom"
    echo "ok: $title as far moved as the screen allows"
    followed=
  }
  if [ "$window" = frmGL ]; then
    # Partly off the right edge, its next-page button still on the screen.
    read -r bx _ <<<"$(place_of "$window" "$button")"
    xdotool windowmove --sync "$page" $((screen_width - (bx + 30) * walk_scale)) 40
    read -r _ moved_top _ _ < <(outer_edges "$page")
    followed=yes
  fi
  click_step "$page" "$step"
done
bye=$(find_window "$opens")
title=$(window_title "$opens")
[ -n "$bye" ] || fail "no window titled $title"
check_within "$bye" "$title"
click_step "$bye" "${walk_steps[-1]}"
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "Quitter: exit status $exit_status"
echo "ok: walked to Quitter on a $screen_size screen at scale $walk_scale"
