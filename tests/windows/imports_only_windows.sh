#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A program ships alone: every DLL it imports is one Windows itself has (here,
# one in the Wine prefix's system folder), none of MinGW's or Qt's.
set -uo pipefail
objdump=$1; shift
system=${WINEPREFIX:-$HOME/.wine}/drive_c/windows/system32
[ -d "$system" ] || { echo "no Wine system folder at $system"; exit 1; }
status=0
for program in "$@"; do
  while read -r dll; do
    # API sets: names of Windows' own contracts, which its loader maps.
    [[ ${dll,,} == api-ms-win-* || ${dll,,} == ext-ms-win-* ]] && continue
    if [ -z "$(find "$system" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
      echo "$(basename "$program") imports $dll, which Windows does not have"; status=1
    fi
  done < <("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
done
exit $status
