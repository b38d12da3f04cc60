#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A window program (wirecalc.exe, wirecalc-sizing.exe) starts without a
# console window (the GUI subsystem) and carries its icon ICON (a 32 x 32
# picture), which Explorer and the Start menu show, and a version resource
# with the project's version and the program's file name.
# Usage: program_resources.sh OBJDUMP WINDRES PROGRAM VERSION ICON
set -uo pipefail
objdump=$1 windres=$2 program=$3 version=$4 icon_name=$5
status=0
fail() { echo "$*"; status=1; }

subsystem=$("$objdump" -p "$program" | sed -n 's/^Subsystem[[:space:]]*//p')
[[ $subsystem == *"(Windows GUI)"* ]] || fail "subsystem: $subsystem, not the Windows GUI"

resources=$("$windres" -i "$program" -O rc 2>&1)
icon=$(sed -n "/^\"$icon_name\" 14/,/^END/p" <<<"$resources")
[ -n "$icon" ] || fail "no icon group $icon_name"
grep -q '"\\040\\040' <<<"$icon" || fail "$icon_name has no 32 x 32 picture: $icon"
for value in "FileVersion\", \"$version\"" "ProductVersion\", \"$version\"" \
  "OriginalFilename\", \"$(basename "$program")\""; do
  grep -qF "VALUE \"$value" <<<"$resources" || fail "no version value $value"
done
major=${version%%.*} rest=${version#*.}
grep -q "FILEVERSION $major, ${rest%%.*}, ${rest#*.}, 0" <<<"$resources" || fail "no FILEVERSION $version"
exit $status
