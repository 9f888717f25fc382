#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The scale settings on a 1600 × 1200 screen: a value that is not a positive number is
# ignored, one too large is lowered until the largest window (the splash) fits the
# screen, one too small raised to 1, each with one French line; ordinary values draw
# the splash at their scale, silently. The desktop's font resolution (Xft.dpi, among the
# X server's resources, as xrdb writes it) counts as a scale too; Qt reads no other
# form of it, nor may the book. Usage: scale_settings.sh path/to/tirelou
set -euo pipefail
program=$1
screen_size=1600x1200
source "$(dirname "$0")/../support/desktop_session.sh"
start_session
log=$session_dir/said

ignored() { echo "Tirelou ignore $1, qui n'est pas un nombre ${2:-}positif."; }
lowered="Tirelou met ses fenêtres à l'échelle 3,21 au lieu de %s, pour qu'elles tiennent sur l'écran."
tab=$'\t'
# The setting, what the book says (nothing for an ordinary value) and the splash's size.
cases=(
  "QT_SCALE_FACTOR=-1|$(ignored 'QT_SCALE_FACTOR="-1"')|498 289"
  "QT_SCALE_FACTOR=0|$(ignored 'QT_SCALE_FACTOR="0"')|498 289"
  "QT_SCALE_FACTOR=nan|$(ignored 'QT_SCALE_FACTOR="nan"')|498 289"
  "QT_SCALE_FACTOR=inf|$(ignored 'QT_SCALE_FACTOR="inf"')|498 289"
  "QT_FONT_DPI=abc|$(ignored 'QT_FONT_DPI="abc"' 'entier ')|498 289"
  "QT_SCALE_FACTOR=100|$(printf "$lowered" 100)|1600 929"
  "QT_SCALE_FACTOR=1e308|$(printf "$lowered" 1e+308)|1600 929"
  "QT_FONT_DPI=10000|$(printf "$lowered" 104)|1600 929"
  "QT_SCALE_FACTOR=0.5|Tirelou met ses fenêtres à l'échelle 1 au lieu de 0,5, pour que ses textes restent lisibles.|498 289"
  "QT_SCALE_FACTOR=1||498 289"
  "QT_SCALE_FACTOR=1.25||623 361"
  "QT_SCALE_FACTOR=1.5||747 434"
  "QT_SCALE_FACTOR=2||996 578"
  "QT_SCALE_FACTOR=3||1494 867"
  "Xft.dpi:${tab}192||996 578"
  "Xft.dpi:${tab}960|$(printf "$lowered" 10)|1600 929"
  "Xft.dpi: 960||498 289"
)
failed=0
for case in "${cases[@]}"; do
  IFS='|' read -r setting line size <<<"$case"
  if [[ $setting == Xft.dpi:* ]]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$setting"$'\n'
    "$program" >"$log" 2>&1 &
  else
    env "$setting" "$program" >"$log" 2>&1 &
  fi
  pid=$!
  session_pids+=("$pid")
  splash=$(window_wait=10 wait_window tirelou --class)
  seen=none
  if [ -n "$splash" ]; then
    read -r _ _ w h < <(client_geometry "$splash")
    seen="$w $h"
    wait_focus "$splash" && xdotool key a
  fi
  wait_exit "$pid"
  if [ "$seen" = "$size" ] && [ "$(cat "$log")" = "$line" ] && [ "$exit_status" = 0 ]; then
    echo "ok: $setting: the splash ${size/ /x}${line:+, \"$line\"}"
  else
    echo "FAIL: $setting: the splash $seen, it said '$(cat "$log")', ended with $exit_status;" \
      "expected the splash $size and '$line'" >&2
    failed=1
  fi
  xprop -root -remove RESOURCE_MANAGER
  for _ in $(seq 100); do xdotool search --onlyvisible --class tirelou >/dev/null 2>&1 || break; sleep 0.05; done
done
exit "$failed"
