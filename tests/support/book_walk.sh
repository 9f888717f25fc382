# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after desktop_session.sh: the whole book walked with the mouse, as the
# real-window tests share it.

# The walk from the splash to Quitter, a letter pressed on each page. Prints where it
# stopped ("no window titled M-R") and fails when a window does not come. With
# $walk_scale (a whole number) the windows are that many device pixels to the pixel.
walk_book() {
  local window
  window=$(wait_window tirelou --class)
  [ -n "$window" ] || { echo "no splash"; return 1; }
  click_scaled "$window" $frmSplash_cmdEntrer
  # A page's title, a letter on it and its next-page button, in client pixels.
  local steps=("A-F $frmAF_cmdA $frmAF_cmdProchaine" "G-L $frmGL_cmdH $frmGL_cmdProchaine"
               "M-R $frmMR_Command1 $frmMR_Command7" "S-X $frmSX_cmdU $frmSX_Command7" "Y-Z $frmYZ_cmdZ $frmYZ_Command3")
  local step title lx ly nx ny
  for step in "${steps[@]}"; do
    read -r title lx ly nx ny <<<"$step"
    window=$(wait_window "^$title\$")
    [ -n "$window" ] || { echo "no window titled $title"; return 1; }
    click_scaled "$window" "$lx" "$ly"
    click_scaled "$window" "$nx" "$ny"
  done
  window=$(wait_window '^Au Revoir!$')
  [ -n "$window" ] || { echo "no window titled Au Revoir!"; return 1; }
  click_scaled "$window" $frmBye_cmdQuitter
}

click_scaled() { click_at "$1" $(($2 * ${walk_scale:-1})) $(($3 * ${walk_scale:-1})); }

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
