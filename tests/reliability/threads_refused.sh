#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Threads the system refuses to create, as it does short of memory: the book makes
# three (the X event reader, the toolkit's one drawing thread, the accessibility
# bus's), all while it starts, and walks the whole book with them; refused any of
# them, it ends at once with status 1 and one French sentence, never waiting for
# work a thread that never started would have done.
# Usage: threads_refused.sh path/to/tirelou path/to/libthread_limit.so
set -euo pipefail
program=$1 limiter=$2
here=$(dirname "$0")
source "$here/../x11/desktop_session.sh"
source "$here/../x11/book_walk.sh"
start_session
log=$session_dir/said
# A sanitized book has its runtime's library first unless told otherwise.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

failed=0
for allowed in 0 1 2 3; do
  LD_PRELOAD=$limiter TIRELOU_THREADS_ALLOWED=$allowed "$program" >"$log" 2>&1 &
  pid=$!
  session_pids+=("$pid")
  problem=
  if [ "$allowed" -ge 3 ]; then
    expected="the whole walk"
    stopped=$(walk_book) || problem="the walk stopped: $stopped"
    wait_exit "$pid" 10
    [ "$exit_status" = 0 ] || problem+=" the run ended with $exit_status"
  else
    expected="Tirelou doit s'arrêter : la mémoire manque."
    wait_exit "$pid" 10
    [ "$exit_status" = 1 ] && [ "$(cat "$log")" = "$expected" ] || problem="status $exit_status, expected 1 and '$expected'"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: $allowed threads allowed: $problem; it said: $(cat "$log")" >&2
    failed=1
  else
    echo "ok: $allowed threads allowed: $expected"
  fi
  wait_book_gone
done
exit "$failed"
