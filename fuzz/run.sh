#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) against the pure core, the field rules, the sizing layer and
# the pieces of wirecalc-cli, and runs each for a given time.
# Usage: fuzz/run.sh SECONDS_PER_TARGET [BUILD_DIR] [TARGET]
#        fuzz/run.sh --smoke [BUILD_DIR]     (3,000 runs each: does it build and run)
# Corpora grow in BUILD_DIR/corpus/<target>; crashes land in BUILD_DIR/findings.
# FUZZ_WARNING_FLAGS: warning flags for every compile ("-Wall -Wextra
# -Werror"); the test run hands in the build's own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:?usage: fuzz/run.sh SECONDS_PER_TARGET|--smoke [BUILD_DIR]}
out=${2:-$root/build-fuzz}
only=${3:-}
mkdir -p "$out/findings" "$out/objects"

clang=${CLANGXX:-clang++}
read -r -a warnings <<<"${FUZZ_WARNING_FLAGS:-}"
flags=(-std=c++20 -O1 -g -fno-sanitize-recover=undefined -I"$root" "${warnings[@]}")
# The version --version shows, from the one place that sets it.
version=$(sed -n 's/^project(wirecalc VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

# The sizing layer's tables, embedded as the CMake build embeds them.
cmake -DDATA_DIR="$root/sizing/data" -DOUTPUT="$out/sizing/embedded_tables.cpp" -P "$root/sizing/embed_tables.cmake"

# The code under test, built once into one library for all targets.
objects=()
for source in "$root"/platform/linux/*.cpp "$root"/platform/*.cpp "$root"/calc/*.cpp "$root"/numeric_field/*.cpp \
  "$root"/sizing/*.cpp "$out"/sizing/embedded_tables.cpp "$root"/cli/*.cpp; do
  [ "$(basename "$source")" = main.cpp ] && continue
  object="$out/objects/$(basename "$(dirname "$source")")-$(basename "$source" .cpp).o"
  "$clang" "${flags[@]}" -fsanitize=fuzzer-no-link,address,undefined \
    -DWIRECALC_VERSION="\"$version\"" -c "$source" -o "$object"
  objects+=("$object")
done
rm -f "$out/libtested.a"
ar rcs "$out/libtested.a" "${objects[@]}"

status=0
for source in "$root"/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" .cpp)
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  "$clang" "${flags[@]}" -fsanitize=fuzzer,address,undefined "$source" "$out/libtested.a" -o "$out/$name"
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
