#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times wirecalc-cli --batch on generated CSV, in one run:
# - the plain table of the window's seven columns, and the same rows with the
#   tool's optional columns present (three phases, power factor, conductor
#   temperature, an empty max_drop): 1,000,000 rows for the speed and the
#   ratio of the two, 10,000 beside them to show that memory does not grow
#   with the rows;
# - 1,000,000 rows that each choose a section by max_drop (up to 22
#   calculations a row);
# - the README's GNU parallel recipes against one process, on 4,000,000 rows
#   of the optional-columns table (enough to keep every core busy): rows per
#   second and the speed-up on this machine's cores, for a table in a file
#   (--pipepart: each job reads its own part; --block -1, one part a core,
#   and blocks of 10 MB) and for a stream (--pipe: every byte passes through
#   parallel, in blocks of 10 MB);
# - a section chosen by every criterion (drop, capacity with its factors
#   and an overload device, short circuit, automatic disconnection with the
#   protective conductor of Table 54.2, up to two cables in parallel) against
#   the drop alone, on the same 1,000,000 rows (its own section at the end).
# The machine's load average comes first: on cores busy with other work
# the recipe cannot gain, and every figure is slower.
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
program=$(realpath "$program")
[ -x /usr/bin/time ] || { echo "batch_bench: needs GNU time (Debian package 'time')" >&2; exit 1; }
command -v parallel >/dev/null || { echo "batch_bench: needs GNU parallel (Debian package 'parallel')" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Rows that vary every column: lengths, voltages, currents, sections of both
# entries, both materials and both conductor counts, and a few empty cells.
# "optional" adds the tool's columns to the same rows: every fifth a
# three-phase line (half of them with a power factor), every third a
# conductor temperature. "max_drop" gives every row a maximum drop instead
# of a section.
generate() {  # kind, rows
  [ -f "$work/$1-$2.csv" ] && return
  awk -v kind="$1" -v rows="$2" 'BEGIN {
    optional = kind != "plain"
    printf "length,voltage,current,section,entry,material,conductors%s\n",
      optional ? ",max_drop,phases,power_factor,temperature" : ""
    split("area diameter", entry, " "); split("copper aluminium", material, " ")
    for (i = 0; i < rows; i++) {
      three = optional && i % 5 == 0
      printf "%.2f,%d,%.3f,%s,%s,%s,%s", 0.5 + (i % 997) * 0.37, 12 + (i % 23) * 10,
        0.01 + (i % 101) * 0.25, kind == "max_drop" ? "" : sprintf("%.3f", 0.5 + (i % 13) * 0.75),
        entry[1 + i % 2], material[1 + int(i / 2) % 2], (three || i % 7 == 0) ? "" : 1 + i % 2
      if (optional)
        printf ",%s,%s,%s,%s", kind == "max_drop" ? sprintf("%.1f", 0.5 + (i % 50) * 0.2) : "", three ? 3 : "",
          three && i % 2 ? "0.85" : "", i % 3 == 0 ? sprintf("%.1f", -20 + (i % 111)) : ""
      printf "\n"
    }
  }' >"$work/$1-$2.csv"
}

declare -A wall cpu
report() {  # label, rows, time file
  awk -v label="$1" -v rows="$2" -F': ' '
    /Elapsed \(wall clock\) time/ { n = split($2, part, ":"); seconds = part[n] + (n > 1 ? part[n - 1] * 60 : 0) }
    /User time/ { user = $2 }
    /System time/ { sys = $2 }
    /Maximum resident set size/ { rss = $2 }
    END {
      printf "%-29s %9d rows: %6.2f s wall (%.2f s user, %.2f s system), %10.0f rows/s, peak RSS %d KiB\n",
        label, rows, seconds, user, sys, (seconds > 0 ? rows / seconds : 0), rss
    }' "$3"
  # The best of the rounds: other work on the machine only ever adds time.
  local seconds used
  seconds=$(awk -F': ' '/Elapsed \(wall clock\) time/ { n = split($2, p, ":"); print p[n] + (n > 1 ? p[n - 1] * 60 : 0) }' "$3")
  used=$(awk -F': ' '/User time|System time/ { total += $2 } END { print total }' "$3")
  wall[$1-$2]=$(awk -v a="$seconds" -v b="${wall[$1-$2]:-}" 'BEGIN { print (b == "" || a < b) ? a : b }')
  cpu[$1-$2]=$(awk -v a="$used" -v b="${cpu[$1-$2]:-}" 'BEGIN { print (b == "" || a < b) ? a : b }')
}

