#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of wirecalc-sizing under Xvfb and openbox: the
# circuit tab with the first circuit of docs/examples/schedule.csv, the
# schedule tab with that file open, and the second page of the PDF report
# that "Save report…" writes of the schedule (its first circuit), each with
# real X keys as a user gives them. Writes docs/sizing-circuit.png,
# docs/sizing-schedule.png and docs/sizing-report.png.
# Usage: scripts/sizing-screenshots.sh [PROGRAM]   (default: a Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
program=${1:-}
if [ -z "$program" ]; then
  ./scripts/install-deps.sh
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -Wno-dev >/dev/null
  cmake --build build/release -j "$(nproc)" --target wirecalc-sizing
  program=$root/build/release/ui/sizing/wirecalc-sizing
fi
program=$(realpath "$program")

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
# Waits up to 30 s for `command...` to succeed.
until_true() {
  local tries=300
  until "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    ((tries > 0)) || { echo "sizing-screenshots: gave up waiting for: $*" >&2; return 1; }
    sleep 0.1
  done
}

export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/runtime LC_ALL=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME/wirecalc" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# The last run's settings: the schedule and its first circuit.
schedule=$scratch/schedule.csv
cp docs/examples/schedule.csv "$schedule"
{
  echo "[schedule]"
  echo "file=$schedule"
  echo "[circuit]"
  python3 - "$schedule" <<'PY'
import csv, sys
with open(sys.argv[1], newline="") as table:
    first = next(csv.DictReader(table))
for column, text in first.items():
    if text:
        print(f"{column}={text}")
PY
} >"$XDG_CONFIG_HOME/wirecalc/wirecalc-sizing.conf"

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1400x900x24 -dpi 96 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
pids+=($!)
read -r -t 30 number <"$scratch/display"
export DISPLAY=:$number
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
until_true xprop -root _NET_SUPPORTING_WM_CHECK
xdotool key --clearmodifiers shift
sleep 0.5

"$program" >"$scratch/program.log" 2>&1 &
pids+=($!)
until_true xdotool search --onlyvisible --name 'wirecalc-sizing$'
window=$(xdotool search --onlyvisible --name 'wirecalc-sizing$' | head -n 1)
xdotool windowmove --sync "$window" 0 0
xdotool mousemove 1399 899
sleep 1
shot() {  # file
  local geometry
  geometry=$(xwininfo -id "$(xdotool getactivewindow)" -frame | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
  import -window root -crop "$geometry+0+0" +repage "$root/docs/$1"
  echo "wrote docs/$1"
}
mkdir -p "$root/docs"
shot sizing-circuit.png
xdotool key --clearmodifiers alt+s
sleep 1
shot sizing-schedule.png

# Save report… of the schedule, as a PDF, through the file dialog.
report=$scratch/report.pdf
xdotool key --clearmodifiers ctrl+p
until_true xdotool search --onlyvisible --name 'report'
sleep 0.5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$report"
xdotool key --clearmodifiers Return
until_true test -s "$report"
sleep 0.5
pdftoppm -f 2 -l 2 -r 70 -png "$report" "$scratch/page"
cp "$scratch"/page*.png "$root/docs/sizing-report.png"
echo "wrote docs/sizing-report.png"
