# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests of the installer and the MSI package: a private X
# server with openbox (xsession.sh) and, on it, a Wine prefix of the test's
# own, so that its installs, registry entries and display driver meet no
# other test's; and what such a test reads back: registry values, the folders
# of the Windows user, a shortcut's target, the installed window program
# started, seen and closed. Every wait is bounded and says what it waited for.
#   install_session_start WINE
. "$(dirname "${BASH_SOURCE[0]}")/../real_window/xsession.sh"

readonly uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'

fail() {
  echo "$*" >&2
  exit 1
}

# Runs `command...` for at most one wait; when it takes longer, says which
# step it was (`what`) and fails.
bounded() {  # what command...
  local what=$1 status=0 seconds
  shift
  seconds=$(xsession_wait_seconds)
  timeout --kill-after=5 "$seconds" "$@" || status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "gave up after $seconds s waiting for: $what" >&2
  fi
  return "$status"
}

install_session_on_exit() {
  local status=$?
  timeout 30 wineserver -k 2>/dev/null || true
  (exit "$status")
  xsession_on_exit
}

install_session_start() {  # wine
  wine=$1
  xsession_start || exit 1
  trap install_session_on_exit EXIT
  export WINEPREFIX=$xsession_scratch/wine WINEDEBUG=-all
  # Wine's programs answer in English, whatever the host's language, and
  # every program of the session starts in the same locale.
  export LC_ALL=en_US.UTF-8
  # no menu entries or file associations on the host's desktop
  export WINEDLLOVERRIDES=winemenubuilder.exe=d
  # a new prefix takes longer than one wait on a loaded machine
  timeout --kill-after=5 300 wineboot --init >/dev/null 2>&1 ||
    fail "wineboot could not make a Wine prefix within 300 s"
  drive_c=$WINEPREFIX/drive_c
  user_folder=$(windows_to_unix "$(windows_variable LOCALAPPDATA)")
  [ -d "$user_folder" ] || fail "no folder for LOCALAPPDATA: $user_folder"
}

# The value of a Windows environment variable, as a program sees it.
windows_variable() {  # name
  bounded "wine cmd to print %$1%" "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'
}

windows_to_unix() {  # windows path
  bounded "winepath for $1" winepath -u "$1" 2>/dev/null
}

# The data of a registry value. Fails, saying why, unless reg query ran to
# its end and listed the value, so that no failed read stands for a value.
reg_value() {  # key name
  local answer status=0
  answer=$(bounded "reg query $1 /v $2" "$wine" reg query "$1" /v "$2" 2>&1) || status=$?
  answer=$(printf '%s' "$answer" | tr -d '\r')
  if [ "$status" -ne 0 ]; then
    echo "reg query $1 /v $2 exited with $status${answer:+, saying: $answer}" >&2
    return 1
  fi
  awk -v name="$2" '$1 == name && $2 ~ /^REG_/ { found = 1; sub(/^ *[^ ]+ +REG_[A-Z_]+ */, ""); print; exit }
    END { exit !found }' <<<"$answer" || {
    echo "reg query $1 /v $2 listed no such value${answer:+: $answer}" >&2
    return 1
  }
}

# Wine's reg answers in the session's language (install_session_start).
readonly reg_found_no_key='reg: Unable to find the specified registry key'

# Fails the test unless `key` is absent: a reg query that ran to its end and
# answered that it found no such key. Anything else, the key there, a
# time-out or another answer, fails the test saying what happened.
expect_no_reg_key() {  # key, what its presence means
  local answer status=0
  answer=$(bounded "reg query $1" "$wine" reg query "$1" 2>&1) || status=$?
  answer=$(printf '%s' "$answer" | tr -d '\r')
  [ "$status" -eq 1 ] && [ "$answer" = "$reg_found_no_key" ] && return 0
  [ "$status" -eq 0 ] && fail "$2"
  local outcome="exited with $status"
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    outcome="did not answer in time"
  fi
  fail "could not tell whether $1 is there: reg query $outcome${answer:+, saying: $answer}"
}

# The Windows path a shortcut (.lnk) starts.
shortcut_target() {  # lnk file
  strings "$1" | grep -i '^[A-Z]:\\.*\.exe$' | head -n 1
}

# The files in `folder`, one name a line, sorted.
folder_files() {  # folder
  (cd "$1" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
}

# Starts the Windows program `path` (a Windows path, as a shortcut names
# it), waits until its window with the caption `title` (a pattern; by
# default the calculator's caption) is mapped and active, and closes it with
# Alt+F4; it must end with exit code 0.
start_see_and_close() {  # windows path [title]
  local pid window title=${2:-$xsession_window_title}
  xsession_launch "$wine" "$1"
  pid=$xsession_program_pid
  window=$(xsession_window_of "$pid" "$title") ||
    fail "$1 showed no window titled $title"
  xsession_close_program "$pid" "$window" || fail "$1 did not close cleanly on Alt+F4"
}

# Runs a registered uninstall command line ("program" arguments...): it must
# exit with 0, and its folder must be gone within one wait (an NSIS
# uninstaller copies itself away and removes the folder from there).
run_uninstall_string() {  # command line, folder (unix)
  local command=$1 folder=$2 program arguments status=0
  program=${command#\"}
  program=${program%%\"*}
  arguments=${command#"\"$program\""}
  # shellcheck disable=SC2086  # the registered arguments are words
  bounded "the uninstaller $command" "$wine" "$program" $arguments || status=$?
  [ "$status" -eq 0 ] || fail "the uninstaller $command exited with $status"
  xsession_until test ! -e "$folder" || fail "the uninstaller left $folder: $(folder_files "$folder" | tr '\n' ' ')"
}

# The installed-programs entries named wirecalc under HKLM, one key a line
# (an MSI package registers under its product code). The key of all entries
# is always there: a query that fails answers nothing, so that no empty list
# stands for "no entry".
registered_keys() {
  local listing status=0
  listing=$(bounded "reg query the installed programs" "$wine" reg query "HKLM\\$uninstall_key" /s 2>&1) || status=$?
  listing=$(printf '%s' "$listing" | tr -d '\r')
  if [ "$status" -ne 0 ]; then
    echo "reg query HKLM\\$uninstall_key /s exited with $status${listing:+, saying: $listing}" >&2
    return 1
  fi
  awk '/^HKEY_/ { key = $0 } $1 == "DisplayName" && $NF == "wirecalc" && NF == 3 { print key }' <<<"$listing"
}

# The sizing window's caption names its schedule: any caption is its.
readonly sizing_window_title='.+'
readonly sizing_shortcut='wirecalc Cable Sizing.lnk'

# The Start-menu entry `name` (by default the calculator's, wirecalc.lnk) of
# a program installed for all users. (Wine's Windows Installer puts an
# all-users shortcut in the user's Start menu; Windows puts it in the Start
# menu of all users.)
all_users_shortcut() {  # [name]
  local folder name=${1:-wirecalc.lnk}
  for folder in "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    "$(windows_to_unix "$(windows_variable APPDATA)")/Microsoft/Windows/Start Menu/Programs"; do
    [ -f "$folder/$name" ] && echo "$folder/$name" && return 0
  done
  return 1
}
