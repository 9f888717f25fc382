#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The scale settings on a 1600 × 1200 screen, from every source Qt reads: QT_SCALE_FACTOR,
# QT_FONT_DPI, QT_SCREEN_SCALE_FACTORS, the Xft.dpi resource (as xrdb writes it) and a
# settings daemon's Xft/DPI. A value that is not a positive number is ignored; a scale
# too large is lowered until the largest window (the splash) fits the screen, one below
# 1 (a resolution under 96 dpi included) held at 1, each with one French line; ordinary
# values draw the splash at their scale, silently. A settings daemon that changes the
# resolution while the book runs leaves its windows as they are.
# Usage: scale_settings.sh path/to/tirelou
set -euo pipefail
program=$1
screen_size=1600x1200
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/book_walk.sh"
start_session
log=$session_dir/said
owner_script=$(dirname "$0")/xsettings_owner.py

ignored() { echo "Tirelou ignore $1, qui n'est pas un nombre ${2:-}positif."; }
lowered="Tirelou met ses fenêtres à l'échelle 3,21 au lieu de %s, pour qu'elles tiennent sur l'écran."
raised="Tirelou met ses fenêtres à l'échelle 1 au lieu de %s, pour que ses textes restent lisibles."
tab=$'\t'
# The settings (Xft.dpi:<tab>N a resource, Xft/DPI=N a settings daemon's, else the
# environment), what the book says (nothing for an ordinary value), the splash's size
# and, where given, A-F's, the whole book then walked.
cases=(
  "QT_SCALE_FACTOR=-1|$(ignored 'QT_SCALE_FACTOR="-1"')|498 289"
  "QT_SCALE_FACTOR=0|$(ignored 'QT_SCALE_FACTOR="0"')|498 289"
  "QT_SCALE_FACTOR=nan|$(ignored 'QT_SCALE_FACTOR="nan"')|498 289"
  "QT_SCALE_FACTOR=inf|$(ignored 'QT_SCALE_FACTOR="inf"')|498 289"
  "QT_FONT_DPI=abc|$(ignored 'QT_FONT_DPI="abc"' 'entier ')|498 289"
  "QT_SCREEN_SCALE_FACTORS=0|$(ignored 'QT_SCREEN_SCALE_FACTORS="0"')|498 289"
  "QT_SCALE_FACTOR=100|$(printf "$lowered" 100)|1600 929"
  "QT_SCALE_FACTOR=1e308|$(printf "$lowered" 1e+308)|1600 929"
  "QT_FONT_DPI=10000|$(printf "$lowered" 104)|1600 929"
  "QT_SCALE_FACTOR=0.5|$(printf "$raised" 0,5)|498 289"
  "QT_SCALE_FACTOR=1||498 289"
  "QT_SCALE_FACTOR=1.25||623 361"
  "QT_SCALE_FACTOR=1.5||747 434"
  "QT_SCALE_FACTOR=2||996 578"
  "QT_SCALE_FACTOR=3||1494 867"
  "QT_SCREEN_SCALE_FACTORS=3||1494 867"
  "QT_SCREEN_SCALE_FACTORS=4|$(printf "$lowered" 4)|1600 929"
  "QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2|$(printf "$lowered" 4)|1600 929"
  "Xft.dpi:${tab}192||996 578"
  "Xft.dpi:${tab}960|$(printf "$lowered" 10)|1600 929"
  "Xft.dpi: 960||498 289"
  # Qt's own ways of taking the resolution: rounded (120 dpi to 1), or not at all.
  "Xft.dpi:${tab}120||623 361"
  "Xft.dpi:${tab}120 QT_SCALE_FACTOR_ROUNDING_POLICY=Round||498 289"
  "Xft.dpi:${tab}192 QT_ENABLE_HIGHDPI_SCALING=0||498 289"
  # Below 96 dpi the scale holds at 1, whatever multiplies it.
  "Xft.dpi:${tab}72|$(printf "$raised" 0,75)|498 289|368 231"
  "Xft.dpi:${tab}48|$(printf "$raised" 0,5)|498 289"
  "QT_FONT_DPI=24|$(printf "$raised" 0,25)|498 289"
  "QT_FONT_DPI=1|$(printf "$raised" 0,0104)|498 289|368 231"
  "Xft.dpi:${tab}72 QT_SCALE_FACTOR=4||1494 867"
  # A settings daemon's resolution, over the resource's.
  "Xft/DPI=96||498 289"
  "Xft/DPI=192||996 578"
  "Xft/DPI=960|$(printf "$lowered" 10)|1600 929"
  "Xft/DPI=72|$(printf "$raised" 0,75)|498 289|368 231"
  "Xft.dpi:${tab}96 Xft/DPI=192||996 578"
  "Xft.dpi:${tab}192 Xft/DPI=96||498 289"
)

