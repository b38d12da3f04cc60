#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer installs silently (/S) into Program Files, puts wirecalc in
# the Start menu and registers an uninstaller; the installed programs run,
# the window program started from its Start-menu entry; the silent
# uninstaller leaves neither files, the Start-menu entry nor its registry
# entries behind.
set -uo pipefail
cpack=$1 build_dir=$2 wine=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build_dir" && "$cpack" -G NSIS -B "$work" >/dev/null) || { echo "cpack failed"; exit 1; }
installer=$(find "$work" -maxdepth 1 -name 'wirecalc-*-win64.exe')
prefix=${WINEPREFIX:-$HOME/.wine}
folder=$prefix/drive_c/Program\ Files/wirecalc
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
registered() { "$wine" reg query "$uninstall_keys" /s 2>/dev/null | tr -d '\r' | grep -qi 'DisplayName.*wirecalc'; }

"$wine" "$installer" /S || { echo "the installer failed"; exit 1; }
for program in wirecalc.exe wirecalc-cli.exe; do
  [ -f "$folder/$program" ] || { echo "no $program installed in $folder"; exit 1; }
done
[ -f "$folder/LICENSE.txt" ] || { echo "no licence installed"; exit 1; }
registered || { echo "no uninstaller registered"; exit 1; }
version=$("$wine" "$folder/wirecalc-cli.exe" --version | tr -d '\r')
[[ $version == "wirecalc-cli "* ]] || { echo "the installed program gave: $version"; exit 1; }

# The Start-menu entry names the installed window program, which starts and
# is ended here. (Wine cannot open a shortcut without a display; the
# shortcut's target is read from it.)
shortcut=$(find "$prefix/drive_c" -path '*/Start Menu/Programs/*' -iname 'wirecalc.lnk' -print -quit)
[ -n "$shortcut" ] || { echo "no Start-menu entry wirecalc.lnk"; exit 1; }
target=$(strings "$shortcut" | grep -i '^[A-Z]:\\.*\.exe$' | head -n 1)
[ "$target" = 'C:\Program Files\wirecalc\wirecalc.exe' ] || { echo "the Start-menu entry starts $target"; exit 1; }
"$wine" "$target" &
program=$!
sleep 2  # a program that cannot start ends at once
kill -0 "$program" 2>/dev/null || { echo "the installed wirecalc.exe ended by itself"; exit 1; }
kill "$program"
wait "$program" 2>/dev/null

# The uninstaller copies itself away and runs from there: wait for it.
"$wine" "$folder/Uninstall.exe" /S
for _ in $(seq 1 60); do
  [ -e "$folder" ] || break
  sleep 1
done
status=0
if [ -e "$folder" ]; then echo "left behind:"; find "$folder"; status=1; fi
if [ -e "$shortcut" ]; then echo "the Start-menu entry is still there: $shortcut"; status=1; fi
if registered; then echo "the uninstaller's registry entry is still there"; status=1; fi
exit $status
