#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The book loads its libraries from the system only: the build's binary has no empty
# or relative search-path entry (an empty one is the current folder), the installed
# one none at all, and a library planted under the name of one the book links, in the
# folder it is started from, is never loaded.
# library_search_path.sh BUILT_BINARY INSTALLED_BINARY PLANTED_LIBRARY PLANTED_NAME
set -u
built=$1 installed=$2 planted=$3 name=$4
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# search_paths BINARY: the RPATH and RUNPATH entries, one a line (an empty line for an empty entry).
search_paths() {
  readelf -d "$1" | sed -n 's/.*(R\(UN\)\{0,1\}PATH) *Library r\(un\)\{0,1\}path: \[\(.*\)\]$/\3/p' | tr ':' '\n'
}

readelf -d "$built" | grep -q NEEDED || fail "readelf reads no dynamic section in $built"
search_paths "$built" | while IFS= read -r entry; do
  case $entry in
    /*) ;;
    *) echo "the build's binary searches \"$entry\" for libraries" ;;
  esac
done | grep . >&2 && fail "$built has entries outside the system in its library search path"
readelf -d "$installed" | grep -q NEEDED || fail "readelf reads no dynamic section in $installed"
[ -z "$(search_paths "$installed")" ] || fail "$installed has a library search path: $(search_paths "$installed" | tr '\n' ':')"

folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
cp "$planted" "$folder/$name"
cd "$folder" || exit 1
# Without a display the book ends with its French sentence and status 1, after the
# loader has loaded everything it links.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$built" 2>&1; }
# The planted library stands in for the real one when the loader is told to look here:
# its constructor ends the process, or first, as the book binds its imports at load,
# the loader finds the real library's functions missing from it.
output=$(run LD_LIBRARY_PATH="$folder")
status=$?
case $status:$output in
  99:*) ;;
  127:*"symbol lookup error"*) ;;
  *) fail "with LD_LIBRARY_PATH on the planted folder: status $status, expected the planted library to be taken: $output" ;;
esac
output=$(run)
status=$?
[ "$status" -eq 1 ] || fail "started from the planted folder: status $status, expected 1: $output"
case $output in
  "Tirelou ne peut pas afficher ses fenêtres"*) ;;
  *) fail "started from the planted folder, the book said: $output" ;;
esac
exit $failed
