#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The book starts no process that outlives it: without a session bus it launches
# none (libdbus would run dbus-launch and a dbus-daemon), and with the desktop's bus
# (named by DBUS_SESSION_BUS_ADDRESS, or the user's at $XDG_RUNTIME_DIR/bus) it talks
# to that bus and leaves nothing behind either. Every process the program starts
# inherits a mark in its environment, found afterwards in /proc.
# Usage: no_processes_left.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
start_session

# The processes that carry the mark, separated by commas.
marked() {
  grep -l -s -z -x "TIRELOU_TEST_MARK=$1" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 | paste -sd, || true
}

# Whether the process is one of the bus's clients.
on_bus() {
  local name
  for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                  org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | grep -qw "uint32 $1" && return 0
  done
  return 1
}

# Starts a private bus at the given socket path; prints its pid.
start_bus() {
  dbus-daemon --session --nofork --address="unix:path=$1" >/dev/null 2>&1 &
  echo $!
  for _ in $(seq 200); do [ -S "$1" ] && return; sleep 0.05; done
}

# Runs the program with a mark of its own, ends it with a key on the splash, and
# fails if a marked process remains. $1: the case's name; $2: "bus" if a bus is there.
run_case() {
  local mark=$RANDOM$RANDOM
  TIRELOU_TEST_MARK=$mark "$program" >/dev/null 2>&1 &
  pid=$!
  session_pids+=("$pid")
  splash=$(wait_window tirelou --class)
  [ -n "$splash" ] || fail "$1: no splash"
  if [ "$2" = bus ]; then
    connected=
    for _ in $(seq 100); do on_bus "$pid" && { connected=yes; break; }; sleep 0.05; done
    [ -n "$connected" ] || fail "$1: the program never connected to the session bus"
  fi
  wait_focus "$splash" || fail "$1: the splash does not take the keyboard focus"
  xdotool key a
  wait_exit "$pid"
  [ "$exit_status" = 0 ] || fail "$1: exit status $exit_status"
  left=$(marked "$mark")
  if [ -n "$left" ]; then
    local what
    what=$(ps -o pid=,args= -p "$left" | tr '\n' ';')
    kill ${left//,/ } 2>/dev/null || true # what the program started, so that it does not outlive the test
    fail "$1: left running: $what"
  fi
  echo "ok: $1: nothing left behind"
}

unset DBUS_SESSION_BUS_ADDRESS
run_case "no session bus" none

bus=$(start_bus "$XDG_RUNTIME_DIR/bus")
session_pids+=("$bus")
run_case "the user's bus at \$XDG_RUNTIME_DIR/bus" bus
kill "$bus"; wait "$bus" 2>/dev/null || true
rm -f "$XDG_RUNTIME_DIR/bus"

bus=$(start_bus "$XDG_RUNTIME_DIR/session-bus")
session_pids+=("$bus")
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/session-bus
run_case "a bus named by DBUS_SESSION_BUS_ADDRESS" bus
