#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wirecalc.exe in a real window, under Wine on Xvfb with openbox: the
# caption, the frame's place and size, the typical road typed and clicked
# through X events with its three results read from a screenshot by OCR
# (not from the program), a change of the user's decimal separator while the
# program runs (the next calculation shows the new one), an error box, and
# Alt+F4 ending the program with exit code 0.
# Usage: window_check.sh WINE PROGRAM BROADCAST
#   BROADCAST: a program that tells every window of a change of the
#   regional settings, as Windows' regional settings dialog does.
set -euo pipefail
wine=$1 program=$2 broadcast=$3
here=$(dirname "$0")
. "$here/../real_window/window_session.sh"

# An English user ("." before the decimals): Wine takes the user's locale
# from LC_ALL, and every Wine program of the test starts in the same one, as
# a start in another rewrites the user's regional settings.
export LC_ALL=en_US.UTF-8
international='HKCU\Control Panel\International'
set_separators() {  # decimal thousands
  xsession_bounded "$wine" reg add "$international" /v sDecimal /d "$1" /f >/dev/null 2>&1
  xsession_bounded "$wine" reg add "$international" /v sThousand /d "$2" /f >/dev/null 2>&1
}
# Wine's first program picks the display driver for all the prefix's
# programs until its server ends: the test starts once the offscreen tests'
# server (null driver) has ended, and ends its own before the X server goes.
end_wine() {
  timeout 30 wineserver -w 2>/dev/null || true
}
restore_and_exit() {
  local status=$?
  set +e
  set_separators . ,
  end_wine
  (exit "$status")
  xsession_on_exit
}
end_wine
trap restore_and_exit EXIT
set_separators . ,

xsession_start
xsession_launch "$wine" "$program"
window_pid=$xsession_program_pid
window_id=$(xsession_window_of "$window_pid" "$window_title")

caption=$(xsession_bounded xprop -id "$window_id" _NET_WM_NAME)
[ "$caption" = "_NET_WM_NAME(UTF8_STRING) = \"$window_title\"" ] || { echo "caption: $caption"; exit 1; }
# Qt puts the Windows frame on 231 108 536 296, as the Linux build's; under
# Wine openbox draws its own frame around the client area that the Windows
# frame metrics leave, 2 pixels wider and 3 pixels lower.
xsession_until window_frame_is "230 111 538 298" || { echo "frame: $(window_frame), not 230 111 538 298"; exit 1; }

# The text of a box of the window's client area (left top width height, as
# the layout stores them), read from a screenshot: its inside in black and
# white, enlarged three times in a white margin (a one-pixel full stop is
# lost otherwise), for the OCR, told to expect one line of a number.
box_text() {
  local x y shot=$xsession_scratch/box.png
  read -r x y < <(timeout 5 xwininfo -id "$window_id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
  timeout 10 import -window root png:- |
    convert png:- -crop "$(($3 - 4))x$(($4 - 4))+$((x + $1 + 2))+$((y + $2 + 2))" +repage \
      -colorspace gray -threshold 50% -scale 300% -bordercolor white -border 20 "$shot"
  timeout 20 tesseract "$shot" - --psm 7 -c tessedit_char_whitelist=0123456789.,- 2>/dev/null | tr -d ' \n'
}
# The result boxes as "drop load resistance".
results() {
  echo "$(box_text 176 40 113 25) $(box_text 176 88 113 25) $(box_text 176 144 113 25)"
}
results_are() {
  [ "$(results)" = "$1" ]
}

window_typical_road
xsession_until results_are "4.456 215.540 0.446" || { echo "results read: $(results), not 4.456 215.540 0.446"; exit 1; }

# The user makes "," the decimal separator (and a no-break space the
# thousands separator, so the fields' "." still reads as before); Windows
# tells the program. The results shown keep theirs until the focused
# "Вычислить" is pressed again.
set_separators , "$(printf '\u00a0')"
xsession_bounded "$wine" "$broadcast" || { echo "the settings change could not be broadcast"; exit 1; }
results_are "4.456 215.540 0.446" || { echo "before the next calculation: $(results)"; exit 1; }
xsession_bounded xdotool key Return
xsession_until results_are "4,456 215,540 0,446" || { echo "after the change: $(results), not 4,456 215,540 0,446"; exit 1; }

# A diameter of 0 cannot carry a current: the error box, titled after the
# program file, says why; Enter closes it and the results stay.
xsession_bounded xdotool key --delay 20 shift+Tab shift+Tab  # back to the cross-section field
xsession_bounded xdotool key --delay 20 ctrl+a
xsession_bounded xdotool type --delay 20 0
xsession_bounded xdotool key --delay 20 Tab Tab Return
xsession_until xdotool search --all --onlyvisible --pid "$window_pid" --name '^wirecalc$' ||
  { echo "no error box titled wirecalc"; exit 1; }
box=$(xsession_bounded xdotool search --all --onlyvisible --pid "$window_pid" --name '^wirecalc$' | head -n 1)
timeout 10 import -window "$box" png:- | convert png:- -scale 300% "$xsession_scratch/error.png"
message=$(timeout 20 tesseract "$xsession_scratch/error.png" - --psm 6 2>/dev/null | tr '\n' ' ')
[[ $message == *"division by zero"* ]] || { echo "the error box reads: $message"; exit 1; }
xsession_bounded xdotool key Return
xsession_until xsession_is_active "$window_id" || { echo "the window did not get the keyboard back"; exit 1; }
results_are "4,456 215,540 0,446" || { echo "after the error: $(results)"; exit 1; }

xsession_close_program "$window_pid" "$window_id"
echo "window check passed"
