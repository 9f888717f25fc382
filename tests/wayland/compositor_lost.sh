#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The book on Wayland itself, its compositor gone under the splash: status 1 and one
# French sentence, not the toolkit's English. Usage: compositor_lost.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/private_runtime.sh"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-lost QT_QPA_PLATFORM=wayland
unset DISPLAY DBUS_SESSION_BUS_ADDRESS
weston --backend=headless-backend.so --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" \
  --debug --idle-time=0 --no-config --log="$runtime/weston.log" &
compositor=$!
pids+=("$compositor")
for _ in $(seq 200); do [ -S "$runtime/$WAYLAND_DISPLAY" ] && break; sleep 0.05; done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$runtime/weston.log")"

"$program" >"$runtime/said" 2>&1 &
pid=$!
pids+=("$pid")
# The splash is up once the compositor has a top-level view of the book's process.
for _ in $(seq 200); do
  timeout 5 weston-debug scene-graph 2>/dev/null | grep -q "top-level window.*tirelou" && break
  sleep 0.05
done
kill "$compositor"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "the book still runs 5 s after its compositor went"
status=0
wait "$pid" || status=$?
[ "$status" = 1 ] || fail "the book ended with $status, expected 1; it said: $(cat "$runtime/said")"
expected="Tirelou doit s'arrêter : la connexion au compositeur Wayland est perdue."
[ "$(cat "$runtime/said")" = "$expected" ] || fail "it said '$(cat "$runtime/said")', expected '$expected'"
echo "ok: the compositor lost, the book says so in French and ends with status 1"