measure() {  # kind, rows
  local kind=$1 rows=$2 status
  generate "$kind" "$rows"
  set +e
  /usr/bin/time -v -o "$work/time" "$program" --batch <"$work/$kind-$rows.csv" >"$work/out.csv" 2>"$work/err"
  status=$?
  set -e
  # Some long, heavy lines find no section enough: those rows fail, with status 1.
  if [ "$status" -ne 0 ] && ! { [ "$kind" = max_drop ] && [ "$status" -eq 1 ]; }; then
    cat "$work/err" >&2
    echo "batch_bench: wirecalc-cli exited with $status ($kind)" >&2
    exit 1
  fi
  local lines
  lines=$(wc -l <"$work/out.csv")
  [ "$lines" -eq $((rows + 1)) ] || { echo "batch_bench: $lines output lines for $rows rows" >&2; exit 1; }
  report "$kind" "$rows" "$work/time"
  [ "$status" -eq 0 ] || echo "  ($(tail -n 1 "$work/err" | sed 's/^wirecalc-cli: //'): no section enough)"
}

measure_recipe() {  # kind, rows, --pipepart or --pipe, block size: against $work/one-<kind>-<rows>.csv
  local kind=$1 rows=$2 how=$3 block=$4
  /usr/bin/time -v -o "$work/time" bash -c '
    { head -n 1 "$2" | "$1" --batch
      if [ "$3" = --pipepart ]; then
        parallel --pipepart -a "$2" --header : --keep-order --block "$4" "$1 --batch --no-header"
      else
        parallel --pipe --header : --keep-order --block "$4" "$1 --batch --no-header" <"$2"
      fi
    } >"$5" 2>/dev/null' recipe "$program" "$work/$kind-$rows.csv" "$how" "$block" "$work/recipe.csv"
  report "$kind parallel $how --block $block" "$rows" "$work/time"
  cmp -s "$work/one-$kind-$rows.csv" "$work/recipe.csv" ||
    { echo "batch_bench: the $how --block $block recipe's output differs" >&2; exit 1; }
}

echo "wirecalc-cli --batch ($program); load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
measure plain 10000
measure optional 10000
# Alternated, so that a change in the machine's load falls on both.
for round in 1 2 3 4 5; do
  measure plain 1000000
  measure optional 1000000
done
measure max_drop 1000000
recipe_rows=4000000
for round in 1 2; do
  measure optional "$recipe_rows"
  [ -f "$work/one-optional-$recipe_rows.csv" ] || cp "$work/out.csv" "$work/one-optional-$recipe_rows.csv"
  measure_recipe optional "$recipe_rows" --pipepart -1
  measure_recipe optional "$recipe_rows" --pipepart 10M
  measure_recipe optional "$recipe_rows" --pipe 10M
done
awk -v plain="${wall[plain-1000000]}" -v optional="${wall[optional-1000000]}" \
  -v plainCpu="${cpu[plain-1000000]}" -v optionalCpu="${cpu[optional-1000000]}" \
  -v one="${wall[optional-$recipe_rows]}" -v whole="${wall[optional parallel --pipepart --block -1-$recipe_rows]}" \
  -v part="${wall[optional parallel --pipepart --block 10M-$recipe_rows]}" \
  -v pipe="${wall[optional parallel --pipe --block 10M-$recipe_rows]}" -v rows="$recipe_rows" -v cores="$(nproc)" 'BEGIN {
  printf "best of the rounds:\n"
  printf "optional columns / plain: %.2f x the wall time, %.2f x the processor time\n", optional / plain,
    optionalCpu / plainCpu
  printf "on %d rows and %d cores, the rows per second of one process (%.2f s) times:\n", rows, cores, one
  printf "  parallel --pipepart --block -1:  %5.2f (%.2f s)\n", one / whole, whole
  printf "  parallel --pipepart --block 10M: %5.2f (%.2f s)\n", one / part, part
  printf "  parallel --pipe --block 10M:     %5.2f (%.2f s)\n", one / pipe, pipe
}'

