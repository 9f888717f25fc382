# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after desktop_session.sh: the whole book walked with the mouse, as the
# real-window tests share it.

source "$(dirname "${BASH_SOURCE[0]}")/walk.sh"

# The whole walk of walk.txt, from the splash to Quitter. Prints where it stopped ("M-R
# did not come") and fails when a window does not come. With $walk_scale (a whole number)
# the windows are that many device pixels to the pixel.
walk_book() {
  local step window target
  for step in "${walk_steps[@]}"; do
    read -r window _ <<<"$step"
    target=$(find_window "$window")
    [ -n "$target" ] || { echo "$(window_title "$window") did not come"; return 1; }
    click_step "$target" "$step"
  done
}

# Waits up to five seconds for the book's windows to be gone, so that the next run's
# windows are not taken for those of one that has just ended.
wait_book_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --class tirelou >/dev/null 2>&1 || return 0
    sleep 0.05
  done
}

# expect_outcome WHAT EXPECTED LOG: the run just started (its id in $pid) walks the whole
# book when EXPECTED is "the whole walk", or else ends within ten seconds with status 1,
# having said EXPECTED and nothing more (its output in LOG). Says ok, or FAIL and sets
# failed=1, so that a script tries every case before it fails.
failed=0
expect_outcome() {
  local what=$1 expected=$2 log=$3 problem= stopped
  if [ "$expected" = "the whole walk" ]; then
    stopped=$(walk_book) || problem="the walk stopped: $stopped"
    wait_exit "$pid" 10
    [ "$exit_status" = 0 ] || problem+=" the run ended with $exit_status"
  else
    wait_exit "$pid" 10
    [ "$exit_status" = 1 ] && [ "$(cat "$log")" = "$expected" ] || problem="status $exit_status, expected 1 and '$expected'"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: $what: $problem; it said: $(cat "$log")" >&2
    failed=1
  else
    echo "ok: $what: $expected"
  fi
  wait_book_gone
}
