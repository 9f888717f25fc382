#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands, on a Debian 12 or 13 that may have nothing but git:
#   ./do run     installs what the book needs, builds it (Release) and starts it
#   ./do test    installs what the tests need, builds and runs both suites
# and for contributors (the Makefile's build and check): ./do build, ./do check.
# Each stage's output goes to a log; the terminal gets one line per stage.
set -eu
cd "$(dirname "$0")"
jobs=${JOBS:-$(nproc)}
testing=-DBUILD_TESTING=ON

# stage NAME LOG COMMAND...: runs the command into LOG and says how far it got;
# on failure failed_log names LOG.
stage() {
  name=$1 log=$2
  shift 2
  mkdir -p "$(dirname "$log")"
  started=$(date +%s)
  if [ -t 1 ]; then live=1; else live=0; fi
  printf '%s … ' "$name"
  : >"$log" # there before tail follows it
  { "$@" >"$log" 2>&1 && echo 0 >"$log.status" || echo $? >"$log.status"; } &
  runner=$!
  # The build's [ 42%] and ctest's 12/40 make the line count up while it runs.
  [ "$live" = 0 ] || tail -f --pid="$runner" "$log" 2>/dev/null | awk -v name="$name" '
    /^\[ *[0-9]+%\]/ { sub(/^\[ */, ""); sub(/%.*/, ""); printf "\r%s … %s%%", name, $0; fflush() }
    /^ *[0-9]+\/[0-9]+ Test/ { sub(/^ */, ""); sub(/ .*/, ""); printf "\r%s … %s", name, $0; fflush() }'
  wait "$runner" || true
  status=$(cat "$log.status")
  rm -f "$log.status"
  elapsed=$(($(date +%s) - started))
  [ "$live" = 0 ] || printf '\r\033[K%s … ' "$name"
  if [ "$status" -eq 0 ]; then
    printf 'done (%s s)\n' "$elapsed"
    return 0
  fi
  printf 'FAILED after %s s; its log: %s\n' "$elapsed" "$log"
  failed_log=$log
  return 1
}

build_dir() { if [ "$1" = sanitize ]; then echo build-sanitize; else echo build; fi; }
label() { if [ "$1" = sanitize ]; then echo sanitized; else echo Release; fi; }

# $testing: -DBUILD_TESTING=ON for the test commands; the run command leaves the tests
# out of a first configuration, as their tools (valgrind, Xvfb …) are not installed.
configure_and_build() { # preset [target]
  cmake --preset "$1" $testing && cmake --build --preset "$1" -j "$jobs" ${2:+--target "$2"}
}

# build PRESET WHAT [TARGET]: a failure shows the end of the log, where the
# compiler's or CMake's complaint is.
build() {
  stage "Building $2 ($(label "$1"))" "$(build_dir "$1")/logs/build.log" configure_and_build "$1" ${3:+"$3"} \
    || { tail -n 30 "$failed_log" >&2; return 1; }
}

# suite PRESET: builds and runs one suite, and prints ctest's summary, passed or
# not (the failed tests are listed in it).
suite() {
  build "$1" "the program and its tests" || return 1
  dir=$(build_dir "$1")
  suite_status=0
  stage "Testing ($(label "$1"))" "$dir/logs/test.log" ctest --preset "$1" -j "$jobs" || suite_status=1
  awk '/tests passed/ || /^The following tests/ || (/^\t/ && listing) { print "  " $0 }
       /^The following tests/ { listing = 1 }' "$dir/logs/test.log"
  return "$suite_status"
}

# tally: both suites' results in one closing line, "N passed, N failed".
tally() {
  cat build/logs/test.log build-sanitize/logs/test.log 2>/dev/null | awk '
    / tests failed out of / { for (i = 1; i <= NF; i++) if ($i == "failed") { failed += $(i - 2); total += $NF } }
    END { printf "Tests: %d passed, %d failed\n", total - failed, failed }'
}

no_display() {
  [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]
}

case "${1:-}" in
  run)
    if no_display; then
      echo "Tirelou needs a desktop session to open its windows: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
      exit 1
    fi
    scripts/install-deps run
    [ -f build/CMakeCache.txt ] || testing=-DBUILD_TESTING=OFF
    build release "the program" tirelou
    exec build/tirelou ;;
  build)
    scripts/install-deps run tests benchmarks package
    build release "the program and its tests" ;;
  check)
    scripts/install-deps run tests benchmarks package
    suite sanitize ;;
  test)
    scripts/install-deps run tests benchmarks package
    # Both suites run and report, whichever fails.
    failed=
    rm -f build/logs/test.log build-sanitize/logs/test.log
    suite release || failed="${failed} Release"
    suite sanitize || failed="${failed} sanitized"
    tally
    if [ -n "$failed" ]; then
      echo "Failed suites:${failed} (the logs named above say why)." >&2
      exit 1
    fi
    echo "Both suites passed (Release and sanitized)." ;;
  *)
    echo "usage: ./do run | test | build | check" >&2
    exit 2 ;;
esac
