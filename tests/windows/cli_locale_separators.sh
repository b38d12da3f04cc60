#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wirecalc-cli.exe --locale writes the separators of the user's regional
# settings; Wine takes the user's locale from LC_ALL, then LANG.
set -uo pipefail
wine=$1 program=$2
status=0
# One start may take long on a loaded machine, the first in a locale most,
# as Wine rewrites the user's regional settings then; never forever.
seconds=120
loader_message='wine client error:[0-9]+: [a-z]+: Connection reset by peer'
check() {  # locale, expected resistance, expected drop
  local got code
  got=$(LC_ALL=$1 LANG=$1 timeout --kill-after=5 "$seconds" "$wine" "$program" --locale --length=100000 --current=100 \
    --section=1.5 --voltage=12000 2>&1)
  code=$?
  if [ "$code" -eq 124 ] || [ "$code" -eq 137 ]; then
    echo "locale $1: gave up after $seconds s waiting for $(basename "$program") to end"; status=1; return
  fi
  # Wine's loader lost its server before the program started: the program
  # said nothing of its own (scripts/windows/run-tests.py reruns the test).
  if [ "$code" -ne 0 ] && [[ $(tr -d '\r' <<<"$got") =~ ^$loader_message$ ]]; then
    echo "Wine could not start $(basename "$program"): ${BASH_REMATCH[0]}"; status=1; return
  fi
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
