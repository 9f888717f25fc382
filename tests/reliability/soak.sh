#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long reliability runs behind `make soak`, on the release build:
#  1. a million random events in-process, the book's rules checked after each,
#     with the heap and the resident size checked for growth;
#  2. memcheck over twenty thousand random events;
#  3. the real program on Xvfb: idle CPU, and its resident size over ten thousand
#     random clicks and words;
#  4. libFuzzer over the picture decoder, in a clang build of its own (build-fuzz/).
# SOAK_SEED, SOAK_EVENTS and SOAK_FUZZ_SECONDS override the defaults.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/tests/reliability
build=$root/build
seed=${SOAK_SEED:-$(date +%s)}
events=${SOAK_EVENTS:-1000000}
fuzz_seconds=${SOAK_FUZZ_SECONDS:-120}
export QT_QPA_PLATFORM=offscreen

echo "== random input: $events events, seed $seed"
"$build/tests/reliability/random_input" --seed "$seed" --events "$events" \
  --max-heap-growth-kb 512 --max-rss-growth-kb 16384

echo "== memcheck over 20000 random events, seed $seed"
valgrind -q --error-exitcode=99 --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --num-callers=40 --suppressions="$here/valgrind.supp" \
  "$build/tests/reliability/random_input" --seed "$seed" --events 20000

echo "== the real program on Xvfb"
env -u QT_QPA_PLATFORM TIRELOU_CONTROL_PLACES="$build/tests/support/control_places.sh" bash "$here/real_windows_soak.sh" "$build/tirelou" 2000 "$seed"

echo "== libFuzzer over PictureControl::decode, $fuzz_seconds s"
cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer" -DTIRELOU_FUZZ=ON >/dev/null
cmake --build "$root/build-fuzz" --target fuzz_picture_decode -j "$(nproc)" >/dev/null
corpus=$(mktemp -d) log=$(mktemp)
trap 'rm -rf "$corpus" "$log"' EXIT
cp "$root"/src/pictures/data/* "$corpus"
"$root/build-fuzz/tests/reliability/fuzz_picture_decode" \
  -max_total_time="$fuzz_seconds" -max_len=16384 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$root/build-fuzz/" "$corpus" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$log"
echo "ok: the soak found nothing"
