#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets, the project's CMake build configured with
# clang and -DWIRECALC_FUZZ=ON (address and undefined-behaviour sanitizers on
# the code under test), and runs each for a given time.
# Usage: fuzz/run.sh SECONDS_PER_TARGET [BUILD_DIR] [TARGET]
#        fuzz/run.sh --smoke [BUILD_DIR]     (3,000 runs each: does it build and run)
# Corpora grow in BUILD_DIR/corpus/<target>; crashes land in BUILD_DIR/findings.
# CLANGXX: the compiler (clang++); WIRECALC_WERROR=ON fails the build on a
# warning, as the test run passes on its own build's setting.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:?usage: fuzz/run.sh SECONDS_PER_TARGET|--smoke [BUILD_DIR] [TARGET]}
out=${2:-$root/build-fuzz}
only=${3:-}
mkdir -p "$out/findings"

cmake -S "$root" -B "$out" -Wno-dev -DCMAKE_CXX_COMPILER="${CLANGXX:-clang++}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWIRECALC_FUZZ=ON -DWIRECALC_WERROR="${WIRECALC_WERROR:-OFF}" >"$out/configure.log" ||
  { cat "$out/configure.log" >&2; exit 1; }
cmake --build "$out" -j "$(nproc)"

if [ "$mode" = --smoke ]; then
  limit=(-runs=3000)
else
  limit=(-max_total_time="$mode")
fi
status=0 ran=0
while read -r program; do
  name=$(basename "$program")
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  mkdir -p "$out/corpus/$name"
  echo "== $name"
  "$program" "${limit[@]}" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$name-" "$out/corpus/$name" "$root/fuzz/seeds/$name" </dev/null || status=1
  ran=$((ran + 1))
done <"$out/fuzz_targets.txt"
[ "$ran" -gt 0 ] || { echo "fuzz/run.sh: no fuzz target ${only:+named $only }in $out/fuzz_targets.txt" >&2; exit 1; }
exit $status
