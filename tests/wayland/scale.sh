#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The scale rule on Wayland itself, under weston's headless backend: the output's own
# scale (2) and its turn (a quarter) count as the compositor says them, and the book's scale on
# top (QT_SCALE_FACTOR, QT_FONT_DPI, QT_SCREEN_SCALE_FACTORS) is kept between 1 and what
# fits the output, with one French line, as on X11. The splash's size is read from
# weston's scene graph, in the output's logical pixels.
# Usage: scale.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/private_runtime.sh"
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=wayland
unset DISPLAY DBUS_SESSION_BUS_ADDRESS

lowered="Tirelou met ses fenêtres à l'échelle %s au lieu de %s, pour qu'elles tiennent sur l'écran."
raised="Tirelou met ses fenêtres à l'échelle 1 au lieu de %s, pour que ses textes restent lisibles."
# weston's output (logical width x height, scale, turn), then its cases: the setting,
# what the book says and the splash's size.
outputs=(
  "1024x768 2 normal|X=1||498 289"
  "1024x768 2 normal|QT_SCALE_FACTOR=2||996 578"
  "1024x768 2 normal|QT_SCALE_FACTOR=3|$(printf "$lowered" 2,06 3)|1024 594"
  "1024x768 2 normal|QT_FONT_DPI=288|$(printf "$lowered" 2,06 3)|1024 594"
  "1024x768 2 normal|QT_SCREEN_SCALE_FACTORS=4|$(printf "$lowered" 2,06 4)|1024 594"
  "1024x768 2 normal|QT_SCALE_FACTOR=0.5|$(printf "$raised" 0,5)|498 289"
  "1024x768 1 rotate-90|QT_SCALE_FACTOR=3|$(printf "$lowered" 1,54 3)|768 446"
)

# The book's top-level view: its width and height.
splash_view() {
  timeout 5 weston-debug scene-graph 2>/dev/null | awk '
    /View [0-9-]+ \(/ { mine = index($0, "top-level window") > 0 && index($0, "PID '"$1"',") > 0 }
    mine && /position:/ { gsub(/->/, " "); gsub(/[^0-9-]+/, " "); split($0, p, " "); print p[3] - p[1], p[4] - p[2]; exit }'
}

failed=0 compositor= running=
for case in "${outputs[@]}"; do
  IFS='|' read -r output setting line size <<<"$case"
  if [ "$output" != "$running" ]; then
    [ -z "$compositor" ] || { kill "$compositor"; wait "$compositor" || true; }
    read -r geometry scale turn <<<"$output"
    export WAYLAND_DISPLAY=wayland-scale-$scale-$turn
    weston --backend=headless-backend.so --width="${geometry%x*}" --height="${geometry#*x}" --scale="$scale" \
      --transform="$turn" --socket="$WAYLAND_DISPLAY" --debug --idle-time=0 --no-config \
      --log="$runtime/weston-$scale-$turn.log" 2>/dev/null &
    compositor=$!
    pids+=("$compositor")
    for _ in $(seq 200); do [ -S "$runtime/$WAYLAND_DISPLAY" ] && break; sleep 0.05; done
    [ -S "$runtime/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$runtime/weston-$scale-$turn.log")"
    running=$output
  fi
  env "$setting" "$program" >"$runtime/said" 2>&1 &
  pid=$!
  pids+=("$pid")
  seen=
  for _ in $(seq 200); do seen=$(splash_view "$pid"); [ -n "$seen" ] && break; sleep 0.05; done
  kill "$pid"
  wait "$pid" || true
  if [ "$seen" = "$size" ] && [ "$(cat "$runtime/said")" = "$line" ]; then
    echo "ok: $output: $setting: the splash ${size/ /x}${line:+, \"$line\"}"
  else
    echo "FAIL: $output: $setting: the splash ${seen:-never shown}, it said '$(cat "$runtime/said")';" \
      "expected the splash $size and '$line'" >&2
    failed=1
  fi
done
exit "$failed"
