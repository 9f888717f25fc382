#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A leak of the toolkit's own that the suites suppress is still there: Qt alone, on
# Xvfb in a session whose bus nothing answers, loses the block named, under memcheck
# (release tree) or LeakSanitizer (sanitized tree), with no suppression. Once this
# fails, the Qt at hand has mended it: the suppression goes for that version.
# A probe mode, and memcheck's "reachable" for a block still held by a thread that
# the program's end overtakes, may follow.
# Usage: toolkit_leak.sh path/to/qt_start_probe FUNCTION [valgrind [MODE [definite|reachable]]]
set -euo pipefail
probe=$1 function=$2 valgrind=${3:-} mode=${4:-} kind=${5:-definite}
source "$(dirname "$0")/../support/desktop_session.sh"
start_session
log=$session_dir/leaks
if [ -n "$valgrind" ]; then
  "$valgrind" --leak-check=full --show-leak-kinds=$kind --num-callers=40 "$probe" $mode >"$log" 2>&1 || true
  [ "$kind" = reachable ] && heading="still reachable in loss record" || heading="definitely lost in loss record"
  report=$(awk -v heading="$heading" 'index($0, heading) { on = 1 } on && /^==[0-9]+== $/ { on = 0 } on' "$log")
else
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1 LSAN_OPTIONS= "$probe" >"$log" 2>&1 || true
  report=$(awk '/^(Direct|Indirect) leak of/ { on = 1 } on && /^$/ { on = 0 } on' "$log")
fi
grep -qF "$function" <<<"$report" || { cat "$log" >&2; fail "Qt alone lost nothing in $function"; }
echo "ok: Qt alone still loses a block in $function"
