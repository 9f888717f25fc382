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

# The least address space with which the whole walk runs, every picture drawn and
# nothing said, as measured on each release (docs/reliability.md), in MiB.
if [ "$(printf '%s\n' 6.8 "${TIRELOU_QT_VERSION:?the Qt version}" | sort -V | head -n1)" = 6.8 ]; then least=104; else least=115; fi
# The limit in KiB, and what the book says under it ("walks" for the whole walk).
refused="Tirelou ne peut pas démarrer : sa mémoire est limitée à %s Mo (ulimit -v), il lui en faut $least."
cases=("81920|$refused" "102400|$refused" "$((least * 1024 - 1))|$refused" "$((least * 1024))|walks" "150000|walks"
       "163840|walks" "204800|walks" "307200|walks")
for case in "${cases[@]}"; do
  kib=${case%%|*} expected=${case#*|}
  ( ulimit -v "$kib" && exec "$program" ) >"$log" 2>&1 &
  pid=$!
  session_pids+=("$pid")
  # shellcheck disable=SC2059 # the sentence is the format
  [ "$expected" = walks ] && expected="the whole walk" || expected=$(printf "$expected" $((kib / 1024)))
  expect_outcome "under $kib KiB" "$expected" "$log"
  if [ "$expected" = "the whole walk" ] && [ -s "$log" ]; then
    echo "FAIL: under $kib KiB the walk went with words said: $(head -c 300 "$log")" >&2
    failed=1
  fi
done
exit "$failed"