# A settings daemon publishing DPI until its input closes (stop_daemon).
daemon_pid=
start_daemon() {
  coproc daemon { exec /usr/bin/python3 "$owner_script" "$1"; }
  daemon_pid=$daemon_PID daemon_in=${daemon[1]}
  session_pids+=("$daemon_pid")
  local said
  read -r said <&"${daemon[0]}" && [ "$said" = ready ] || fail "the settings daemon did not start"
}
publish() {
  local said
  echo "$1" >&"${daemon[1]}"
  read -r said <&"${daemon[0]}" && [ "$said" = "published $1" ] || fail "the settings daemon did not publish $1"
}
stop_daemon() {
  exec {daemon_in}>&-
  wait_exit "$daemon_pid"
  daemon_pid=
}

splash_size() { local w h; read -r _ _ w h < <(client_geometry "$1"); echo "$w $h"; }
# From A-F on, the rest of the walk at scale 1.
walk_on() {
  local step window target
  for step in "${walk_steps[@]:1}"; do
    read -r window _ <<<"$step"
    target=$(window_wait=10 find_window "$window")
    [ -n "$target" ] || return 0
    click_step "$target" "$step"
  done
}

for case in "${cases[@]}"; do
  IFS='|' read -r settings line size page_size <<<"$case"
  environment=(X=1) resources=
  # "Xft.dpi: 960" is one resource, written with a space; the others, settings apart.
  if [[ $settings == "Xft.dpi: "* ]]; then words=(); resources="$settings"$'\n'; else IFS=' ' read -ra words <<<"$settings"; fi
  for word in "${words[@]}"; do
    case $word in
      Xft.dpi:*) resources+="$word"$'\n' ;;
      Xft/DPI=*) start_daemon "${word#Xft/DPI=}" ;;
      *) environment+=("$word") ;;
    esac
  done
  [ -z "$resources" ] || xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$resources"
  env "${environment[@]}" "$program" >"$log" 2>&1 &
  pid=$!
  session_pids+=("$pid")
  splash=$(window_wait=10 wait_window tirelou --class)
  seen=none
  if [ -n "$splash" ]; then
    seen=$(splash_size "$splash")
    if [ -n "$page_size" ]; then
      click_step "$splash" "${walk_steps[0]}"
      page=$(window_wait=10 find_window frmAF)
      seen+=" $([ -z "$page" ] || splash_size "$page")"
      walk_on
    else
      wait_focus "$splash" && xdotool key a
    fi
  fi
  wait_exit "$pid"
  if [ "$seen" = "$size${page_size:+ $page_size}" ] && [ "$(cat "$log")" = "$line" ] && [ "$exit_status" = 0 ]; then
    echo "ok: $settings: the splash ${size/ /x}${page_size:+, A-F ${page_size/ /x}}${line:+, \"$line\"}"
  else
    echo "FAIL: $settings: the splash${page_size:+ and A-F} $seen, it said '$(cat "$log")', ended with $exit_status;" \
      "expected the splash $size${page_size:+, A-F $page_size} and '$line'" >&2
    failed=1
  fi
  [ -z "$daemon_pid" ] || stop_daemon
  xprop -root -remove RESOURCE_MANAGER
  wait_book_gone
done

# The settings daemon changes the resolution while the book runs: the windows keep the
# scale they started at, the splash and the pages opened after the change alike.
start_daemon 96
"$program" >"$log" 2>&1 &
pid=$!
session_pids+=("$pid")
splash=$(wait_window tirelou --class)
[ -n "$splash" ] || fail "no splash with a settings daemon at 96 dpi"
[ "$(splash_size "$splash")" = "498 289" ] || fail "the splash is $(splash_size "$splash") at 96 dpi"
publish 960
# Qt follows a settings change within its next events: a second is far more.
sleep 1
[ "$(splash_size "$splash")" = "498 289" ] || fail "the splash went from 498 289 to $(splash_size "$splash") at 960 dpi"
publish 192
click_step "$splash" "${walk_steps[0]}"
page=$(find_window frmAF)
[ -n "$page" ] || fail "no A-F after the resolution changed"
[ "$(splash_size "$page")" = "368 231" ] || fail "A-F is $(splash_size "$page") after the resolution changed"
walk_on
wait_exit "$pid"
[ "$exit_status" = 0 ] && [ ! -s "$log" ] || fail "after the resolution changed: status $exit_status, said '$(cat "$log")'"
echo "ok: a settings daemon going from 96 to 960 and 192 dpi while the book runs: the splash 498x289, A-F 368x231"
stop_daemon
exit "$failed"
