#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Threads the system refuses to create. The book makes
# all its threads while it starts, none while it draws: allowed as many as it has
# with the splash up, it walks the whole book; refused one of them, it ends at once
# with status 1 and one French sentence, never waiting for work a thread that never
# started would have done. Usage: threads_refused.sh path/to/tirelou path/to/libthread_limit.so
set -euo pipefail
program=$1 limiter=$2
here=$(dirname "$0")
source "$here/../support/desktop_session.sh"
source "$here/../support/book_walk.sh"
start_session
log=$session_dir/said
# A sanitized book has its runtime's library first unless told otherwise.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

threads_of() { ls "/proc/$1/task" | wc -l; }
refused="Tirelou doit s'arrêter : le système lui refuse un fil d'exécution de plus (ulimit -u)."

# With threads unlimited: as many once the splash is up as at the end of the walk.
LD_PRELOAD=$limiter TIRELOU_THREADS_ALLOWED=1000 "$program" >"$log" 2>&1 &
pid=$!
session_pids+=("$pid")
[ -n "$(wait_window tirelou --class)" ] || fail "no splash"
sleep 0.5 # what the start hands over to other threads is done by now
at_start=$(($(threads_of "$pid") - 1)) # the main thread is not created
# Clicked through to Au Revoir!, the walk's last window, before Quitter ends it.
walk_book >/dev/null & walker=$!
bye=$(find_window frmBye)
[ -n "$bye" ] || fail "no window titled $(window_title frmBye)"
at_end=$(($(threads_of "$pid") - 1))
wait "$walker" || fail "the walk stopped"
wait_exit "$pid"
[ "$exit_status" = 0 ] || fail "the walk with threads unlimited ended with $exit_status"
[ "$at_end" = "$at_start" ] || fail "the book made $at_start threads to start and $at_end by the end of the walk"
echo "ok: $at_start threads made while starting, none after"
wait_book_gone

for allowed in $at_start $((at_start - 1)) 0; do
  [ "$allowed" -ge 0 ] || continue
  LD_PRELOAD=$limiter TIRELOU_THREADS_ALLOWED=$allowed "$program" >"$log" 2>&1 &
  pid=$!
  session_pids+=("$pid")
  [ "$allowed" = "$at_start" ] && expected="the whole walk" || expected=$refused
  expect_outcome "$allowed threads allowed" "$expected" "$log"
done

# The system's own limit on a user's threads (ulimit -u), which holds every user but
# root: run as root, the book runs as nobody, with a runtime folder of its own.
# nobody may not reach the build (a clone in root's home, 0700): it runs a copy.
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  own_runtime=$(mktemp -d) own_copy=$(mktemp -d)
  trap 'stop_session; rm -rf "$own_runtime" "$own_copy"' EXIT
  chown nobody "$own_runtime"
  chmod 755 "$own_copy"
  cp "$program" "$own_copy/"
  as_user_program=$own_copy/$(basename "$program")
else
  as_user=() own_runtime=$XDG_RUNTIME_DIR as_user_program=$program
fi
for allowed in 1 2; do
  env -i DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$own_runtime" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} \
    "${as_user[@]}" bash -c "ulimit -u $allowed && exec \"\$0\"" "$as_user_program" >"$log" 2>&1 &
  pid=$!
  session_pids+=("$pid")
  expect_outcome "ulimit -u $allowed" "$refused" "$log"
done
exit "$failed"
