#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wirecalc-cli.exe --locale writes the separators of the user's regional
# settings; Wine takes the user's locale from LC_ALL, then LANG.
set -uo pipefail
wine=$1 program=$2
status=0
check() {  # locale, expected resistance, expected drop
  local got code
  got=$(LC_ALL=$1 LANG=$1 "$wine" "$program" --locale --length=100000 --current=100 --section=1.5 --voltage=12000 2>&1)
  code=$?
  if [ "$code" -ne 0 ]; then
    echo "locale $1: the program exited with status $code:"; echo "$got"; status=1
  fi
  for expected in "resistance: *$2 Ohm" "drop: *$3 V"; do
    if ! grep -q -- "$expected" <<<"$got"; then
      echo "locale $1: no line matching '$expected' in:"; echo "$got"; status=1
    fi
  done
}
check ru_RU.UTF-8 "2$(printf '\u00a0')333,300" "2,3333E5"
check de_DE.UTF-8 "2\.333,300" "2,3333E5"
check en_US.UTF-8 "2,333\.300" "2\.3333E5"
exit $status
