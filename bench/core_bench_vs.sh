#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculation core's speed against an earlier commit's, in one run:
# builds core_bench of this tree and of REVISION (in a temporary worktree),
# then runs the two in turn, ROUNDS times, and prints each benchmark's
# fastest median and the ratio now / then (below 1 is faster). Alternating
# spreads the machine's own load over both sides.
#   bench/core_bench_vs.sh REVISION [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: bench/core_bench_vs.sh REVISION [ROUNDS]" >&2
  exit 2
fi
revision=$1 rounds=${2:-5}
filter='BM_FormatResult|BM_SnprintfReference|BM_ButtonPress|BM_Calculate'
jobs=$(nproc)

then_tree=$(mktemp -d)
trap 'git worktree remove --force "$then_tree" >/dev/null 2>&1 || true; rm -rf "$then_tree"' EXIT
git worktree add --detach "$then_tree" "$revision" >/dev/null 2>&1

build() {  # source dir, build dir
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -Wno-dev >"$2.configure.log" 2>&1 ||
    { cat "$2.configure.log" >&2; return 1; }
  cmake --build "$2" -j "$jobs" --target core_bench >"$2.build.log" 2>&1 || { tail -30 "$2.build.log" >&2; return 1; }
}
mkdir -p build
build . build/bench-now
build "$then_tree" "$then_tree/build"
now=build/bench-now/bench/core_bench
earlier=$then_tree/build/bench/core_bench

# name -> fastest median (ns) over the rounds, per side
declare -A best_now best_then
medians() {  # program: "name median_ns" lines
  "$1" --benchmark_filter="$filter" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"?$/ { name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); print name, $3 }'
}
keep_fastest() {  # array name, program
  local -n best=$1
  while read -r name ns; do
    if [ -z "${best[$name]:-}" ] || awk -v a="$ns" -v b="${best[$name]}" 'BEGIN { exit !(a < b) }'; then
      best[$name]=$ns
    fi
  done < <(medians "$2")
}
for ((round = 1; round <= rounds; round++)); do
  keep_fastest best_then "$earlier"
  keep_fastest best_now "$now"
done
printf '%-22s %12s %12s %8s\n' benchmark "$revision (ns)" "now (ns)" ratio
for name in BM_Calculate BM_FormatResult BM_SnprintfReference BM_ButtonPress; do
  if [ -z "${best_now[$name]:-}" ] || [ -z "${best_then[$name]:-}" ]; then
    echo "core_bench_vs: no figure for $name from one of the two programs" >&2
    exit 1
  fi
  awk -v n="$name" -v a="${best_then[$name]}" -v b="${best_now[$name]}" \
    'BEGIN { printf "%-22s %12.1f %12.1f %7.2fx\n", n, a, b, b / a }'
done
