#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The book writes nothing: traced through the whole walk, it creates, truncates,
# renames or removes no file or folder and opens none for writing, with the session's
# runtime folder, without XDG_RUNTIME_DIR, and without it and with TMPDIR naming a
# folder that is not there. Usage: nothing_written.sh path/to/tirelou
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/desktop_session.sh"
source "$(dirname "$0")/../support/book_walk.sh"
start_session
# A home folder as Debian makes them, the user's alone (mode 0700), and a TMPDIR of its own.
home=$session_dir/home tmp=$session_dir/tmp
mkdir -m 0700 "$home" && mkdir "$tmp"
trace=$session_dir/trace
# LeakSanitizer cannot check a traced process.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
calls=creat,mkdir,mkdirat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir
calls+=,truncate,ftruncate,chmod,fchmodat,open,openat

cases=("the session's runtime folder|XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR TMPDIR=$tmp"
       "no XDG_RUNTIME_DIR|-u XDG_RUNTIME_DIR TMPDIR=$tmp"
       "no XDG_RUNTIME_DIR, TMPDIR missing|-u XDG_RUNTIME_DIR TMPDIR=$session_dir/missing")
for case in "${cases[@]}"; do
  what=${case%%|*} environment=${case#*|}
  # shellcheck disable=SC2086 # the environment is several words on purpose
  env $environment HOME="$home" strace -f -z -qq -e trace="$calls" -o "$trace" "$program" >/dev/null 2>&1 &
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
  left=$(find "$tmp" "$home" -mindepth 1)
  [ -z "$left" ] || fail "$what: the book left $left"
  echo "ok: $what, nothing written in the whole walk"
  wait_book_gone
done
