#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The book writes nothing: traced through the whole walk, it creates, truncates,
# renames or removes no file or folder and opens none for writing, and says nothing,
# with the session's runtime folder, without XDG_RUNTIME_DIR, without it and with TMPDIR
# naming a folder that is not there, and where no private folder is there at all (a home
# folder of mode 0755; a user without a home, given only DISPLAY, as `su nobody` with
# `env -i` is). Usage: nothing_written.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/book_walk.sh"
start_session
# A home folder as Debian makes them, the user's alone (mode 0700), and a TMPDIR of its own.
home=$session_dir/home tmp=$session_dir/tmp shared_home=$session_dir/shared-home
mkdir -m 0700 "$home" && mkdir "$tmp" && mkdir -m 0755 "$shared_home"
# Root is run as nobody for the last case, with a temporary folder of its own that
# anyone may write in, as /tmp.
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  open_tmp=$(mktemp -d)
  trap 'stop_session; rm -rf "$open_tmp"' EXIT
  chmod 1777 "$open_tmp"
else
  as_user=() open_tmp=$tmp
fi
trace=$session_dir/trace
# LeakSanitizer cannot check a traced process.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
calls=creat,mkdir,mkdirat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir
calls+=,truncate,ftruncate,chmod,fchmodat,open,openat

said=$session_dir/said
cases=("the session's runtime folder|XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR TMPDIR=$tmp HOME=$home"
       "no XDG_RUNTIME_DIR|-u XDG_RUNTIME_DIR TMPDIR=$tmp HOME=$home"
       "no XDG_RUNTIME_DIR, TMPDIR missing|-u XDG_RUNTIME_DIR TMPDIR=$session_dir/missing HOME=$home"
       "no XDG_RUNTIME_DIR, a home of mode 0755|-u XDG_RUNTIME_DIR TMPDIR=$tmp HOME=$shared_home"
       "a user without a home, given only DISPLAY|-i DISPLAY=$DISPLAY TMPDIR=$open_tmp ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS}")
for case in "${cases[@]}"; do
  what=${case%%|*} environment=${case#*|}
  user=()
  [[ $environment != -i* ]] || user=("${as_user[@]}")
  # shellcheck disable=SC2086 # the environment is several words on purpose
  strace -f -z -qq -e trace="$calls" -o "$trace" env $environment "${user[@]}" "$program" >"$said" 2>&1 &
  pid=$!
  session_pids+=("$pid")
  stopped=$(walk_book) || fail "$what: the walk stopped: $stopped"
  wait_exit "$pid" 10
  [ "$exit_status" = 0 ] || fail "$what: the walk ended with $exit_status"
  # Every call that succeeded is in the trace: any but an open is a write, and so is an
  # open for writing. Signals the process got are noted too.
  written=$(grep -vE '^[0-9]+ +(open|openat)\(|^[0-9]+ +--- ' "$trace" || true)
  written+=$(grep -E '^[0-9]+ +(open|openat)\(.*O_(WRONLY|RDWR|CREAT|TRUNC)' "$trace" || true)
  [ -z "$written" ] || fail "$what: the book wrote: $written"
  left=$(find "$tmp" "$home" "$shared_home" "$open_tmp" -mindepth 1)
  [ -z "$left" ] || fail "$what: the book left $left"
  [ ! -s "$said" ] || fail "$what: the book said: $(cat "$said")"
  echo "ok: $what, nothing written in the whole walk"
  wait_book_gone
done
