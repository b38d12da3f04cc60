#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wirecalc-sizing.exe in a real window, under Wine on Xvfb with openbox: its
# window appears with the tabs of the circuit and the schedule; a load
# current and a length typed into the new circuit with real keys give the
# section that wirecalc-cli.exe chooses for the same circuit; Alt+F4 ends
# the program with exit code 0. What the window shows is read from a
# screenshot by OCR, not from the program.
# Usage: sizing_window_check.sh WINE PROGRAM CLI
set -euo pipefail
wine=$1 program=$2 cli=$3
. "$(dirname "$0")/../real_window/xsession.sh"

# An English user ("." before the decimals): Wine takes the user's locale
# from LC_ALL, and the window its language and separators from the user's.
export LC_ALL=en_US.UTF-8
# Wine's first program picks the display driver for all the prefix's
# programs until its server ends: the test starts once the offscreen tests'
# server (null driver) has ended, and ends its own before the X server goes.
end_wine() {
  timeout 30 wineserver -w 2>/dev/null || true
}
end_wine_and_exit() {
  local status=$?
  set +e  # the cleanup goes on to its end, whatever failed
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

# The window as the OCR reads it from a screenshot (grey, or with
# `black_and_white` in black and white, which takes the tab bar's dotted
# focus frame apart from the tabs' titles but thickens the section's large
# digits; enlarged three times, in a white margin), in tesseract's FORMAT:
# txt, or tsv (a word a line with its place and height).
window_ocr() {  # format [black_and_white]
  local shot=$xsession_scratch/window.png colours=(-colorspace gray)
  [ "${2:-}" != black_and_white ] || colours+=(-threshold 50%)
  timeout 10 import -window "$window_id" png:- |
    convert png:- "${colours[@]}" -scale 300% -bordercolor white -border 20 "$shot"
  timeout 20 tesseract "$shot" - --psm 11 "$1" 2>/dev/null
}
# Its words, one a line.
window_words() {
  window_ocr txt "$@" | tr -s ' \n' '\n\n'
}
shows_tabs() {
  local words
  words=$(window_words black_and_white)
  grep -qx Circuit <<<"$words" && grep -qx Schedule <<<"$words"
}
xsession_until shows_tabs ||
  { echo "the window does not show the tabs Circuit and Schedule; the OCR reads: $(window_words black_and_white | tr '\n' ' ')"; exit 1; }

# A new circuit is single-phase 230 V, copper with PVC insulation, installed
# by method C, with a largest drop of 3 %. Each field is reached by its
# mnemonic, which selects its text.
xsession_bounded xdotool key --delay 50 alt+u
xsession_bounded xdotool type --delay 50 16
xsession_bounded xdotool key --delay 50 alt+l
xsession_bounded xdotool type --delay 50 20
reference=$(xsession_bounded "$wine" "$cli" --voltage=230 --phases=1 --material=copper --installation=C \
  --insulation=pvc --max-drop=3 --current=16 --length=20 | tr -d '\r') ||
  { echo "wirecalc-cli.exe failed on the circuit"; exit 1; }
# "section: 2.500 mm2" is shown as "2.5 mm²"
section=$(sed -n 's/^section: *\([0-9]*\.[0-9]*\) mm2$/\1/p' <<<"$reference" | sed 's/0*$//; s/\.$//')
[ -n "$section" ] || { echo "wirecalc-cli.exe chose no section: $reference"; exit 1; }
# The section is the window's largest figure.
shown_section() {
  window_ocr tsv | awk -F '\t' 'NR > 1 && $12 ~ /^[0-9]+(\.[0-9]+)?$/ && $10 > height { height = $10; word = $12 }
    END { print word }'
}
shows_section() {
  [ "$(shown_section)" = "$section" ]
}
xsession_until shows_section ||
  { echo "the window shows the section $(shown_section), not $section; the OCR reads: $(window_words | tr '\n' ' ')"; exit 1; }

xsession_close_program "$window_pid" "$window_id"
echo "sizing window check passed: the tabs, and the section $section mm² of wirecalc-cli.exe"
