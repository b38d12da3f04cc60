#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root and renders each installed manual
# page at 80 columns: groff must not warn, each page must be there, the
# window's page must list every error message the calculation can give, and
# apropos must find wirecalc-cli by cable sizing and wirecalc-sizing by the
# cable schedule.
# Usage: man_pages_render.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake=$1 build=$2 source=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null
failures=0

for program in wirecalc wirecalc-cli wirecalc-sizing; do
  page=$root/usr/share/man/man1/$program.1.gz
  [ -f "$page" ] || { echo "FAIL: no manual page $program.1.gz"; failures=$((failures + 1)); continue; }
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$root/$program.txt") ||
    { echo "FAIL: man cannot render $program.1.gz"; failures=$((failures + 1)); }
  [ -z "$warnings" ] || { echo "FAIL: $program.1.gz: $warnings"; failures=$((failures + 1)); }
  grep -q "^NAME" "$root/$program.txt" || { echo "FAIL: $program.1.gz has no NAME section"; failures=$((failures + 1)); }
done
# apropos finds the command-line tool by the cable sizing, from its NAME line
# as man-db reads it.
whatis=$(lexgrog "$root/usr/share/man/man1/wirecalc-cli.1.gz" 2>&1) ||
  { echo "FAIL: lexgrog cannot read the NAME line of wirecalc-cli.1.gz: $whatis"; failures=$((failures + 1)); }
grep -qi "cable sizing" <<<"$whatis" ||
  { echo "FAIL: wirecalc-cli.1.gz's NAME line does not say cable sizing: $whatis"; failures=$((failures + 1)); }
# apropos finds the sizing window by the cable schedule as well.
whatis=$(lexgrog "$root/usr/share/man/man1/wirecalc-sizing.1.gz" 2>&1) ||
  { echo "FAIL: lexgrog cannot read the NAME line of wirecalc-sizing.1.gz: $whatis"; failures=$((failures + 1)); }
grep -qi "cable schedule" <<<"$whatis" ||
  { echo "FAIL: wirecalc-sizing.1.gz's NAME line does not say cable schedule: $whatis"; failures=$((failures + 1)); }
# The messages as the error header writes them; none found means the header
# changed its form, not that there is nothing to explain.
messages=$(grep -oP 'FloatError\("\K[^"]+' "$source/calc/float_errors.h") ||
  { echo "FAIL: no error message found in $source/calc/float_errors.h"; failures=$((failures + 1)); }
while read -r message; do
  [ -n "$message" ] || continue
  grep -qF "$message" "$root/wirecalc.txt" || { echo "FAIL: wirecalc.1 does not explain \"$message\""; failures=$((failures + 1)); }
done <<<"$messages"

[ "$failures" -eq 0 ] && echo "manual pages render without warnings"
[ "$failures" -eq 0 ]
