#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A program ships alone: every DLL it imports is one Windows itself has (here,
# one in the Wine prefix's system folder), none of MinGW's or Qt's. A program
# that is missing, an objdump that fails or an import list without Windows'
# own kernel (every program imports it) fails: none of them shows anything.
set -uo pipefail
objdump=$1; shift
system=${WINEPREFIX:-$HOME/.wine}/drive_c/windows/system32
[ -d "$system" ] || { echo "no Wine system folder at $system"; exit 1; }
[ $# -gt 0 ] || { echo "no program to check"; exit 1; }
status=0
for program in "$@"; do
  name=$(basename "$program")
  [ -f "$program" ] || { echo "$name: no such program at $program"; status=1; continue; }
  if ! headers=$("$objdump" -p "$program" 2>&1); then
    echo "$name: $objdump -p failed:"; echo "$headers" | tail -n 5; status=1; continue
  fi
  dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
  grep -qix 'KERNEL32.dll' <<<"$dlls" || { echo "$name: imports no KERNEL32.dll, so its import list was not read"; status=1; }
  while read -r dll; do
    [ -n "$dll" ] || continue
    # API sets: names of Windows' own contracts, which its loader maps.
    [[ ${dll,,} == api-ms-win-* || ${dll,,} == ext-ms-win-* ]] && continue
    if [ -z "$(find "$system" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
      echo "$name imports $dll, which Windows does not have"; status=1
    fi
  done <<<"$dlls"
  [ $status -ne 0 ] || echo "$name imports only Windows DLLs: $(tr '\n' ' ' <<<"$dlls")"
done
exit $status
