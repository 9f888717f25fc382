#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager the first page opens with its client area at its
# stored place, and each next window opens where the user left the one before:
# a moved page is followed by the next, and the farewell window keeps its own
# place relative to the page, moved as far. Usage: pages_follow.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/walk.sh"
start_session

"$program" >/dev/null 2>&1 &
pid=$!
session_pids+=("$pid")
# The walk's next-page steps, from the splash's button to the last page's.
mapfile -t openings < <(walk_openings)
read -r _ _ first <<<"${openings[0]}"
click_step "$(find_window frmSplash)" "${openings[0]}"

client_place() { read -r x y _ < <(client_geometry "$1"); echo "$x $y"; }

title=$(window_title "$first")
page=$(find_window "$first")
[ -n "$page" ] || fail "no window titled $title"
[ "$(client_place "$page")" = "$(stored_place "$first")" ] ||
  fail "$title's client area is at $(client_place "$page"), not $(stored_place "$first")"
echo "ok: $title's client area at its stored place $(stored_place "$first")"

# Where the user moves each page first, if at all; the last page is moved before the farewell opens.
declare -A moves=([frmAF]="100 150" [frmMR]="400 40" [frmYZ]="60 500")
for step in "${openings[@]:1}"; do
  read -r window _ opens <<<"$step"
  name=$(window_title "$opens")
  [ -z "${moves[$window]:-}" ] || xdotool windowmove --sync "$page" ${moves[$window]}
  left_at=$(client_place "$page")
  click_step "$page" "$step"
  next=$(find_window "$opens")
  [ -n "$next" ] || fail "no window titled $name"
  if [ "$opens" = frmBye ]; then
    # The farewell keeps its own place relative to the pages', moved as far as the page was.
    read -r x y <<<"$left_at"
    read -r fx fy <<<"$(stored_place frmBye)"
    read -r px py <<<"$(stored_place "$window")"
    [ "$(client_place "$next")" = "$((x + fx - px)) $((y + fy - py))" ] ||
      fail "$name opened at $(client_place "$next"), $(window_title "$window") was at $left_at"
    echo "ok: $name opens $((fx - px)) × $((fy - py)) from where $(window_title "$window") was"
  else
    [ "$(client_place "$next")" = "$left_at" ] || fail "$name opened at $(client_place "$next"), the page before it was at $left_at"
    echo "ok: $name opens where the page before it was, $left_at"
  fi
  page=$next
done

click_step "$page" "${walk_steps[-1]}"
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "Quitter: exit status $exit_status"
