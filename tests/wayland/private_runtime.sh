# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wayland scripts that start weston themselves: a private runtime folder
# for the compositor's socket, and every process put in pids stopped at the end.
runtime=$(mktemp -d)
chmod 700 "$runtime"
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$runtime"
}
trap stop EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
