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

names=(sizing bare)
command_sizing=("$program") command_bare=("$helpers/bare_window" "$scratch/widgets.tsv")
before_start() { rm -rf "$HOME" && mkdir -p "$HOME"; }  # no settings of the round before
. bench/startup/rounds.sh
startup_rounds
awk -v s="${time_median[sizing]}" -v b="${time_median[bare]}" -v sp="${processor_median[sizing]}" \
    -v bp="${processor_median[bare]}" -v sm="${memory_median[sizing]}" -v bm="${memory_median[bare]}" -v r="$rounds" 'BEGIN {
  printf "medians of %d rounds\n", r
  printf "wirecalc-sizing / bare Qt replica: time %.2fx (goal <= 1.20x), processor %.2fx, memory %.2fx\n", s / b, sp / bp, sm / bm
}'
