#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the Windows build under Wine against the Linux build: time
# from starting each program to its window being mapped on the X display
# (Xvfb, no window manager), the two taken in turn in each round, in a Wine
# prefix of the run's own whose server stays up between rounds, as it does
# on a desktop that runs Windows programs. Prints the medians and the ratio.
# Usage: bench/startup/windows_vs_linux.sh LINUX_WIRECALC WINDOWS_WIRECALC_EXE [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
linux_program=$(realpath "$1") windows_program=$(realpath "$2") rounds=${3:-15}
helpers=${WIRECALC_BENCH_BUILD:-$root/build/bench-startup}
cmake -S bench/startup -B "$helpers" -Wno-dev >/dev/null
cmake --build "$helpers" -j "$(nproc)" --target map_timer >/dev/null

before_cleanup() {
  WINEPREFIX=$scratch/wine wineserver -k 2>/dev/null || true
}
. bench/startup/private_display.sh
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
wineboot --init >/dev/null 2>&1

declare -A times
names=(linux windows)
declare -A commands=([linux]="$linux_program" [windows]="wine $windows_program")
for name in "${names[@]}"; do "$helpers/map_timer" ${commands[$name]} >/dev/null; done  # warm the caches
for round in $(seq "$rounds"); do
  for name in "${names[@]}"; do
    read -r micros _ < <("$helpers/map_timer" ${commands[$name]})
    times[$name]+="$micros "
  done
done

median() { tr ' ' '\n' | grep . | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
linux=$(median <<<"${times[linux]}") windows=$(median <<<"${times[windows]}")
awk -v l="$linux" -v w="$windows" -v r="$rounds" 'BEGIN {
  printf "time to map, medians of %d rounds: Linux %.1f ms, Windows under Wine %.1f ms, ratio %.2fx\n", r, l / 1000, w / 1000, w / l
}'
