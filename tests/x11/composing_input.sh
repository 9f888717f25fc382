#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a real X server with a composing input method (ibus, the m17n engine latn-post,
# which holds each letter back until the next key says whether an accent follows): a
# letter typed in the author box of the splash ends the program as a plain key does,
# as soon as the composition starts, and the author's name is never replaced by it.
# Usage: composing_input.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
start_session

# The session's own bus (ibus talks to its clients over one of its own, but finds
# its engines and is found through the session bus's environment), ibus's files in
# the session's folder, and no configuration service: the engine is chosen below.
export XDG_CONFIG_HOME=$session_dir/config XDG_CACHE_HOME=$session_dir/cache GSETTINGS_BACKEND=memory
export DBUS_SESSION_BUS_ADDRESS=unix:path=$session_dir/bus
dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$session_dir/dbus.log" 2>&1 &
session_pids+=($!)
for _ in $(seq 100); do [ -S "$session_dir/bus" ] && break; sleep 0.05; done
export IBUS_ADDRESS=unix:path=$session_dir/ibus
ibus-daemon --single --panel=disable --emoji-extension=disable --cache=none --address="$IBUS_ADDRESS" \
  >"$session_dir/ibus.log" 2>&1 &
session_pids+=($!)
engine=
for _ in $(seq 200); do
  # It answers 1 while no input context has the focus, the engine set all the same.
  ibus engine m17n:t:latn-post >/dev/null 2>&1 || true
  engine=$(ibus engine 2>/dev/null) || engine=
  [ "$engine" = m17n:t:latn-post ] && break
  sleep 0.05
done
[ "$engine" = m17n:t:latn-post ] || fail "ibus did not take the latn-post engine: $(cat "$session_dir/ibus.log")"
export QT_IM_MODULE=ibus LANG=fr_FR.UTF-8
unset LC_ALL

# How the author box is reached: "tab" (the focus moves from the button to the box) or "click".
for reach in tab click; do
  "$program" >"$session_dir/out" 2>&1 &
  pid=$!
  session_pids+=("$pid")
  splash=$(wait_window tirelou --class)
  wait_focus "$splash" || fail "the splash does not take the keyboard focus: $(cat "$session_dir/out")"
  if [ "$reach" = tab ]; then xdotool key Tab; else click_at "$splash" $frmSplash_Text1; fi
  sleep 0.3
  xdotool type a
  wait_exit "$pid"
  [ "$exit_status" = 0 ] || fail "a composed letter after reaching the box by $reach: exit status $exit_status, $(cat "$session_dir/out")"
  echo "ok: a composed letter in the author box (reached by $reach) ends the program"
done
