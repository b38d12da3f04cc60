#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) against the pure field rules, and runs each for a given time.
# Usage: fuzz/run.sh SECONDS_PER_TARGET [BUILD_DIR]
#        fuzz/run.sh --smoke [BUILD_DIR]     (3,000 runs each: does it build and run)
# Corpora grow in BUILD_DIR/corpus/<target>; crashes land in BUILD_DIR/findings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:?usage: fuzz/run.sh SECONDS_PER_TARGET|--smoke [BUILD_DIR]}
out=${2:-$root/build-fuzz}
mkdir -p "$out/findings"

clang=${CLANGXX:-clang++}
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root")
rules=("$root"/numeric_field/*.cpp "$root"/platform/linux/*.cpp)

status=0
for source in "$root"/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" .cpp)
  "$clang" "${flags[@]}" "$source" "${rules[@]}" -o "$out/$name"
  mkdir -p "$out/corpus/$name"
  if [ "$mode" = --smoke ]; then
    limit=(-runs=3000)
  else
    limit=(-max_total_time="$mode")
  fi
  echo "== $name"
  "$out/$name" "${limit[@]}" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$name-" "$out/corpus/$name" "$root/fuzz/seeds/$name" || status=1
done
exit $status
