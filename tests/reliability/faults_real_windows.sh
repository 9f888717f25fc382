#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Faults in the real process on a real X server: faulty_tirelou is started with
# one call made to fail, the book is driven with the mouse and keyboard up to that
# call, and the process must print the report, end with status 1 on its own, and
# make no call after the failing one. Usage: faults_real_windows.sh path/to/faulty_tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/walk.sh"
start_session

# Each error's description, as its report shows it.
declare -A descriptions
while read -r code description; do descriptions[$code]=$description; done \
  < <(grep -v '^#' "$(dirname "$0")/../support/errors.txt")

# What the user does up to the failing call, then the call and the code it fails with:
# the table the in-process fault test reads too.
mapfile -t cases < <(grep -v '^#' "$(dirname "$0")/../support/fault_cases.txt")
[ ${#cases[@]} -gt 0 ] || fail "no fault cases in $(dirname "$0")/../support/fault_cases.txt"

# The table's user actions on the real windows: "click <window> <control>" at the place
# control_places gives, "key <window> <character>" once the window has the focus.
perform() {
  local verb window argument target
  read -r verb window argument <<<"$1"
  target=$(find_window "$window")
  [ -n "$target" ] || fail "the fault table's window $window is not on the screen"
  case $verb in
    click)
      click_step "$target" "$window $argument" ;;
    key)
      wait_focus "$target" || fail "$window does not take the keyboard focus"
      xdotool key "$argument" ;;
    *) fail "not a user action of this script: $1" ;;
  esac
}

# Every step of the table is one this script can do, before the first program starts.
for entry in "${cases[@]}"; do
  IFS='|' read -r actions _ <<<"$entry"
  IFS=';' read -ra steps <<<"$actions"
  for action in "${steps[@]}"; do
    read -r verb window argument <<<"${action# }"
    case $verb in click|key) [ -n "$window" ] && [ -n "$argument" ] ;; *) false ;; esac ||
      fail "not a user action of this script (click or key, its window named): $action"
  done
done

out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"; stop_session' EXIT
for entry in "${cases[@]}"; do
  IFS='|' read -r actions call code <<<"$entry"
  "$program" "$call" "$code" >"$out" 2>"$err" &
  pid=$!
  session_pids+=("$pid")
  IFS=';' read -ra steps <<<"$actions"
  for action in "${steps[@]}"; do perform "${action# }"; done
  wait_exit "$pid"
  [ "$exit_status" = 1 ] || fail "$call: exit status $exit_status, expected 1; stderr: $(cat "$err")"
  grep -qF "Erreur d'exécution '$code'" "$err" || fail "$call: no report of error $code; stderr: $(cat "$err")"
  [ -n "${descriptions[$code]:-}" ] || fail "$call: tests/support/errors.txt has no error $code"
  grep -qF "${descriptions[$code]}" "$err" || fail "$call: the report lacks \"${descriptions[$code]}\""
  [ "$(tail -n1 "$out")" = "$call" ] || fail "$call: calls after the failing one: $(sed -n "/^$call\$/,\$p" "$out" | tail -n +2 | tr '\n' ';')"
  echo "ok: ${actions:-start-up} → $call fails with $code: reported, status 1, nothing after"
done
