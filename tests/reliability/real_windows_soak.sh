#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on Xvfb with openbox, for `make soak`: ten seconds idle on the
# splash and on a page (clock ticks from /proc/<pid>/stat), then random clicks and
# typing all over each page (never on its next-page button, which is clicked last),
# with the resident size before and after. Ends with Quitter and status 0.
# Usage: real_windows_soak.sh path/to/tirelou [clicks per page] [seed]
set -euo pipefail
program=$1 clicks=${2:-2000} seed=${3:-1}
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/walk.sh"
start_session
RANDOM=$seed

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
rss_kb() { awk '/^VmRSS:/{print $2}' "/proc/$pid/status"; }
idle() {
  local before
  sleep 1
  before=$(ticks)
  sleep 10
  echo "$1: $(($(ticks) - before)) clock ticks in 10 s idle, VmRSS $(rss_kb) kB"
}

"$program" >/dev/null 2>&1 &
pid=$!
session_pids+=("$pid")
mapfile -t openings < <(walk_openings)
splash=$(find_window frmSplash)
idle "the splash"
click_step "$splash" "${openings[0]}"
read -r _ _ first <<<"${openings[0]}"
find_window "$first" >/dev/null
idle "$(window_title "$first"), just opened"
start_rss=$(rss_kb)

sent=0
# Each page and its next-page button (x y width height, client pixels).
for step in "${openings[@]:1}"; do
  read -r window button opens <<<"$step"
  area=${window}_${button}_area
  read -r bx by bw bh <<<"${!area}"
  name=$(window_title "$window")
  page=$(find_window "$window")
  read -r _ _ w h < <(client_geometry "$page")
  arrival=$(rss_kb) before=$sent
  for ((batch = 0; batch < clicks / 20; ++batch)); do
    commands=()
    for ((i = 0; i < 20; ++i)); do
      x=$((RANDOM % w)) y=$((RANDOM % h))
      if ((x >= bx && x < bx + bw && y >= by && y < by + bh)); then continue; fi
      commands+=(mousemove --window "$page" "$x" "$y" click --delay 1 1)
      sent=$((sent + 1))
    done
    xdotool "${commands[@]}"
    xdotool type --delay 2 "mot$RANDOM"
    sent=$((sent + 1))
    kill -0 "$pid" || fail "the program ended during the random clicks on $name"
  done
  echo "$name: VmRSS $arrival kB on arrival, $(rss_kb) kB after $((sent - before)) clicks and words"
  click_step "$page" "$step"
done
bye=$(find_window "$opens")
sleep 1
echo "random input: $sent clicks and words over the five pages; VmRSS $start_rss kB before, $(rss_kb) kB after"
click_step "$bye" "${walk_steps[-1]}"
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "Quitter: exit status $exit_status"
echo "ok: Quitter ends the soaked run with status 0"
