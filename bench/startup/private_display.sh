# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the start-up benchmarks: a scratch folder and a private Xvfb
# screen (no window manager) for the run, both gone when the script exits.
# Sets `scratch` and DISPLAY; a script that needs more at exit defines
# before_cleanup.
scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  if declare -F before_cleanup >/dev/null; then before_cleanup; fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
read -r number <"$scratch/display"
export DISPLAY=:$number XDG_RUNTIME_DIR=$scratch LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
