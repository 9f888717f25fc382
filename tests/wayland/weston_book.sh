#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The book in a Wayland session: weston's headless backend with XWayland. With both
# there, the real program takes X11 through XWayland, and the compositor shows the
# splash centred and without a title bar, as the program asked. On Wayland itself
# (no DISPLAY), the program comes up through the compositor, and the whole book walks
# in-process as on X11. What the compositor decides is read from weston's scene graph.
# Usage: weston_book.sh yes|no path/to/tirelou path/to/tst_book_walk path/to/tst_book_values,
# yes where the build's Qt crashes on a text input without a seat.
set -euo pipefail
seatless_text_input_crashes=$1 program=$2
shift 2
in_process_tests=("$@")

pids=()
runtime=$(mktemp -d)
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$runtime"
}
trap stop EXIT
fail() { echo "FAIL: $*" >&2; [ -s "$runtime/weston.log" ] && tail -n 20 "$runtime/weston.log" >&2; exit 1; }

chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-book
# As GNOME and KDE start their Wayland sessions.
export XDG_SESSION_TYPE=wayland
unset DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
weston --backend=headless-backend.so --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" \
  --xwayland --debug --idle-time=0 --no-config --log="$runtime/weston.log" &
pids+=($!)
for _ in $(seq 200); do grep -q 'xserver listening on display' "$runtime/weston.log" 2>/dev/null && break; sleep 0.05; done
x_display=$(grep -o 'xserver listening on display :[0-9]*' "$runtime/weston.log" | grep -o ':[0-9]*') ||
  fail "weston started no XWayland"

# The compositor's top-level views whose line matches the given pattern: "x0 y0 x1 y1"
# of the view and, on the next line, of its opaque area if it has one. A Wayland
# client's views name its process; XWayland's have the role "(null)" in weston 10 and
# "xwayland" from weston 14. A view is "View 0 (" up to weston 14, "View 2-1-1 (" or
# "View (Xw)3-2-1 (" in weston 16.
views_of() {
  timeout 5 weston-debug scene-graph 2>/dev/null | awk -v pattern="$1" '
    /View [^ ]+ \(/ { mine = $0 ~ pattern && index($0, "top-level window") > 0 }
    mine && /position:|opaque:/ { gsub(/->/, " "); gsub(/[^0-9-]+/, " "); print $1, $2, $3, $4 }'
}

# Waits for the first views of views_of; prints them.
wait_views() {
  local seen=
  for _ in $(seq 200); do seen=$(views_of "$1"); [ -n "$seen" ] && break; sleep 0.05; done
  echo "$seen"
}

# XWayland starts on the first X client; the splash should not be mapped before weston manages X windows.
DISPLAY=$x_display xprop -root >/dev/null
for _ in $(seq 200); do grep -q 'created wm' "$runtime/weston.log" && break; sleep 0.05; done
grep -q 'created wm' "$runtime/weston.log" || fail "weston's X window manager did not start"

DISPLAY=$x_display "$program" >/dev/null 2>&1 &
pid=$!
pids+=("$pid")
views=$(wait_views "role ([(]null[)]|xwayland),")
[ -n "$views" ] || fail "XWayland: the splash never reached the compositor"
DISPLAY=$x_display xdotool search --class tirelou >/dev/null || fail "XWayland: the program did not take X11"
# weston draws a one-pixel border around an X window it does not decorate: the opaque
# area is the 498 × 289 splash and that border.
read -r x0 y0 x1 y1 < <(sed -n 2p <<<"$views")
echo "XWayland: the splash's opaque area on the screen is ($x0, $y0) to ($x1, $y1)"
width=$((x1 - x0)) height=$((y1 - y0))
[ "$width" -le 500 ] && [ "$height" -le 291 ] || fail "XWayland: the splash has a title bar or a frame"
# No smaller than the splash itself, with or without that border.
[ "$width" -ge 498 ] && [ "$height" -ge 289 ] || fail "XWayland: the splash is $width × $height, smaller than 498 × 289"
[ $((x0 + x1 - 1024)) -ge -1 ] && [ $((x0 + x1 - 1024)) -le 1 ] || fail "XWayland: the splash is not centred across"
[ $((y0 + y1 - 768)) -ge -1 ] && [ $((y0 + y1 - 768)) -le 1 ] || fail "XWayland: the splash is not centred down"
echo "ok: XWayland: the splash centred, without a title bar"
kill "$pid"

# Wayland itself: the program chooses it when there is no X display.
"$program" >/dev/null 2>&1 &
pid=$!
pids+=("$pid")
views=$(wait_views "PID $pid,")
[ -n "$views" ] || fail "Wayland: the splash never reached the compositor"
read -r x0 y0 x1 y1 < <(head -n1 <<<"$views")
echo "Wayland: the compositor put the splash at ($x0, $y0) to ($x1, $y1)"
[ $((x1 - x0)) = 498 ] && [ $((y1 - y0)) = 289 ] || fail "Wayland: the splash is not its 498 × 289 alone"
echo "ok: Wayland: the splash comes up, 498 × 289 without decorations"
kill "$pid"

# Qt 6.4 dereferences a missing seat when it asks weston's text input where the cursor
# goes (6.8 and 6.11 do not); the headless backend has no seat, a desktop always has
# one. With a Qt that has the fault, a first run shows it is still there, and the runs
# take the compose input method, which asks no text input.
input_method=()
if [ "$seatless_text_input_crashes" = yes ]; then
  status=0
  QT_QPA_PLATFORM=wayland timeout 120 "${in_process_tests[0]}" >"$runtime/test.log" 2>&1 || status=$?
  [ "$status" = 139 ] || grep -q 'SEGV' "$runtime/test.log" ||
    fail "Wayland: without a seat Qt's text input no longer crashes (status $status): the compose input method can go"
  echo "ok: Wayland: Qt's text input still crashes without a seat"
  input_method=(QT_IM_MODULE=compose)
fi
for test in "${in_process_tests[@]}"; do
  env QT_QPA_PLATFORM=wayland "${input_method[@]}" timeout 120 "$test" >"$runtime/test.log" 2>&1 ||
    { cat "$runtime/test.log" >&2; fail "Wayland: $(basename "$test")"; }
  echo "ok: Wayland: $(basename "$test"): $(grep '^Totals' "$runtime/test.log")"
done
