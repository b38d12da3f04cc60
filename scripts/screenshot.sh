#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/screenshot.png: the window, frame included, under Xvfb and
# openbox after the typical road (diameter 1, length 10, voltage 220,
# current 10, "Вычислить"), typed and clicked through real X events.
# Usage: scripts/screenshot.sh [PROGRAM]   (default: a Release build of ./run's)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
program=${1:-}
if [ -z "$program" ]; then
  ./scripts/install-deps.sh
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -Wno-dev >/dev/null
  cmake --build build/release -j "$(nproc)" --target wirecalc
  program=$root/build/release/ui/wirecalc
fi
program=$(realpath "$program")

. tests/xvfb/window_session.sh
xsession_start
xsession_start_accessibility
window_start "$program"
xsession_until window_frame_is "231 108 536 296"
window_typical_road
WIRECALC_PID=$window_pid /usr/bin/python3 tests/xvfb/typical_road_results.py
# The pointer away from the controls, so that none is drawn hovered.
xdotool mousemove 0 0
sleep 0.5
mkdir -p "$root/docs"
import -window root -crop 536x296+231+108 +repage "$root/docs/screenshot.png"
echo "wrote docs/screenshot.png"
