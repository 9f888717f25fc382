#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a real X server: what a user types into the first page's word field beyond the
# book's own fonts (Chinese, Arabic, symbols, an emoji) is drawn, not as the boxes
# drawn for as many characters that no installed font holds (U+10FFFD, of a private
# plane). The fonts that hold them are the tests set's (scripts/packages).
# Usage: typed_characters.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
start_session
export LANG=C.UTF-8
unset LC_ALL QT_IM_MODULE

texts=("中文" "عرب" "✓★" "😀")
nowhere=$'\U0010FFFD'
# Each character's keysym ("U4E2D"), on a keycode of its own from the start: xdotool
# would otherwise map each one as it types it, and a client that reads the new map
# after the key gets no character.
keysyms() {
  local text=$1 i
  for ((i = 0; i < ${#text}; i++)); do printf 'U%X ' "'${text:i:1}"; done
}
mapped=0
free=($(xmodmap -pke | awk 'NF == 3 { print $2 }'))
for keysym in $(keysyms "${texts[*]}$nowhere" | tr ' ' '\n' | sort -u); do
  [ "$keysym" != U20 ] || continue
  xmodmap -e "keycode ${free[mapped]} = $keysym"
  mapped=$((mapped + 1))
done

"$program" >"$session_dir/out" 2>&1 &
pid=$!
session_pids+=("$pid")
splash=$(wait_window tirelou --class)
wait_focus "$splash" || fail "the splash does not take the keyboard focus: $(cat "$session_dir/out")"
click_at "$splash" $frmSplash_cmdEntrer
page=$(wait_window A-F)
wait_focus "$page" || fail "A-F does not take the keyboard focus"

# The word field's pixels once the text is typed in it, the focus then moved on so that
# no caret blinks there: a digest of that rectangle of the window.
field_with() {
  click_at "$page" $frmAF_txtMot
  xdotool key ctrl+a BackSpace
  # shellcheck disable=SC2046 # one word a keysym
  [ -z "$1" ] || xdotool key --delay 30 $(keysyms "$1")
  xdotool key Tab
  sleep 0.3
  xwd -silent -id "$page" | /usr/bin/python3 -c '
import hashlib, struct, sys
data = sys.stdin.buffer.read()
fields = struct.unpack(">25I", data[:100])
header, width, height, bits, line, colours = fields[0], fields[4], fields[5], fields[11], fields[12], fields[19]
x, y, w, h = (int(v) for v in sys.argv[1:5])
pixels = data[header + 12 * colours:]
step = bits // 8
rows = b"".join(pixels[(y + r) * line + x * step:(y + r) * line + (x + w) * step] for r in range(h))
print(hashlib.sha256(rows).hexdigest())' $frmAF_txtMot_area
}

# Each text typed must show (not leave the field as it is empty), and so must the boxes.
empty=$(field_with "")
for text in "${texts[@]}"; do
  boxes=
  for _ in $(seq "${#text}"); do boxes+=$nowhere; done
  drawn=$(field_with "$text")
  as_boxes=$(field_with "$boxes")
  [ "$drawn" != "$empty" ] && [ "$as_boxes" != "$empty" ] || fail "\"$text\" or its boxes did not reach the word field"
  [ "$drawn" != "$as_boxes" ] || fail "\"$text\" typed into the word field is drawn as ${#text} boxes"
  echo "ok: \"$text\" typed into the word field is drawn"
done
kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$session_dir/out")"
