#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark of the sizing window: time from starting the program
# to its window being mapped (wall clock, and the processor time used by
# then), and its peak resident memory, under Xvfb (no window manager),
# against a bare Qt 6 program that builds the same widgets from a list the
# window itself gives (sizing_widget_tree), the two taken in turn in each
# round, each with a fresh home (no settings). Prints the medians and the
# ratios.
# Usage: bench/startup/sizing_run.sh [ROUNDS]
#   ROUNDS defaults to 30; the programs are built in build/release.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
rounds=${1:-30}
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -Wno-dev >/dev/null
cmake --build build/release -j "$(nproc)" --target wirecalc-sizing sizing_widget_tree >/dev/null
program=$root/build/release/ui/sizing/wirecalc-sizing
helpers=${WIRECALC_BENCH_BUILD:-$root/build/bench-startup}
cmake -S bench/startup -B "$helpers" -Wno-dev >/dev/null
cmake --build "$helpers" -j "$(nproc)" >/dev/null

. bench/startup/private_display.sh
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config
mkdir -p "$HOME"
QT_QPA_PLATFORM=offscreen "$root/build/release/bench/sizing_widget_tree" >"$scratch/widgets.tsv" 2>/dev/null
echo "the bare replica builds $(($(wc -l <"$scratch/widgets.tsv") - 1)) widgets, menus and entries"

declare -A times processors memories
names=(sizing bare)
declare -A commands=([sizing]="$program" [bare]="$helpers/bare_window $scratch/widgets.tsv")
fresh_home() { rm -rf "$HOME" && mkdir -p "$HOME"; }
for name in "${names[@]}"; do fresh_home; "$helpers/map_timer" ${commands[$name]} >/dev/null; done  # warm the caches
for round in $(seq "$rounds"); do
  for name in "${names[@]}"; do
    fresh_home
    read -r micros processor kib < <("$helpers/map_timer" ${commands[$name]})
    times[$name]+="$micros "
    processors[$name]+="$processor "
    memories[$name]+="$kib "
  done
done

median() { tr ' ' '\n' | grep . | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
declare -A time_median processor_median memory_median
printf '%-9s %16s %20s %14s\n' program "time to map, ms" "processor time, ms" "peak RSS, MiB"
for name in "${names[@]}"; do
  time_median[$name]=$(median <<<"${times[$name]}")
  processor_median[$name]=$(median <<<"${processors[$name]}")
  memory_median[$name]=$(median <<<"${memories[$name]}")
  awk -v n="$name" -v t="${time_median[$name]}" -v p="${processor_median[$name]}" -v m="${memory_median[$name]}" \
    'BEGIN {printf "%-9s %16.1f %20.1f %14.1f\n", n, t / 1000, p / 1000, m / 1024}'
done
awk -v s="${time_median[sizing]}" -v b="${time_median[bare]}" -v sp="${processor_median[sizing]}" \
    -v bp="${processor_median[bare]}" -v sm="${memory_median[sizing]}" -v bm="${memory_median[bare]}" -v r="$rounds" 'BEGIN {
  printf "medians of %d rounds\n", r
  printf "wirecalc-sizing / bare Qt replica: time %.2fx (goal <= 1.20x), processor %.2fx, memory %.2fx\n", s / b, sp / bp, sm / bm
}'
