#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's recipes for a table too large for one process: GNU parallel
# cuts the rows into blocks, each block (with the header repeated) goes to a
# wirecalc-cli --batch --no-header of its own, and the blocks' rows come back
# in order after the one header line; both for a file (--pipepart) and for a
# stream (--pipe). Each recipe's output must equal the one-process output
# byte for byte, and each block's run must have ended normally (status 0, or
# 1 for its failing rows).
# Usage: parallel_recipe.sh WIRECALC_CLI [ROWS]
set -uo pipefail
cli=$1 rows=${2:-200000}
command -v parallel >/dev/null || { echo "FAIL: GNU parallel is missing (Debian package 'parallel')"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The columns in an order of their own, every new one used, and rows that
# fail (a section of 0, no section enough) among them.
awk -v rows="$rows" 'BEGIN {
  print "temperature,current,voltage,length,section,entry,material,conductors,phases,power_factor,max_drop"
  split("area diameter", entry, " "); split("copper aluminium", material, " ")
  for (i = 0; i < rows; i++) {
    three = i % 5 == 0
    choose = i % 11 == 0
    printf "%s,%.2f,%d,%.2f,%s,%s,%s,%s,%s,%s,%s\n",
      (i % 3 == 0) ? sprintf("%.1f", -60 + (i % 311)) : "", 0.5 + (i % 97) * 1.5, 12 + (i % 23) * 20,
      1 + (i % 997) * 0.37, choose ? "" : (i % 101 == 0 ? "0" : sprintf("%.3f", 0.5 + (i % 13) * 0.75)),
      entry[1 + i % 2], material[1 + int(i / 2) % 2], three ? "" : 1 + i % 2, three ? 3 : "",
      three && i % 2 ? "0.85" : "", choose ? (i % 7 == 0 ? "0.001" : 1 + i % 5) : ""
  }
}' >"$work/table.csv"

"$cli" --batch <"$work/table.csv" >"$work/one.csv" 2>/dev/null
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: the one-process run exited with $status, expected 1 (some rows fail)"; exit 1; }

# The recipes as README.md gives them, with blocks small enough to make
# several: for a table in a file each job reads its own part (--pipepart),
# also one part a job slot (--block -1; three slots, so that it splits on
# any machine); for a stream every byte passes through parallel (--pipe).
recipe() {  # --pipepart or --pipe, block size
  local command
  command="$(printf '%q' "$cli") --batch --no-header"
  if [ "$1" = --pipepart ]; then
    head -n 1 "$work/table.csv" | "$cli" --batch
    parallel --pipepart -a "$work/table.csv" --header : --keep-order --block "$2" --jobs 3 --joblog "$work/jobs" \
      "$command"
    return
  fi
  # The header read off the stream, then put back in front of the rows.
  {
    IFS= read -r header
    printf '%s\n' "$header" | "$cli" --batch
    { printf '%s\n' "$header"; cat; } |
      parallel --pipe --header : --keep-order --block "$2" --joblog "$work/jobs" "$command"
  } <"$work/table.csv"
}

failures=0
lines=$(wc -l <"$work/one.csv")
[ "$lines" -eq $((rows + 1)) ] || { echo "FAIL: $lines output lines for $rows rows"; failures=$((failures + 1)); }
for how in "--pipepart 1M" "--pipepart -1" "--pipe 1M"; do
  rm -f "$work/jobs"
  # shellcheck disable=SC2086 # the form and its block size
  recipe $how >"$work/recipe.csv" 2>/dev/null
  jobs=$(awk 'NR > 1' "$work/jobs" | wc -l)
  [ "$jobs" -ge 2 ] || { echo "FAIL: $how: parallel ran $jobs jobs; the table was not split"; failures=$((failures + 1)); }
  abnormal=$(awk 'NR > 1 && ($7 > 1 || $8 != 0)' "$work/jobs")
  [ -z "$abnormal" ] ||
    { echo "FAIL: $how: blocks whose run did not end normally:"; echo "$abnormal"; failures=$((failures + 1)); }
  if cmp "$work/one.csv" "$work/recipe.csv"; then
    echo "$how: $rows rows in $jobs blocks: the recipe's output equals the one-process output"
  else
    echo "FAIL: $how: the recipe's output differs from the one-process output"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
