#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager the first page opens with its client area at its
# stored place, and each next window opens where the user left the one before:
# a moved page is followed by the next, and the farewell window keeps its own
# place relative to the page, moved as far. Usage: pages_follow.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
start_session

"$program" >/dev/null 2>&1 &
pid=$!
session_pids+=("$pid")
splash=$(wait_window tirelou --class)
click_at "$splash" $frmSplash_cmdEntrer

client_place() { read -r x y _ < <(client_geometry "$1"); echo "$x $y"; }

page=$(wait_window '^A-F$')
[ -n "$page" ] || fail "no window titled A-F"
# The pages' stored client place, 3840 × 3120 twips, is 256 × 208 pixels.
[ "$(client_place "$page")" = "256 208" ] || fail "A-F's client area is at $(client_place "$page"), not 256 208"
echo "ok: A-F's client area at its stored place 256 208"

# Each step: where the user moves the page first ("-" for not at all), its next-page
# button, and the next window's title.
steps=("100 150 $frmAF_cmdProchaine ^G-L$" "- - $frmGL_cmdProchaine ^M-R$" "400 40 $frmMR_Command7 ^S-X$"
       "- - $frmSX_Command7 ^Y-Z$")
for step in "${steps[@]}"; do
  read -r mx my bx by title <<<"$step"
  name=${title//[\^$]/}
  [ "$mx" = - ] || xdotool windowmove --sync "$page" "$mx" "$my"
  left_at=$(client_place "$page")
  click_at "$page" "$bx" "$by"
  next=$(wait_window "$title")
  [ -n "$next" ] || fail "no window titled $name"
  [ "$(client_place "$next")" = "$left_at" ] || fail "$name opened at $(client_place "$next"), the page before it was at $left_at"
  echo "ok: $name opens where the page before it was, $left_at"
  page=$next
done

# The farewell window's stored place, 4275 × 3345 twips, is 285 × 223 pixels: 29 × 15
# from the pages'. Y-Z moved to 60 × 500 leaves it at 89 × 515.
xdotool windowmove --sync "$page" 60 500
read -r x y < <(client_place "$page")
click_at "$page" $frmYZ_Command3
bye=$(wait_window '^Au Revoir!$')
[ -n "$bye" ] || fail "no window titled Au Revoir!"
[ "$(client_place "$bye")" = "$((x + 29)) $((y + 15))" ] ||
  fail "Au Revoir! opened at $(client_place "$bye"), Y-Z was at $x $y"
echo "ok: Au Revoir! opens 29 × 15 from where Y-Z was"

click_at "$bye" $frmBye_cmdQuitter
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "Quitter: exit status $exit_status"
