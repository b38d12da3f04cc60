#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a real window under Xvfb and openbox: the caption, the
# frame's place and size, the typical road typed and clicked through X
# events with its three results read back as a screen reader reads them,
# and Alt+F4 ending the program with exit code 0.
# Usage: window_check.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
. "$here/../real_window/window_session.sh"

xsession_start
xsession_start_accessibility
window_start "$program"

caption=$(xsession_bounded xprop -id "$window_id" _NET_WM_NAME)
[ "$caption" = "_NET_WM_NAME(UTF8_STRING) = \"$window_title\"" ] || { echo "caption: $caption"; exit 1; }
xsession_until window_frame_is "231 108 536 296" || { echo "frame: $(window_frame), not 231 108 536 296"; exit 1; }

window_typical_road
WIRECALC_PID=$window_pid timeout --kill-after=2 "$(xsession_seconds_left)" /usr/bin/python3 "$here/typical_road_results.py"

xsession_close_program "$window_pid" "$window_id"
echo "window check passed"
