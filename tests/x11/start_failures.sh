#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every start that cannot show the book ends within seconds with status 1 and one
# French sentence, and so does a run whose X server goes: no abort, no English advice,
# no hang. Every display platform installed with Qt (in $TIRELOU_PLATFORM_PLUGINS) either
# shows the book or is such a start. Usage: start_failures.sh path/to/tirelou
set -euo pipefail
program=$1 platform_plugins=${TIRELOU_PLATFORM_PLUGINS:?the folder of the platform plugins}
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/book_walk.sh"
start_session
log=$session_dir/said

# The least number of open files with which the whole walk runs, every picture drawn and
# nothing said, as measured on each release (docs/reliability.md).
if [ "$(printf '%s\n' 6.8 "${TIRELOU_QT_VERSION:?the Qt version}" | sort -V | head -n1)" = 6.8 ]; then least=9; else least=10; fi
files="Tirelou ne peut pas démarrer : il ne peut ouvrir que %s fichiers à la fois (ulimit -n), il lui en faut $least."
# What the start is handed (an assignment or a limit), and what the book says ("the whole
# walk" where it walks).
cases=(
  "ulimit -n 6|$files"
  "ulimit -n $((least - 1))|$files"
  "ulimit -n $least|the whole walk, unsanitized"
  "ulimit -n 16|the whole walk"
  "ulimit -n 31|the whole walk"
  "QT_QPA_PLATFORM=bogus|Tirelou ne peut pas afficher ses fenêtres : la plateforme d'affichage \"bogus\" est inconnue ou ne peut pas démarrer."
  "QT_QPA_PLATFORM=;|Tirelou ne peut pas afficher ses fenêtres : la plateforme d'affichage \";\" est inconnue ou ne peut pas démarrer."
  "DISPLAY=$DISPLAY.9|Tirelou ne peut pas afficher ses fenêtres : l'affichage X \"$DISPLAY.9\" n'a pas d'écran 9."
)
for case in "${cases[@]}"; do
  handed=${case%%|*} sentence=${case#*|}
  if [ "$sentence" = "the whole walk, unsanitized" ]; then
    [ -z "${TIRELOU_SANITIZED:-}" ] || { echo "skipped: $handed, where the sanitizers' runtime has no file left"; continue; }
    sentence="the whole walk"
  fi
  # shellcheck disable=SC2059 # the sentence is the format
  [[ $handed != "ulimit -n "* ]] || sentence=$(printf "$sentence" "${handed#ulimit -n }")
  case $handed in
    ulimit*) ( $handed && exec "$program" ) >"$log" 2>&1 & ;;
    *) env "$handed" "$program" >"$log" 2>&1 & ;;
  esac
  pid=$!
  session_pids+=("$pid")
  expect_outcome "$handed" "$sentence" "$log"
done

