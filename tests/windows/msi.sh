#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI package as an IT department deploys it: msiexec /i /qn installs the
# programs and the licence into Program Files, a Start-menu entry for each
# window program, whose program shows its window and ends on Alt+F4 with
# exit code 0, and an
# installed-programs entry with the version, publisher and help link;
# msiexec /x /qn leaves no file, Start-menu entry or registry entry behind.
# Usage: msi.sh WINE MAKE_MSI BUILD_DIR VERSION
set -uo pipefail
wine=$1 make_msi=$2 build_dir=$3 version=$4
. "$(dirname "$0")/install_session.sh"

msi=$("$make_msi" "$build_dir" "$xsession_scratch") || fail "make-msi.sh failed"
[[ $(basename "$msi") == "wirecalc-$version-x64.msi" ]] || fail "the package is named $(basename "$msi")"
install_session_start "$wine"

bounded "msiexec /i /qn" "$wine" msiexec /i "$msi" /qn || fail "msiexec /i /qn failed"
folder=$drive_c/Program\ Files/wirecalc
[ "$(folder_files "$folder")" = $'LICENSE.txt\nwirecalc-cli.exe\nwirecalc-sizing.exe\nwirecalc.exe' ] ||
  fail "installed: $(folder_files "$folder" | tr '\n' ' ')"
keys=$(registered_keys) || fail "could not list the installed-programs entries"
[ "$(echo "$keys" | grep -c .)" -eq 1 ] || fail "installed-programs entries: $keys"
[ "$(reg_value "$keys" DisplayVersion)" = "$version" ] || fail "DisplayVersion: $(reg_value "$keys" DisplayVersion)"
[ -n "$(reg_value "$keys" Publisher)" ] || fail "no Publisher in the entry"
[[ $(reg_value "$keys" HelpLink) == https://* ]] || fail "HelpLink: $(reg_value "$keys" HelpLink)"
shortcut=$(all_users_shortcut) || fail "no Start-menu entry"
target=$(shortcut_target "$shortcut")
[ "$target" = 'C:\Program Files\wirecalc\wirecalc.exe' ] || fail "the Start-menu entry starts $target"
start_see_and_close "$target"
shortcut=$(all_users_shortcut "$sizing_shortcut") || fail "no Start-menu entry for the sizing window"
target=$(shortcut_target "$shortcut")
[ "$target" = 'C:\Program Files\wirecalc\wirecalc-sizing.exe' ] || fail "the sizing Start-menu entry starts $target"
start_see_and_close "$target" "$sizing_window_title"

bounded "msiexec /x /qn" "$wine" msiexec /x "$msi" /qn || fail "msiexec /x /qn failed"
[ -e "$folder" ] && fail "left behind: $(folder_files "$folder" | tr '\n' ' ')"
all_users_shortcut >/dev/null && fail "the Start-menu entry is still there"
all_users_shortcut "$sizing_shortcut" >/dev/null && fail "the sizing Start-menu entry is still there"
keys=$(registered_keys) || fail "could not list the installed-programs entries"
[ -z "$keys" ] || fail "the installed-programs entry is still there"
expect_no_reg_key 'HKLM\Software\wirecalc' "HKLM\\Software\\wirecalc is still there"
echo "MSI check passed"
