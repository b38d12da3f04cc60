#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the sizing program in a real window on a private X server with
# openbox, a D-Bus session and the AT-SPI accessibility bus, in the C.UTF-8
# locale ("." as the decimal separator) with a fresh home (no settings of an
# earlier run); runs the python CHECK against it, which sends real X keys and
# reads the window as a screen reader does; then closes the window with
# Alt+F4, or with --check-closes waits for the check to have closed it (as
# when it answers a question on closing). Both the check and a clean exit of
# the program (code 0) have to pass.
# Usage: sizing_check.sh [--check-closes] PROGRAM CLI CHECK [CHECK ARGUMENTS...]
set -euo pipefail
check_closes=false
if [ "$1" = --check-closes ]; then
  check_closes=true
  shift
fi
program=$1 cli=$2 check=$3
shift 3
. "$(dirname "$0")/../real_window/xsession.sh"

# The title ends in the program's name; before it may stand the schedule's
# file and its changed mark.
title='wirecalc-sizing'

xsession_start
xsession_start_accessibility
LC_ALL=C.UTF-8 xsession_launch "$program"
program_pid=$xsession_program_pid
xsession_until xdotool search --onlyvisible --pid "$program_pid" --name "$title\$"
window=$(xsession_bounded xdotool search --onlyvisible --pid "$program_pid" --name "$title\$" | head -n 1)
xsession_until xsession_is_active "$window"

WIRECALC_PID=$program_pid WIRECALC_CLI=$cli WIRECALC_SCRATCH=$xsession_scratch \
  timeout --kill-after=2 "$(xsession_seconds_left)" /usr/bin/python3 "$check" "$@"
if ! $check_closes; then
  xsession_close_program "$program_pid" "$window"
  exit 0
fi
if ! xsession_until xsession_has_ended "$program_pid"; then
  echo "the program did not end when the check closed it" >&2
  exit 1
fi
status=0
wait "$program_pid" || status=$?
xsession_forget "$program_pid"
if [ "$status" -ne 0 ]; then
  echo "the program ended with exit code $status when the check closed it" >&2
  exit 1
fi
