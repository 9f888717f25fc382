#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under valgrind memcheck on Xvfb with openbox: the whole walk
# with the mouse, a letter on each page, then Quitter. Passes when the run ends with
# status 0 and memcheck found no error and no definite leak outside its suppressions.
# Usage: memcheck_real_windows.sh path/to/tirelou path/to/valgrind.supp...
set -euo pipefail
program=$1
shift
suppressions=("${@/#/--suppressions=}")
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/book_walk.sh"
start_session

log=$(mktemp)
# Whatever ends the run, a failure shows what memcheck and the program said.
trap 'status=$?; [ "$status" = 0 ] || { echo "--- valgrind log:" >&2; tail -n 60 "$log" >&2; }; rm -f "$log"; stop_session' EXIT
# Under memcheck the program runs some fifty times slower: every wait is longer.
window_wait=120
valgrind --error-exitcode=99 --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --num-callers=40 "${suppressions[@]}" "$program" >"$log" 2>&1 &
pid=$!
session_pids+=("$pid")

stopped=$(walk_book) || fail "under memcheck the walk stopped: $stopped"
wait_exit "$pid" 120
grep -E "ERROR SUMMARY|definitely lost" "$log" || true
[ "$exit_status" = 0 ] || fail "under memcheck the walk ended with status $exit_status"
echo "ok: the whole walk under memcheck, no error, no definite leak"
