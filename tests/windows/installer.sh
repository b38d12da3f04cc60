#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer, silently, both ways a user installs:
# - for all users (/S /AllUsers): into Program Files, registered under HKLM,
#   a Start-menu entry for all users for each window program, whose program
#   shows its window and ends on Alt+F4 with exit code 0, the PATH left
#   alone;
# - just for the current user, with wirecalc-cli on the PATH (/S /CurrentUser
#   /AddToPath): into %LOCALAPPDATA%\Programs, registered under HKCU only,
#   nothing in Program Files, the folder added to the user's PATH after what
#   was there; a PATH too long for the installer to handle whole is left as
#   it is, not cut.
# Each time the installed-programs entry carries what Windows shows, and its
# quiet uninstall command exits with 0 and leaves no file, Start-menu entry,
# registry entry or PATH entry behind, the user's own PATH as it was.
# Usage: installer.sh WINE MAKE_INSTALLER BUILD_DIR VERSION
set -uo pipefail
wine=$1 make_installer=$2 build_dir=$3 version=$4
. "$(dirname "$0")/install_session.sh"

installer=$("$make_installer" "$build_dir" "$xsession_scratch") || fail "make-installer.sh failed"
install_session_start "$wine"
shipped=$'LICENSE.txt\nUninstall.exe\nwirecalc-cli.exe\nwirecalc-sizing.exe\nwirecalc.exe'