# ---- Cable sizing: a section chosen by every criterion against the drop alone ----
# The same 1,000,000 rows, in a table of the same columns, choose their
# section by the maximum drop alone ("drop_only": the sizing cells empty),
# then by the drop, the current-carrying capacity with its factors and an
# overload device, the short circuit, and automatic disconnection in TN or TT
# (breakers of every curve and fuses, Ze given or the conventional method,
# some RCDs in TT, up to two cables in parallel: "sizing"); 10,000 rows of
# each beside them show that memory does not grow with the rows.
generate_sizing() {  # kind, rows
  [ -f "$work/$1-$2.csv" ] && return
  awk -v kind="$1" -v rows="$2" '
  # A fuse takes the next standard rating of IEC 60269-1 (the gates table).
  function rated(amperes, fuse,    n, k) {
    if (!fuse)
      return amperes
    n = split("16 20 25 32 40 50 63 80 100 125 160 200 250 315 400", fuses, " ")
    for (k = 1; k < n && fuses[k] < amperes; k++)
      ;
    return fuses[k]
  }
  BEGIN {
    sizing = kind == "sizing"
    printf "length,voltage,current,material,max_drop,phases,power_factor,installation,insulation,ambient,"
    printf "circuits,protective_device,device_type,fault_current,fault_time,earthing,circuit,curve,rcd,"
    printf "earth_electrode_resistance,earth_loop_impedance,max_parallel\n"
    split("A1 A2 B1 B2 C D1 D2 E", method, " "); split("copper aluminium", material, " ")
    split("pvc xlpe", insulation, " "); split("breaker fuse", device, " "); split("B C D", curve, " ")
    for (i = 0; i < rows; i++) {
      three = i % 4 == 0
      current = 1 + (i % 157) * 0.75
      printf "%.2f,%d,%.2f,%s,%.1f,%s,%s", 1 + (i % 499) * 0.41, three ? 400 : 230, current,
        material[1 + int(i / 3) % 2], 1 + (i % 40) * 0.2, three ? 3 : "", i % 2 ? "0.9" : ""
      if (sizing)
        printf ",%s,%s,%d,%d,%d,%s,%.1f,%.2f", method[1 + i % 8], insulation[1 + int(i / 8) % 2], 20 + (i % 5) * 5,
          1 + i % 4, rated(int(current) + 1 + i % 8, int(i / 16) % 2), device[1 + int(i / 16) % 2], 1 + (i % 20) * 0.5,
          0.1 + (i % 30) * 0.1
      else
        printf ",,,,,,,,"
      # TN with a breaker of each curve, or a fuse on a distribution circuit
      # (5 s, its gate), every other row with Ze; every seventh row TT with
      # an RCD and its electrode.
      tt = i % 7 == 0
      fuse = int(i / 16) % 2
      if (sizing)
        printf ",%s,%s,%s,%s,%s,%s,2", tt ? "TT" : "TN", fuse ? "distribution" : "", fuse ? "" : curve[1 + i % 3],
          tt ? "30" : "", tt ? sprintf("%d", 10 + i % 200) : "",
          !tt && i % 2 ? sprintf("%.2f", 0.05 + (i % 9) * 0.04) : ""
      else
        printf ",,,,,,,"
      printf "\n"
    }
  }' >"$work/$1-$2.csv"
}

measure_sizing() {  # kind, rows
  local kind=$1 rows=$2 status lines
  generate_sizing "$kind" "$rows"
  set +e
  /usr/bin/time -v -o "$work/time" "$program" --batch <"$work/$kind-$rows.csv" >"$work/out.csv" 2>"$work/err"
  status=$?
  set -e
  # Rows whose design fails or that no section is enough for fail, with status 1.
  if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
    cat "$work/err" >&2
    echo "batch_bench: wirecalc-cli exited with $status ($kind)" >&2
    exit 1
  fi
  lines=$(wc -l <"$work/out.csv")
  [ "$lines" -eq $((rows + 1)) ] || { echo "batch_bench: $lines output lines for $rows rows" >&2; exit 1; }
  report "$kind" "$rows" "$work/time"
}

measure_sizing drop_only 10000
measure_sizing sizing 10000
for round in 1 2 3; do
  measure_sizing drop_only 1000000
  measure_sizing sizing 1000000
done
awk -v drop="${wall[drop_only-1000000]}" -v sizing="${wall[sizing-1000000]}" \
  -v dropCpu="${cpu[drop_only-1000000]}" -v sizingCpu="${cpu[sizing-1000000]}" 'BEGIN {
  printf "every criterion / the drop alone: %.2f x the wall time, %.2f x the processor time\n", sizing / drop,
    sizingCpu / dropCpu
}'
