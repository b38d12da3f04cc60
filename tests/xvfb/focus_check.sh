#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard focus in a real window, with real X keys and clicks: Up and
# Down in a field (also with its calculator open) neither move the focus
# nor lose the next key, and a click on a result box, a frame, a bare panel,
# a caption or the window's background leaves the focus where it was,
# without the conversion error of a field that cannot be left.
# Usage: focus_check.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
. "$here/../real_window/window_session.sh"

xsession_start
xsession_start_accessibility
window_start "$program"

section="Сечение проводника" voltage="Напряжение, В" length="Длина провода, м"
expect() {
  WIRECALC_PID=$window_pid timeout --kill-after=2 "$(xsession_seconds_left)" /usr/bin/python3 "$here/expect_texts.py" "$@"
}

# The focus starts in the cross-section field, its "0.001" selected.
xsession_bounded xdotool key Down
xsession_bounded xdotool type 7
expect --focused "$section" "$section=7"
xsession_bounded xdotool key Up
xsession_bounded xdotool type 5
expect --focused "$section" "$section=75"

# Back to the voltage field; its calculator takes 5+1 across a Down.
xsession_bounded xdotool key shift+Tab shift+Tab
xsession_bounded xdotool key alt+Down
xsession_bounded xdotool type 5+
xsession_bounded xdotool key Down
xsession_bounded xdotool type 1
xsession_bounded xdotool key Return
expect --focused "$voltage" "$voltage=6"

# Clicks where no control takes the focus; after each, a digit typed goes
# into the voltage field, whose "6" is selected.
window_click $((8 + 168)) $((8 + 136)) 113 25      # the resistance box
xsession_bounded xdotool type 7
window_click $((328 + 8 + 130)) $((80 + 8 + 20)) 20 10  # the frame "Материал проводника"
xsession_bounded xdotool type 1
window_click $((328 + 2)) $((80 + 68)) 20 10       # the bare material panel
xsession_bounded xdotool type 2
window_click $((8 + 32)) $((8 + 56)) 79 13         # the caption "Напряжение, В"
xsession_bounded xdotool type 3
window_click $((8 + 150)) $((8 + 222)) 6 6         # an empty part of the inputs panel
xsession_bounded xdotool type 4
window_click $((8 + 314)) 100 5 5                   # the window's background
xsession_bounded xdotool type 5
expect --focused "$voltage" "$voltage=712345"

# "+" in the length field cannot be left; a click on the resistance box is
# no leaving, so no error box comes and the next key is still the field's.
window_click $((8 + 16)) $((8 + 32)) 90 21
xsession_bounded xdotool key ctrl+a
xsession_bounded xdotool type 1
xsession_bounded xdotool key Home plus Delete
expect --focused "$length" "$length=+"
window_click $((8 + 168)) $((8 + 136)) 113 25
xsession_bounded xdotool type 5
expect --focused "$length" "$length=+5"
windows=$(xsession_bounded xdotool search --onlyvisible --pid "$window_pid" | wc -l)
[ "$windows" -eq 1 ] || { echo "$windows windows of the program are open, expected the main window only"; exit 1; }
echo "focus check passed"
