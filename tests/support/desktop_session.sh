# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-window tests: a private Xvfb display with openbox, stopped by
# process id on exit, and small helpers to read what the window manager sees.

session_pids=()
session_dir=
stop_session() {
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${session_pids[@]}"; do
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  stop_leftovers
  [ -z "$session_dir" ] || rm -rf "$session_dir"
}

# What the session started and left behind once its parent went (a bus launcher, a
# speech server and its modules, re-parented to PID 1) still carries the session's
# runtime folder in its environment: ended by its id, gently first.
session_leftovers() {
  local environ pid
  [ -n "$session_dir" ] || return 0
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/} pid=${pid%/environ}
    [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] || continue
    if grep -qzxF "XDG_RUNTIME_DIR=$session_dir" "$environ" 2>/dev/null; then echo "$pid"; fi
  done
}
stop_leftovers() {
  local left
  left=$(session_leftovers)
  [ -n "$left" ] || return 0
  kill $left 2>/dev/null || true
  for _ in $(seq 40); do left=$(session_leftovers); [ -n "$left" ] || return 0; sleep 0.05; done
  kill -KILL $left 2>/dev/null || true
}
trap stop_session EXIT

start_session() {
  # A runtime folder of the session's own, and a session-bus address there that
  # nothing answers: like a desktop without a bus, and libdbus does not fork to
  # go and look for one.
  session_dir=$(mktemp -d)
  export XDG_RUNTIME_DIR=$session_dir DBUS_SESSION_BUS_ADDRESS=unix:path=$session_dir/no-bus
  # -displayfd: the server takes a free display itself, the first number whose
  # abstract socket no server on this network holds, in any root; clients try that
  # socket before /tmp/.X11-unix, so they always reach this server. -noreset:
  # without it, the server resets each time its last client leaves, as the
  # readiness probes below do, and drops a client that connects meanwhile (openbox,
  # now and then).
  # $screen_size, if set, is the screen's width x height (1024x768 otherwise).
  Xvfb -displayfd 3 -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp -noreset 3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
  session_pids+=($!)
  for _ in $(seq 600); do [ -s "$session_dir/display" ] && break; sleep 0.05; done
  [ -s "$session_dir/display" ] || { echo "Xvfb did not start: $(cat "$session_dir/xvfb.log")" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$session_dir/display")"
  # xdotool's keys come from the server's test keyboard; on its first key the server
  # hands the core keyboard over to that device and announces a new keyboard map, on
  # which openbox drops and re-takes all its key grabs: a shortcut typed meanwhile
  # (alt+F4) reaches the window instead. One key before openbox starts makes the
  # handover happen here, with no window manager to disturb.
  xdotool key Shift_L
  # $openbox_config, if set, is the window manager's configuration file.
  # It is ready once it runs its startup command, as it enters its event loop: it
  # announces itself on the root window well before, and a window mapped in between
  # can stay unmapped until some later event wakes it.
  openbox --sm-disable ${openbox_config:+--config-file "$openbox_config"} \
    --startup "touch $session_dir/openbox-running" >"$session_dir/openbox.log" 2>&1 &
  session_pids+=($!)
  for _ in $(seq 600); do
    [ -e "$session_dir/openbox-running" ] && return 0
    sleep 0.05
  done
  echo "openbox did not start on $DISPLAY: $(cat "$session_dir/openbox.log");" \
    "Xvfb $(kill -0 "${session_pids[0]}" 2>/dev/null && echo runs || echo "has ended"): $(cat "$session_dir/xvfb.log")" >&2
  return 1
}

# With TIRELOU_TEST_LOCALE set (fr_FR.UTF-8), the session runs in that locale: the
# book, and the screen reader with its own words and role names. A locale the machine
# has not generated is generated for the session alone (from the locales package's
# sources), so that no system setting changes. Call after start_session.
use_test_locale() {
  local name=${TIRELOU_TEST_LOCALE:-}
  [ -n "$name" ] || return 0
  if ! locale -a 2>/dev/null | grep -qixF "${name/UTF-8/utf8}"; then
    mkdir -p "$session_dir/locales"
    localedef -i "${name%%.*}" -f "${name#*.}" "$session_dir/locales/$name" ||
      { echo "cannot generate the locale $name: is the locales package installed?" >&2; return 1; }
    export LOCPATH=$session_dir/locales
  fi
  # Bash itself cannot take a locale from LOCPATH, and says so: the children can.
  { export LANG=$name LC_ALL=$name LANGUAGE=${name%%_*}; } 2>/dev/null
}

fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

# Waits up to $window_wait seconds for a mapped window whose title (or, with
# --class, class) matches; prints its id, or nothing and the windows there are on
# stderr. xdotool gives up when a window goes while it walks the tree, as one does
# when a page hides and the next one shows: it is asked again, not kept waiting.
window_wait=${window_wait:-30}
wait_window() {
  local found= deadline=$((SECONDS + window_wait))
  while [ -z "$found" ] && [ "$SECONDS" -lt "$deadline" ]; do
    found=$(xdotool search --onlyvisible ${2:---name} "$1" 2>/dev/null) || found=
    [ -n "$found" ] || sleep 0.05
  done
  if [ -z "$found" ]; then
    echo "no visible window matching '$1' after $window_wait s; visible now:" \
      "$(xdotool search --onlyvisible --name '' getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
  fi
  echo "${found%%$'\n'*}"
}

# x y width height of a window's client area on the screen.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# left top right bottom of a window with its frame, in the screen's pixels; the frame's
# extents once the window manager has framed the window.
outer_edges() {
  local x y w h l=0 r=0 t=0 b=0 extents
  read -r x y w h < <(client_geometry "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
  [ -z "$extents" ] || read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

# Waits until the window has the keyboard focus, as a newly shown active window gets it.
wait_focus() {
  for _ in $(seq 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

is_unmapped() { xwininfo -id "$1" | grep -q 'Map State: IsUnMapped'; }

# Where the descriptions put each control, from control_places: frmAF_cmdA="40 180"
# (its centre), frmAF_cmdA_area="16 160 49 41" (left, top, width, height).
if [ -n "${TIRELOU_CONTROL_PLACES:-}" ]; then
  # shellcheck source=/dev/null
  . "$TIRELOU_CONTROL_PLACES" || { echo "cannot read $TIRELOU_CONTROL_PLACES" >&2; exit 1; }
fi

click_at() {
  [ -n "$1" ] || fail "no window to click at $2,$3"
  [ -n "$3" ] || fail "no place to click on window $1: is TIRELOU_CONTROL_PLACES set?"
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Waits up to five seconds (or $2) for a process started by this shell to end, and sets
# exit_status to its status ("still running after 5 s" if it did not end). Not in a
# subshell: only the shell that started a process can collect its status.
wait_exit() {
  local pid=$1 seconds=${2:-5}
  for _ in $(seq $((seconds * 20))); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then kill "$pid"; exit_status="still running after $seconds s"; return; fi
  exit_status=0
  wait "$pid" || exit_status=$?
  # Collected, its id may soon be another process's: stop_session must not kill that one.
  local kept=() other
  for other in "${session_pids[@]}"; do [ "$other" = "$pid" ] || kept+=("$other"); done
  session_pids=("${kept[@]}")
}
