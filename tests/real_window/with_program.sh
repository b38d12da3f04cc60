#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts PROGRAM in a real window on a private X server, with a D-Bus
# session and the AT-SPI accessibility bus, runs the python CHECK against it,
# then closes the window with Alt+F4. Both the check and a clean exit of the
# program (code 0) have to pass. The program runs in the caller's locale.
# Usage: with_program.sh PROGRAM CHECK [CHECK ARGUMENTS...]
set -euo pipefail
program=$1 check=$2
shift 2
. "$(dirname "$0")/xsession.sh"

xsession_start
xsession_start_accessibility
xsession_launch "$program"
program_pid=$xsession_program_pid
window=$(xsession_window_of "$program_pid" "$xsession_window_title")

WIRECALC_PID=$program_pid WIRECALC_WINDOW=$window \
  timeout --kill-after=2 "$(xsession_seconds_left)" /usr/bin/python3 "$check" "$@"
xsession_close_program "$program_pid" "$window"
