# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that walk the real windows, after desktop_session.sh: the
# walk of walk.txt and the windows' facts of windows.txt, each read once, and the ways
# to find a window and a control on the screen.

# walk_steps: the walk's steps as "window control leads", where leads is the window the
# click opens, "end" where the run ends, "-" where the window on the screen stays.
# window_facts["<fact> <window>"]: the value of that line of windows.txt.
read_walk() {
  local here steps step window leads named fact value
  here=$(dirname "${BASH_SOURCE[0]}")
  # Scripts only click.
  steps=$(awk -F'|' '
    /^[a-z]/ {
      if (split($1, action, " ") != 3 || action[1] != "click") { print "not a click: " $0 > "/dev/stderr"; exit 1 }
      print action[2], action[3], ($2 == "" ? "-" : $2)
    }' "$here/walk.txt") && [ -n "$steps" ] || { echo "no walk of clicks in $here/walk.txt" >&2; exit 1; }
  mapfile -t walk_steps <<<"$steps"
  declare -gA window_facts=()
  while read -r fact window value; do
    window_facts["$fact $window"]=$value
  done < <(grep -v '^[[:space:]]*\(#\|$\)' "$here/windows.txt")
  # Every window the walk names has its caption line, so that it can be found.
  for step in "${walk_steps[@]}"; do
    read -r window _ leads <<<"$step"
    for named in "$window" "$leads"; do
      [[ $named == - || $named == end || -n ${window_facts["caption $named"]+set} ]] ||
        { echo "windows.txt has no caption for $named, which walk.txt names" >&2; exit 1; }
    done
  done
}
read_walk

# The value of a line of windows.txt: window_fact caption frmAF → A-F.
window_fact() {
  [ -n "${window_facts["$1 $2"]+set}" ] || fail "windows.txt has no $1 for $2"
  echo "${window_facts["$1 $2"]}"
}

# Where the window's client area opens when no window was moved before it, in pixels
# from the screen's top left: its stored place in twips, 15 to the pixel.
stored_place() {
  local left top
  read -r left top <<<"$(window_fact place "$1")"
  echo "$((left / 15)) $((top / 15))"
}

# The steps that open a window, as "window control opens", from the splash to the farewell.
walk_openings() {
  local step
  for step in "${walk_steps[@]}"; do
    [[ $step == *" -" || $step == *" end" ]] || echo "$step"
  done
}

# The window as a script names it to the user: its caption, or "the splash" for the one without.
window_title() {
  local caption=${window_facts["caption $1"]}
  echo "${caption:-the splash}"
}

# Waits for the window to be on the screen (wait_window) and prints its id: found by its
# caption, the one without a caption by the program's class.
find_window() {
  [ -n "${window_facts["caption $1"]+set}" ] || { echo "windows.txt has no caption for $1" >&2; return 1; }
  local caption=${window_facts["caption $1"]}
  if [ -z "$caption" ]; then
    wait_window tirelou --class
  else
    wait_window "^$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$caption")\$"
  fi
}

# The centre of the window's control, in client pixels, from control_places.
place_of() {
  local name=${1}_$2
  [ -n "${!name:-}" ] || fail "no place for $2 on $1: is TIRELOU_CONTROL_PLACES set?"
  echo "${!name}"
}

# Clicks the control of a step ("window control leads") on the window of that id, at its
# centre; with $walk_scale (a whole number) the window is that many device pixels to the pixel.
click_step() {
  local window control x y
  read -r window control _ <<<"$2"
  read -r x y <<<"$(place_of "$window" "$control")"
  click_at "$1" $((x * ${walk_scale:-1})) $((y * ${walk_scale:-1}))
}
