#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under an address-space limit (ulimit -v), from the least with which the loader
# gets the book's libraries in up to more than it needs, every run either walks the
# whole book or ends at once with status 1 and one French sentence: never a hang,
# never a signal. A walk says nothing. Under 300 MiB, threads with heaps of their own
# would leave no room for the X server's shared images. Usage: memory_limits.sh path/to/tirelou
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../support/desktop_session.sh"
source "$here/../support/book_walk.sh"
start_session
log=$session_dir/said

# The limit in MiB, and what the book says under it ("walks" for the whole walk).
refused="Tirelou ne peut pas démarrer : sa mémoire est limitée à %s Mo (ulimit -v), il lui en faut 160."
cases=("80|$refused" "100|$refused" "120|$refused" "140|$refused" "159|$refused" "160|walks" "200|walks" "300|walks")
for case in "${cases[@]}"; do
  mib=${case%%|*} expected=${case#*|}
  ( ulimit -v $((mib * 1024)) && exec "$program" ) >"$log" 2>&1 &
  pid=$!
  session_pids+=("$pid")
  # shellcheck disable=SC2059 # the sentence is the format
  [ "$expected" = walks ] && expected="the whole walk" || expected=$(printf "$expected" "$mib")
  expect_outcome "under $mib MiB" "$expected" "$log"
  if [ "$expected" = "the whole walk" ] && [ -s "$log" ]; then
    echo "FAIL: under $mib MiB the walk went with words said: $(head -c 300 "$log")" >&2
    failed=1
  fi
done
exit "$failed"
