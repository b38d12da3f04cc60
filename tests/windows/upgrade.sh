#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An upgrade, as a user or an IT department makes one: the project is built a
# second time with an older version number, and each package of the older
# version is installed, then the newer one over it.
# - The installer: the older one installed just for the user, the newer one
#   silently with no choice given keeps that choice; afterwards one
#   installed-programs entry, with the newer version, and the newer programs.
# - The MSI package: the newer one replaces the older (a major upgrade): one
#   entry, with the newer version, and the newer programs.
# Each time the uninstall leaves nothing behind.
# Usage: upgrade.sh WINE SCRIPTS_DIR SOURCE_DIR BUILD_DIR VERSION
set -uo pipefail
wine=$1 scripts=$2 source_dir=$3 build_dir=$4 version=$5
. "$(dirname "$0")/install_session.sh"

# The older version: one major version less (1.0.0 → 0.99.0, 2.3.1 → 1.99.0).
major=${version%%.*}
((major > 0)) || fail "no older version below $version to build"
old_version=$((major - 1)).99.0
old_source=$xsession_scratch/previous
mkdir -p "$old_source"
git -C "$source_dir" ls-files -z | tar -C "$source_dir" --null -T - -cf - | tar -C "$old_source" -xf - ||
  fail "could not copy the sources"
sed -i "s/^project(wirecalc VERSION [0-9.]*/project(wirecalc VERSION $old_version/" "$old_source/CMakeLists.txt"
grep -q "^project(wirecalc VERSION $old_version " "$old_source/CMakeLists.txt" || fail "could not set the older version"
echo "building version $old_version"
"$old_source/scripts/windows/build.sh" --programs "$old_source/build/windows" >"$xsession_scratch/previous-build.log" 2>&1 ||
  { tail -n 40 "$xsession_scratch/previous-build.log"; fail "the older version did not build"; }

packages=$xsession_scratch/packages
old_installer=$("$scripts/make-installer.sh" "$old_source/build/windows" "$packages") || fail "no older installer"
old_msi=$("$scripts/make-msi.sh" "$old_source/build/windows" "$packages") || fail "no older MSI"
new_installer=$("$scripts/make-installer.sh" "$build_dir" "$packages") || fail "no newer installer"
new_msi=$("$scripts/make-msi.sh" "$build_dir" "$packages") || fail "no newer MSI"
install_session_start "$wine"

cli_version() {  # folder (unix)
  bounded "wirecalc-cli --version" "$wine" "$1/wirecalc-cli.exe" --version 2>/dev/null | tr -d '\r'
}

# --- the installer ---
bounded "the older installer /S /CurrentUser" "$wine" "$old_installer" /S /CurrentUser || fail "the older installer failed"
user_key="HKCU\\$uninstall_key\\wirecalc"
[ "$(reg_value "$user_key" DisplayVersion)" = "$old_version" ] || fail "the older install is not registered"
bounded "the newer installer /S" "$wine" "$new_installer" /S || fail "the newer installer failed"
folder=$user_folder/Programs/wirecalc
[ "$(reg_value "$user_key" DisplayVersion)" = "$version" ] ||
  fail "after the upgrade the entry says $(reg_value "$user_key" DisplayVersion)"
expect_no_reg_key "HKLM\\$uninstall_key\\wirecalc" "the upgrade made a second entry, for all users"
[ -e "$drive_c/Program Files/wirecalc" ] && fail "the upgrade installed into Program Files besides"
[ "$(folder_files "$folder")" = $'LICENSE.txt\nUninstall.exe\nwirecalc-cli.exe\nwirecalc-sizing.exe\nwirecalc.exe' ] ||
  fail "after the upgrade: $(folder_files "$folder" | tr '\n' ' ')"
[ "$(cli_version "$folder")" = "wirecalc-cli $version" ] || fail "after the upgrade wirecalc-cli is $(cli_version "$folder")"
run_uninstall_string "$(reg_value "$user_key" QuietUninstallString)" "$folder"
expect_no_reg_key "$user_key" "the entry is still there after uninstalling"

# --- the MSI package ---
bounded "msiexec /i the older MSI" "$wine" msiexec /i "$old_msi" /qn || fail "the older MSI did not install"
[ "$(reg_value "$(registered_keys)" DisplayVersion)" = "$old_version" ] || fail "the older MSI is not registered"
bounded "msiexec /i the newer MSI" "$wine" msiexec /i "$new_msi" /qn || fail "the newer MSI did not install"
keys=$(registered_keys) || fail "could not list the installed-programs entries"
[ "$(echo "$keys" | grep -c .)" -eq 1 ] || fail "after the MSI upgrade, entries: $keys"
[ "$(reg_value "$keys" DisplayVersion)" = "$version" ] || fail "after the MSI upgrade the entry says $(reg_value "$keys" DisplayVersion)"
folder=$drive_c/Program\ Files/wirecalc
[ "$(cli_version "$folder")" = "wirecalc-cli $version" ] || fail "after the MSI upgrade wirecalc-cli is $(cli_version "$folder")"
bounded "msiexec /x the newer MSI" "$wine" msiexec /x "$new_msi" /qn || fail "msiexec /x failed"
[ -e "$folder" ] && fail "left behind: $(folder_files "$folder" | tr '\n' ' ')"
keys=$(registered_keys) || fail "could not list the installed-programs entries"
[ -z "$keys" ] || fail "an installed-programs entry is still there"
echo "upgrade check passed"
