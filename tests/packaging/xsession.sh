# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need a real window: a private X server (Xvfb on
# a display number it picks itself) with the openbox window manager, a
# scratch home, and the cleanup of everything started here when the test's
# shell exits.

xsession_scratch=$(mktemp -d)
xsession_pids=()
# The program's window title, kept in one file for the program and its tests.
xsession_window_title=$(<"$(dirname "${BASH_SOURCE[0]}")/../../ui/window/window_title.txt")

xsession_cleanup() {
  local i
  for ((i = ${#xsession_pids[@]} - 1; i >= 0; i--)); do
    kill "${xsession_pids[i]}" 2>/dev/null || true
    wait "${xsession_pids[i]}" 2>/dev/null || true
  done
  rm -rf "$xsession_scratch"
}
trap xsession_cleanup EXIT

# Waits until `command...` succeeds; gives up after a bounded number of tries.
xsession_until() {
  local try
  for try in $(seq 300); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "gave up waiting for: $*" >&2
  return 1
}

# Starts Xvfb at 96 dpi and openbox on it; exports DISPLAY, HOME and the XDG
# folders so that nothing of the calling user's desktop is touched.
xsession_start() {
  export HOME=$xsession_scratch/home XDG_CONFIG_HOME=$xsession_scratch/home/.config
  export XDG_RUNTIME_DIR=$xsession_scratch/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  mkfifo "$xsession_scratch/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp \
    3>"$xsession_scratch/display" 2>"$xsession_scratch/xvfb.log" &
  xsession_pids+=($!)
  local number
  read -r number <"$xsession_scratch/display" || true
  if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$xsession_scratch/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=:$number
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  xsession_start_wm
}

# Starts openbox and waits until it manages the screen; a window manager that
# exits before that (seen on a loaded machine) is started again.
xsession_start_wm() {
  local attempt try pid
  for attempt in 1 2 3; do
    openbox --sm-disable >>"$xsession_scratch/openbox.log" 2>&1 &
    pid=$!
    xsession_pids+=($pid)
    for try in $(seq 600); do
      xsession_wm_running && return 0
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
  done
  echo "openbox did not start:" >&2
  cat "$xsession_scratch/openbox.log" >&2
  return 1
}

# Starts a private D-Bus session bus and, on it, the accessibility (AT-SPI)
# bus, so that a program started afterwards exposes its accessible tree.
xsession_start_accessibility() {
  local address
  mkfifo "$xsession_scratch/bus"
  dbus-daemon --session --nofork --nopidfile --print-address=3 \
    3>"$xsession_scratch/bus" >"$xsession_scratch/dbus.log" 2>&1 &
  xsession_pids+=($!)
  read -r address <"$xsession_scratch/bus" || true
  if [ -z "$address" ]; then
    echo "dbus-daemon did not start:" >&2
    cat "$xsession_scratch/dbus.log" >&2
    return 1
  fi
  export DBUS_SESSION_BUS_ADDRESS=$address
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
}

xsession_wm_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Prints the id of the visible window of process `pid` titled `title`, once
# the window manager has mapped and focused it.
xsession_window_of() {
  local pid=$1 title=$2 window
  xsession_until xdotool search --onlyvisible --pid "$pid" --name "^$title\$" || return 1
  window=$(xdotool search --onlyvisible --pid "$pid" --name "^$title\$" | head -n 1)
  xsession_until xsession_is_active "$window" || return 1
  echo "$window"
}

xsession_is_active() {
  [ "$(xdotool getactivewindow)" = "$1" ]
}

# Closes the active window the way a user does, with Alt+F4 through the
# window manager.
xsession_close_active() {
  xdotool key --clearmodifiers alt+F4
}