# The installed-programs entry of an install into `folder` under `root`.
check_entry() {  # root, folder (windows), folder (unix)
  local key="$1\\$uninstall_key\\wirecalc" size actual
  [ "$(reg_value "$key" DisplayName)" = wirecalc ] || fail "no installed-programs entry under $1"
  [ "$(reg_value "$key" DisplayVersion)" = "$version" ] || fail "DisplayVersion: $(reg_value "$key" DisplayVersion)"
  [ -n "$(reg_value "$key" Publisher)" ] || fail "no Publisher in the entry"
  [ "$(reg_value "$key" DisplayIcon)" = "$2\\wirecalc.exe,0" ] || fail "DisplayIcon: $(reg_value "$key" DisplayIcon)"
  [[ $(reg_value "$key" URLInfoAbout) == https://* ]] || fail "URLInfoAbout: $(reg_value "$key" URLInfoAbout)"
  [[ $(reg_value "$key" QuietUninstallString) == "\"$2\\Uninstall.exe\" "*/S ]] ||
    fail "QuietUninstallString: $(reg_value "$key" QuietUninstallString)"
  # EstimatedSize is in KiB, the folder's size within a tenth
  size=$(($(reg_value "$key" EstimatedSize)))
  actual=$(du -sk --apparent-size "$3" | cut -f1)
  ((size * 10 >= actual * 9 && size * 10 <= actual * 11)) || fail "EstimatedSize $size KiB for a folder of $actual KiB"
}

# --- for all users ---
machine_environment='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
# The machine's PATH, read; a read that fails, or an empty PATH, is no PATH
# to compare with.
machine_path() {
  local path
  path=$(reg_value "$machine_environment" Path) || fail "could not read the machine's PATH"
  [ -n "$path" ] || fail "the machine's PATH reads empty"
  echo "$path"
}
machine_path=$(machine_path) || exit 1
bounded "the installer /S /AllUsers" "$wine" "$installer" /S /AllUsers || fail "the installer /S /AllUsers failed"
folder=$drive_c/Program\ Files/wirecalc
[ "$(folder_files "$folder")" = "$shipped" ] || fail "installed for all users: $(folder_files "$folder" | tr '\n' ' ')"
check_entry HKLM 'C:\Program Files\wirecalc' "$folder"
expect_no_reg_key "HKCU\\$uninstall_key\\wirecalc" "an all-users install registered under HKCU"
path_now=$(machine_path) || exit 1
[ "$path_now" = "$machine_path" ] || fail "the PATH changed without /AddToPath: $path_now"
shortcut=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/wirecalc.lnk
[ -f "$shortcut" ] || fail "no Start-menu entry for all users"
target=$(shortcut_target "$shortcut")
[ "$target" = 'C:\Program Files\wirecalc\wirecalc.exe' ] || fail "the Start-menu entry starts $target"
start_see_and_close "$target"
sizing=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/$sizing_shortcut
[ -f "$sizing" ] || fail "no sizing Start-menu entry for all users"
target=$(shortcut_target "$sizing")
[ "$target" = 'C:\Program Files\wirecalc\wirecalc-sizing.exe' ] || fail "the sizing Start-menu entry starts $target"
start_see_and_close "$target" "$sizing_window_title"
run_uninstall_string "$(reg_value "HKLM\\$uninstall_key\\wirecalc" QuietUninstallString)" "$folder"
[ -e "$shortcut" ] && fail "the Start-menu entry is still there"
[ -e "$sizing" ] && fail "the sizing Start-menu entry is still there"
expect_no_reg_key "HKLM\\$uninstall_key\\wirecalc" "the installed-programs entry is still there"

# --- just for the current user, on the PATH ---
user_path='C:\tools\bin'
bounded "reg add the user's PATH" "$wine" reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$user_path" /f \
  >/dev/null 2>&1 || fail "could not set the user's PATH"
bounded "the installer /S /CurrentUser /AddToPath" "$wine" "$installer" /S /CurrentUser /AddToPath ||
  fail "the installer /S /CurrentUser /AddToPath failed"
folder=$user_folder/Programs/wirecalc
windows_folder="$(windows_variable LOCALAPPDATA)\\Programs\\wirecalc"
[ "$(folder_files "$folder")" = "$shipped" ] || fail "installed for the user: $(folder_files "$folder" | tr '\n' ' ')"
[ -e "$drive_c/Program Files/wirecalc" ] && fail "a per-user install wrote into Program Files"
check_entry HKCU "$windows_folder" "$folder"
expect_no_reg_key "HKLM\\$uninstall_key\\wirecalc" "a per-user install registered under HKLM"
[ "$(reg_value 'HKCU\Environment' Path)" = "$user_path;$windows_folder" ] ||
  fail "the user's PATH: $(reg_value 'HKCU\Environment' Path)"
path_now=$(machine_path) || exit 1
[ "$path_now" = "$machine_path" ] || fail "a per-user install changed the machine's PATH: $path_now"
shortcut="$(windows_to_unix "$(windows_variable APPDATA)")/Microsoft/Windows/Start Menu/Programs/wirecalc.lnk"
[ -f "$shortcut" ] || fail "no Start-menu entry for the user"
[ "$(shortcut_target "$shortcut")" = "$windows_folder\\wirecalc.exe" ] || fail "the user's Start-menu entry starts $(shortcut_target "$shortcut")"
sizing=$(dirname "$shortcut")/$sizing_shortcut
[ -f "$sizing" ] || fail "no sizing Start-menu entry for the user"
[ "$(shortcut_target "$sizing")" = "$windows_folder\\wirecalc-sizing.exe" ] ||
  fail "the user's sizing Start-menu entry starts $(shortcut_target "$sizing")"
cli=$(bounded "the installed wirecalc-cli --version" "$wine" "$folder/wirecalc-cli.exe" --version | tr -d '\r') ||
  fail "the installed wirecalc-cli failed"
[ "$cli" = "wirecalc-cli $version" ] || fail "the installed wirecalc-cli --version: $cli"
run_uninstall_string "$(reg_value "HKCU\\$uninstall_key\\wirecalc" QuietUninstallString)" "$folder"
[ "$(reg_value 'HKCU\Environment' Path)" = "$user_path" ] || fail "the user's PATH after uninstalling: $(reg_value 'HKCU\Environment' Path)"
[ -e "$shortcut" ] && fail "the user's Start-menu entry is still there"
[ -e "$sizing" ] && fail "the user's sizing Start-menu entry is still there"
expect_no_reg_key "HKCU\\$uninstall_key\\wirecalc" "the user's installed-programs entry is still there"

# --- a PATH longer than the installer's strings stays whole ---
long_path=$(for i in $(seq 100 179); do printf 'C:\\tool%d\\bin;' "$i"; done)
long_path=${long_path%;}
bounded "reg add a long PATH" "$wine" reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$long_path" /f \
  >/dev/null 2>&1 || fail "could not set a long PATH"
bounded "the installer /S /CurrentUser /AddToPath" "$wine" "$installer" /S /CurrentUser /AddToPath ||
  fail "the installer failed with a long PATH"
[ "$(reg_value 'HKCU\Environment' Path)" = "$long_path" ] || fail "the installer changed a PATH of ${#long_path} characters"
run_uninstall_string "$(reg_value "HKCU\\$uninstall_key\\wirecalc" QuietUninstallString)" "$folder"
[ "$(reg_value 'HKCU\Environment' Path)" = "$long_path" ] || fail "the uninstaller changed a PATH of ${#long_path} characters"
echo "installer check passed"
