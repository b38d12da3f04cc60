#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: time from starting a program to its window being
# mapped (wall clock, and the processor time used by then, which other load
# on the machine disturbs less), and its peak resident memory, under Xvfb
# (no window manager), for wirecalc, a minimal Qt 6 program with the same
# 29 plain widgets, and xcalc, taken in turn in each round. Prints the
# medians and the ratios.
# Usage: bench/startup/run.sh [WIRECALC] [ROUNDS]
#   WIRECALC defaults to a Release build in build/release; ROUNDS to 30.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
program=${1:-}
rounds=${2:-30}
if [ -z "$program" ]; then
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -Wno-dev >/dev/null
  cmake --build build/release -j "$(nproc)" --target wirecalc >/dev/null
  program=$root/build/release/ui/wirecalc
fi
program=$(realpath "$program")
helpers=${WIRECALC_BENCH_BUILD:-$root/build/bench-startup}
cmake -S bench/startup -B "$helpers" -Wno-dev >/dev/null
cmake --build "$helpers" -j "$(nproc)" >/dev/null

. bench/startup/private_display.sh
export HOME=$scratch

names=(wirecalc minimal xcalc)
command_wirecalc=("$program") command_minimal=("$helpers/minimal_window") command_xcalc=(xcalc)
. bench/startup/rounds.sh
startup_rounds
awk -v w="${time_median[wirecalc]}" -v q="${time_median[minimal]}" -v x="${time_median[xcalc]}" \
    -v wp="${processor_median[wirecalc]}" -v qp="${processor_median[minimal]}" -v xp="${processor_median[xcalc]}" \
    -v wm="${memory_median[wirecalc]}" -v qm="${memory_median[minimal]}" -v xm="${memory_median[xcalc]}" -v r="$rounds" 'BEGIN {
  printf "medians of %d rounds\n", r
  printf "wirecalc / minimal Qt: time %.2fx (goal <= 1.10x), processor %.2fx, memory %.2fx\n", w / q, wp / qp, wm / qm
  printf "wirecalc / xcalc:      time %.2fx, processor %.2fx, memory %.2fx\n", w / x, wp / xp, wm / xm
  printf "minimal Qt / xcalc:    time %.2fx\n", q / x
  printf "wirecalc peak RSS %.1f MiB (goal < 32 MiB)\n", wm / 1024
}'
