#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times wirecalc-cli --batch on generated CSV: 1,000,000 rows for the speed,
# and 10,000 rows beside it to show that memory does not grow with the rows.
# Usage: bench/batch_bench.sh [path/to/wirecalc-cli]
# Without a path it builds build/release's wirecalc-cli first.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-}
if [ -z "$program" ]; then
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -Wno-dev >/dev/null
  cmake --build build/release -j "$(nproc)" --target wirecalc-cli >/dev/null
  program=build/release/cli/wirecalc-cli
fi
[ -x /usr/bin/time ] || { echo "batch_bench: needs GNU time (Debian package 'time')" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Rows that vary every column: lengths, voltages, currents, sections of both
# entries, both materials and both conductor counts, and a few empty cells.
generate() {  # rows
  awk -v rows="$1" 'BEGIN {
    print "length,voltage,current,section,entry,material,conductors"
    split("area diameter", entry, " "); split("copper aluminium", material, " ")
    for (i = 0; i < rows; i++) {
      printf "%.2f,%d,%.3f,%.3f,%s,%s,%s\n", 0.5 + (i % 997) * 0.37, 12 + (i % 23) * 10,
        0.01 + (i % 101) * 0.25, 0.5 + (i % 13) * 0.75, entry[1 + i % 2], material[1 + int(i / 2) % 2],
        (i % 7 == 0) ? "" : 1 + i % 2
    }
  }' >"$work/rows-$1.csv"
}

measure() {  # rows
  local rows=$1 status
  generate "$rows"
  set +e
  /usr/bin/time -v -o "$work/time-$rows" "$program" --batch <"$work/rows-$rows.csv" >"$work/out-$rows.csv"
  status=$?
  set -e
  if [ "$status" -ne 0 ]; then echo "batch_bench: wirecalc-cli exited with $status" >&2; exit 1; fi
  local lines
  lines=$(wc -l <"$work/out-$rows.csv")
  [ "$lines" -eq $((rows + 1)) ] || { echo "batch_bench: $lines output lines for $rows rows" >&2; exit 1; }
  awk -v rows="$rows" -F': ' '
    /Elapsed \(wall clock\) time/ { n = split($2, part, ":"); seconds = part[n] + (n > 1 ? part[n - 1] * 60 : 0) }
    /User time/ { user = $2 }
    /System time/ { sys = $2 }
    /Maximum resident set size/ { rss = $2 }
    END {
      printf "%9d rows: %6.2f s wall (%.2f s user, %.2f s system), %10.0f rows/s, peak RSS %d KiB\n",
        rows, seconds, user, sys, (seconds > 0 ? rows / seconds : 0), rss
    }' "$work/time-$rows"
}

echo "wirecalc-cli --batch ($program)"
measure 10000
measure 1000000