# Every platform plugin installed with Qt (libq<name>.so; the generic Wayland one is
# "wayland"), and what the book does on it here, where there is neither a DRM device nor
# a framebuffer, nor a Wayland compositor: a sentence, "the splash" (the book shows, and a
# key on the splash ends it with status 0), "runs" (drawing nowhere, by design) or "serves"
# (a VNC server, whose clients see the book).
cannot="Tirelou ne peut pas afficher ses fenêtres : la plateforme d'affichage"
platforms=(
  "xcb|the splash"
  "wayland|Tirelou ne peut pas afficher ses fenêtres : aucun compositeur Wayland ne répond à $XDG_RUNTIME_DIR/wayland-0."
  "wayland-egl|Tirelou ne peut pas afficher ses fenêtres : aucun compositeur Wayland ne répond à $XDG_RUNTIME_DIR/wayland-0."
  "eglfs|$cannot \"eglfs\" est inconnue ou ne peut pas démarrer."
  "eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_x11|the splash"
  "linuxfb|$cannot \"linuxfb\" ne trouve aucun écran."
  "minimalegl|$cannot \"minimalegl\" est inconnue ou ne peut pas démarrer."
  "vkkhrdisplay|$cannot \"vkkhrdisplay\" ne montre que des surfaces Vulkan, aucune fenêtre du livre."
  "vkkhrdisplay;xcb|the splash"
  "vnc|serves"
  "offscreen|runs"
  "minimal|runs"
)
for plugin in "$platform_plugins"/libq*.so; do
  name=${plugin##*/libq} name=${name%.so} name=${name/#wayland-generic/wayland}
  printf '%s\n' "${platforms[@]}" | grep -q "^$name[| ]" || { echo "FAIL: the platform $name ($plugin) has no row here" >&2; failed=1; }
done
[ -e /dev/dri ] || [ -e /dev/fb0 ] && echo "note: this machine has a display device; eglfs and linuxfb may show the book on it"
vnc_port=$((20000 + RANDOM % 20000))
# eglfs names its window through _NET_WM_NAME only, which xdotool's search does not read.
eglfs_window() {
  local window
  for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    [ "$(xdotool getwindowname "$window" 2>/dev/null)" != EGLFS ] || { echo "$window"; return; }
  done
}
# Whether the window dumped on standard input shows the splash dumped in the file named:
# its three main colours, each over nine tenths as many pixels as on the splash itself at least.
splash_shown='
import collections, sys
sys.path.insert(0, "'"$(dirname "$0")"'")
from window_pixels import read_xwd
screen, splash = read_xwd(sys.stdin.buffer.read()), read_xwd(open(sys.argv[1], "rb").read())
drawn = collections.Counter(screen.getdata())
sys.exit(any(drawn[colour] < 0.9 * count for colour, count in collections.Counter(splash.getdata()).most_common(3)))'
for row in "${platforms[@]}"; do
  handed=${row%%|*} expected=${row#*|}
  name=${handed%% *}
  [ -e "$platform_plugins/libq${name/#wayland/wayland-generic}.so" ] || [ -e "$platform_plugins/libq$name.so" ] ||
    [[ $name == *";"* ]] || { echo "skipped: $name is not installed"; continue; }
  { [ "$name" = eglfs ] && [ -e /dev/dri ]; } || { [ "$name" = linuxfb ] && [ -e /dev/fb0 ]; } && continue
  [ "$name" = vnc ] && handed="vnc:port=$vnc_port"
  # shellcheck disable=SC2086 # the assignments are words of their own
  env QT_QPA_PLATFORM=$handed "$program" >"$log" 2>&1 &
  pid=$!
  session_pids+=("$pid")
  case $expected in
    "the splash")
      problem=
      if [[ $handed == eglfs* ]]; then
        # eglfs on X11 draws the book's windows into one window of its own, and reads
        # keys from the console's devices, not from X: the splash must be drawn there.
        sleep 3
        shown=$(eglfs_window)
        if [ -z "$shown" ]; then
          problem="no window"
        elif ! xwd -silent -id "$shown" | /usr/bin/python3 -c "$splash_shown" "$session_dir/splash.xwd"; then
          problem="the splash is not on the screen"
        fi
        kill "$pid"
        wait_exit "$pid"
      else
        shown=$(wait_window tirelou --class)
        [ -n "$shown" ] || problem="no splash"
        [ "$handed" != xcb ] || xwd -silent -id "$shown" >"$session_dir/splash.xwd"
        xdotool key a
        wait_exit "$pid"
        [ -n "$problem" ] || [ "$exit_status" = 0 ] || problem="a key on the splash: status $exit_status"
      fi
      [ -z "$problem" ] && echo "ok: $handed: the splash" ||
        { echo "FAIL: $handed: $problem; it said: $(cat "$log")" >&2; failed=1; }
      wait_book_gone ;;
    runs | serves)
      problem=
      sleep 2
      kill -0 "$pid" 2>/dev/null || problem="ended"
      if [ "$expected" = serves ] && [ -z "$problem" ]; then
        # A VNC server's first words: its protocol version.
        banner=$(timeout 5 bash -c "exec 3<>/dev/tcp/127.0.0.1/$vnc_port && head -c 3 <&3" 2>/dev/null) || banner=
        [ "$banner" = RFB ] || problem="no VNC server on port $vnc_port"
      fi
      kill "$pid" 2>/dev/null || true
      wait_exit "$pid"
      # A VNC server says its port, which a user needs to connect.
      [ "$expected" = serves ] || [ ! -s "$log" ] || problem="it said something"
      [ -z "$problem" ] && echo "ok: $handed: $expected" ||
        { echo "FAIL: $handed: $problem; it said: $(cat "$log")" >&2; failed=1; } ;;
    *) expect_outcome "QT_QPA_PLATFORM=$handed" "$expected" "$log" ;;
  esac
done

# A second X server, for the faults of the server itself: started with the options
# given, its display number in $other_display.
other_server() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset "$@" 3>"$session_dir/other-display" >/dev/null 2>&1 &
  other_pid=$!
  session_pids+=("$other_pid")
  for _ in $(seq 600); do [ -s "$session_dir/other-display" ] && break; sleep 0.05; done
  other_display=":$(head -n1 "$session_dir/other-display")"
  : >"$session_dir/other-display"
}

# A server that takes the connection and never answers: stopped before the book starts.
other_server
kill -STOP "$other_pid"
DISPLAY=$other_display "$program" >"$log" 2>&1 &
pid=$!
session_pids+=("$pid")
wait_exit "$pid" 20
expected="Tirelou ne peut pas afficher ses fenêtres : l'affichage X \"$other_display\" n'a pas répondu en 10 secondes."
[ "$exit_status" = 1 ] && [ "$(cat "$log")" = "$expected" ] && echo "ok: a stopped X server: $expected" ||
  { echo "FAIL: a stopped X server: status $exit_status; it said: $(cat "$log")" >&2; failed=1; }
kill -CONT "$other_pid"
kill "$other_pid"

# A server that asks for an authorization cookie, none given.
printf 'add %s . %s\n' ":0" 00112233445566778899aabbccddeeff | xauth -q -f "$session_dir/cookies" source - 2>/dev/null
other_server -auth "$session_dir/cookies"
DISPLAY=$other_display XAUTHORITY=$session_dir/no-cookies "$program" >"$log" 2>&1 &
pid=$!
session_pids+=("$pid")
expect_outcome "an X server that asks for a cookie, none given" \
  "Tirelou ne peut pas afficher ses fenêtres : l'affichage X \"$other_display\" refuse la connexion : il demande une autorisation que Tirelou n'a pas (XAUTHORITY)." "$log"
kill "$other_pid"

# The X server lost under the splash. Whichever thread first meets the end says it: a
# write to the connection after the server went brings a SIGPIPE, which must not end
# the book unsaid (one sent here, before the server goes).
"$program" >"$log" 2>&1 &
pid=$!
session_pids+=("$pid")
[ -n "$(wait_window tirelou --class)" ] || fail "no splash"
kill -PIPE "$pid"
sleep 0.2
kill "${session_pids[0]}"
expect_outcome "the X server lost" "Tirelou doit s'arrêter : la connexion au serveur X est perdue." "$log"
exit "$failed"
