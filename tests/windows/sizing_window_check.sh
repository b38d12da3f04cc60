#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wirecalc-sizing.exe in a real window, under Wine on Xvfb with openbox: its
# window appears, its tabs' titles read from a screenshot by OCR (not from
# the program) are those of the circuit and the schedule, and Alt+F4 ends
# the program with exit code 0.
# Usage: sizing_window_check.sh WINE PROGRAM
set -euo pipefail
wine=$1 program=$2
. "$(dirname "$0")/../real_window/xsession.sh"

# An English user: Wine takes the user's locale from LC_ALL, and the window
# its language from the user's.
export LC_ALL=en_US.UTF-8
# Wine's first program picks the display driver for all the prefix's
# programs until its server ends: the test starts once the offscreen tests'
# server (null driver) has ended, and ends its own before the X server goes.
end_wine() {
  timeout 30 wineserver -w 2>/dev/null || true
}
end_wine_and_exit() {
  local status=$?
  end_wine
  (exit "$status")
  xsession_on_exit
}
end_wine
trap end_wine_and_exit EXIT

xsession_start
xsession_launch "$wine" "$program"
window_pid=$xsession_program_pid
# The title names the schedule, so the window is the one of the program with
# a title.
window_id=$(xsession_window_of "$window_pid" '.+') || { echo "wirecalc-sizing.exe showed no window"; exit 1; }

# The window's words as the OCR reads them from a screenshot: black on white,
# enlarged three times, in a white margin.
window_words() {
  local shot=$xsession_scratch/window.png
  timeout 10 import -window "$window_id" png:- |
    convert png:- -colorspace gray -scale 300% -bordercolor white -border 20 "$shot"
  timeout 20 tesseract "$shot" - --psm 11 2>/dev/null | tr -s ' \n' '\n\n'
}
shows_tabs() {
  local words
  words=$(window_words)
  grep -qx Circuit <<<"$words" && grep -qx Schedule <<<"$words"
}
xsession_until shows_tabs || { echo "the window does not show the tabs Circuit and Schedule; the OCR reads: $(window_words | tr '\n' ' ')"; exit 1; }

xsession_close_program "$window_pid" "$window_id"
echo "sizing window check passed"
