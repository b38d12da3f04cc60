# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the start-up benchmarks: starts each program of `names` in
# turn, `rounds` times after one start that warms the caches, through
# map_timer (in `helpers`), and prints each one's medians of time to map,
# processor time and peak resident memory. A program's command line is the
# array command_<name>; before_start, when defined, runs before each start.
# Leaves the medians in time_median, processor_median and memory_median.
startup_rounds() {
  declare -gA time_median processor_median memory_median
  local -A times processors memories
  local name round micros processor kib
  start() {  # name
    local -n command=command_$1
    if declare -F before_start >/dev/null; then before_start; fi
    "$helpers/map_timer" "${command[@]}"
  }
  for name in "${names[@]}"; do start "$name" >/dev/null; done
  for round in $(seq "$rounds"); do
    for name in "${names[@]}"; do
      read -r micros processor kib < <(start "$name")
      times[$name]+="$micros "
      processors[$name]+="$processor "
      memories[$name]+="$kib "
    done
  done
  median() { tr ' ' '\n' | grep . | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
  printf '%-9s %16s %20s %14s\n' program "time to map, ms" "processor time, ms" "peak RSS, MiB"
  for name in "${names[@]}"; do
    time_median[$name]=$(median <<<"${times[$name]}")
    processor_median[$name]=$(median <<<"${processors[$name]}")
    memory_median[$name]=$(median <<<"${memories[$name]}")
    awk -v n="$name" -v t="${time_median[$name]}" -v p="${processor_median[$name]}" -v m="${memory_median[$name]}" \
      'BEGIN {printf "%-9s %16.1f %20.1f %14.1f\n", n, t / 1000, p / 1000, m / 1024}'
  done
}
