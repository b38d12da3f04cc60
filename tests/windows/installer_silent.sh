#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer installs silently (/S) into Program Files and registers an
# uninstaller; the installed program runs; the silent uninstaller leaves
# neither files nor its registry entries behind.
set -uo pipefail
cpack=$1 build_dir=$2 wine=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build_dir" && "$cpack" -G NSIS -B "$work" >/dev/null) || { echo "cpack failed"; exit 1; }
installer=$(find "$work" -maxdepth 1 -name 'wirecalc-*-win64.exe')
folder=${WINEPREFIX:-$HOME/.wine}/drive_c/Program\ Files/wirecalc
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
registered() { "$wine" reg query "$uninstall_keys" /s 2>/dev/null | tr -d '\r' | grep -qi 'DisplayName.*wirecalc'; }

"$wine" "$installer" /S || { echo "the installer failed"; exit 1; }
[ -f "$folder/wirecalc-cli.exe" ] || { echo "nothing installed in $folder"; exit 1; }
[ -f "$folder/LICENSE.txt" ] || { echo "no licence installed"; exit 1; }
registered || { echo "no uninstaller registered"; exit 1; }
version=$("$wine" "$folder/wirecalc-cli.exe" --version | tr -d '\r')
[[ $version == "wirecalc-cli "* ]] || { echo "the installed program gave: $version"; exit 1; }

# The uninstaller copies itself away and runs from there: wait for it.
"$wine" "$folder/Uninstall.exe" /S
for _ in $(seq 1 60); do
  [ -e "$folder" ] || break
  sleep 1
done
status=0
if [ -e "$folder" ]; then echo "left behind:"; find "$folder"; status=1; fi
if registered; then echo "the uninstaller's registry entry is still there"; status=1; fi
exit $status
