# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need a real window: a private X server (Xvfb on
# a display number it picks itself) with the openbox window manager, a
# scratch home, and the cleanup of everything started here when the test's
# shell exits.
#
# Each program started here runs in a process group of its own, its output
# into a log of the session and never into the test's: ctest takes a test as
# ended only once nothing holds its output open, and the helpers a daemon
# starts (the AT-SPI buses and registry that D-Bus activates, Xvfb's
# xkbcomp) leave its process tree but stay in its group. The cleanup ends
# each group, SIGTERM and after XSESSION_STOP_SECONDS SIGKILL, and waits for
# no process without a bound.
#
# Every wait is bounded twice: by XSESSION_WAIT seconds for any one thing to
# happen, and by XSESSION_BUDGET seconds for the whole test, which ctest sets
# below its own timeout (tests/real_window/real_window_tests.cmake) so that
# a test that gives up still has time to say what it saw: the windows on the
# screen, a screenshot and the output of the programs it started.

# The program's window title, kept in one file for the program and its tests.
xsession_window_title=$(<"$(dirname "${BASH_SOURCE[0]}")/../../ui/window/window_title.txt")

xsession_scratch=$(mktemp -d)
# the process groups of the programs started here, each led by the program
xsession_pids=()
xsession_programs=0
export XSESSION_WAIT=${XSESSION_WAIT:-60}
export XSESSION_DEADLINE=${XSESSION_DEADLINE:-$(($(date +%s) + ${XSESSION_BUDGET:-600}))}
XSESSION_STOP_SECONDS=${XSESSION_STOP_SECONDS:-3}

# Starts `command...` in the background in a process group of its own, its
# input from /dev/null, its output into `log` (both streams, appended) and,
# unless `fd3` is -, its file descriptor 3 opened for writing on `fd3` (where
# Xvfb and dbus-daemon say their address); sets xsession_started_pid.
xsession_start_group() {  # log fd3 command...
  local log=$1 fd3=$2
  shift 2
  # The background shell is no group leader (no job control in a script),
  # so setsid makes the group in the same process: $! is the program's id.
  if [ "$fd3" = - ]; then
    setsid "$@" </dev/null >>"$log" 2>&1 &
  else
    setsid "$@" </dev/null >>"$log" 2>&1 3>"$fd3" &
  fi
  xsession_started_pid=$!
  xsession_pids+=("$xsession_started_pid")
}

# Leaves a group leader that has been waited for out of the cleanup: its
# process id may be another's by then.
xsession_forget() {  # pid
  local pid kept=()
  for pid in "${xsession_pids[@]}"; do
    [ "$pid" = "$1" ] || kept+=("$pid")
  done
  xsession_pids=("${kept[@]}")
}

# Whether a process of process group `group` still runs (a zombie does not).
xsession_group_runs() {
  ps -e -o pgid=,stat= | awk -v group="$1" '$1 == group && $2 !~ /^Z/ { found = 1 } END { exit !found }'
}

# Ends the process groups of the session, the last started first: SIGTERM,
# then SIGKILL to what still runs after XSESSION_STOP_SECONDS; then reaps the
# group leaders that have ended. Never waits without a bound.
xsession_cleanup() {
  local i group end
  for ((i = ${#xsession_pids[@]} - 1; i >= 0; i--)); do
    kill -TERM -- "-${xsession_pids[i]}" 2>/dev/null || true
  done
  end=$(($(date +%s) + XSESSION_STOP_SECONDS))
  for group in "${xsession_pids[@]}"; do
    while xsession_group_runs "$group" && (($(date +%s) < end)); do
      sleep 0.05
    done
    if xsession_group_runs "$group"; then
      echo "killed what was left of $(ps -o args= -p "$group" || echo "process group $group") after $XSESSION_STOP_SECONDS s" >&2
      kill -KILL -- "-$group" 2>/dev/null || true
    fi
  done
  end=$(($(date +%s) + XSESSION_STOP_SECONDS))
  for group in "${xsession_pids[@]}"; do
    while ! xsession_has_ended "$group" && (($(date +%s) < end)); do
      sleep 0.05
    done
    # a leader that even SIGKILL has not ended (stuck in the kernel) is left
    if xsession_has_ended "$group"; then
      wait "$group" 2>/dev/null || true
    else
      echo "process $group did not end on SIGKILL within $XSESSION_STOP_SECONDS s" >&2
    fi
  done
  xsession_pids=()
  rm -rf "$xsession_scratch"
}

xsession_on_exit() {
  local status=$?
  trap - EXIT
  [ "$status" -eq 0 ] || xsession_report >&2
  xsession_cleanup
  exit "$status"
}
trap xsession_on_exit EXIT

# Seconds a wait may take from now: XSESSION_WAIT, or less when the test's
# budget ends sooner.
xsession_wait_seconds() {
  local left=$((XSESSION_DEADLINE - $(date +%s)))
  ((left < XSESSION_WAIT)) || left=$XSESSION_WAIT
  ((left > 1)) || left=1
  echo "$left"
}

# Seconds left of the test's budget.
xsession_seconds_left() {
  local left=$((XSESSION_DEADLINE - $(date +%s)))
  echo $((left > 1 ? left : 1))
}

# Runs `command...`, killed when it takes longer than a wait may; then says
# what it waited for, also into the session's report (its output may be
# redirected away).
xsession_bounded() {
  local seconds status=0
  seconds=$(xsession_wait_seconds)
  timeout --kill-after=2 "$seconds" "$@" || status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "gave up after $seconds s waiting for: $*" | tee -a "$xsession_scratch/waits.log" >&2
  fi
  return "$status"
}

# Waits until `command...` (a program, or a function of these scripts) succeeds,
# for as long as a wait may take.
xsession_until() {
  local seconds end
  seconds=$(xsession_wait_seconds)
  end=$(($(date +%s) + seconds))
  while (($(date +%s) < end)); do
    if declare -F "$1" >/dev/null; then
      "$@" >/dev/null 2>&1 && return 0
    else
      timeout --kill-after=2 "$seconds" "$@" >/dev/null 2>&1 && return 0
    fi
    sleep 0.1
  done
  echo "gave up after $seconds s waiting for: $*" >&2
  return 1
}

# What the screen shows, for a test that failed: every visible window with
# its process, the active one, a screenshot, the processes this session
# started and what each waits in, and their output.
xsession_report() {
  local window shots shot log
  echo "---- the X session at $(date -u +%T) ----"
  if [ -n "${DISPLAY:-}" ]; then
    echo "visible windows (id, process, title):"
    for window in $(timeout 5 xdotool search --onlyvisible --name '' 2>/dev/null); do
      echo "  $window $(timeout 5 xdotool getwindowpid "$window" 2>/dev/null || echo -) $(timeout 5 xdotool getwindowname "$window" 2>/dev/null)"
    done
    echo "active window: $(timeout 5 xdotool getactivewindow 2>/dev/null || echo none)"
    shots=${XSESSION_ARTIFACTS:-${TMPDIR:-/tmp}}
    shot=$shots/screen-$(date -u +%Y%m%dT%H%M%S)-$$.png
    if mkdir -p "$shots" && timeout 10 import -window root "$shot" 2>/dev/null; then
      echo "screenshot: $shot"
    else
      echo "screenshot: none could be taken"
    fi
  fi
  echo "processes started here (group, process, state, waiting in, command):"
  ps -e -o pgid=,pid=,stat=,wchan:24=,args= | awk -v groups=" ${xsession_pids[*]} " \
    'index(groups, " " $1 " ") { print "  " substr($0, 1, 160) }'
  for log in "$xsession_scratch"/*.log; do
    [ -s "$log" ] || continue
    echo "---- $(basename "$log") (last 40 lines) ----"
    tail -n 40 "$log"
  done
  echo "----"
}

# Starts `program arguments...` in the background with its output kept for
# the report; sets xsession_program_pid.
xsession_launch() {
  xsession_programs=$((xsession_programs + 1))
  xsession_start_group "$xsession_scratch/program-$xsession_programs-$(basename "$1").log" - "$@"
  xsession_program_pid=$xsession_started_pid
}

# Starts Xvfb at 96 dpi and openbox on it; exports DISPLAY, HOME and the XDG
# folders so that nothing of the calling user's desktop is touched.
xsession_start() {
  export HOME=$xsession_scratch/home XDG_CONFIG_HOME=$xsession_scratch/home/.config
  export XDG_RUNTIME_DIR=$xsession_scratch/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  mkfifo "$xsession_scratch/display"
  xsession_start_group "$xsession_scratch/xvfb.log" "$xsession_scratch/display" \
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp
  local number=
  read -r -t "$(xsession_wait_seconds)" number <"$xsession_scratch/display" || true
  if [ -z "$number" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=:$number
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
  xsession_start_wm
}

# Starts openbox and waits until it manages the screen; a window manager that
# exits before that (seen on a loaded machine) is started again, within the
# time of one wait.
xsession_start_wm() {
  local seconds end pid
  seconds=$(xsession_wait_seconds)
  end=$(($(date +%s) + seconds))
  while (($(date +%s) < end)); do
    xsession_start_group "$xsession_scratch/openbox.log" - openbox --sm-disable
    pid=$xsession_started_pid
    while (($(date +%s) < end)); do
      if xsession_wm_running; then
        xsession_settle_keyboard
        return 0
      fi
      ! xsession_has_ended "$pid" || break
      sleep 0.1
    done
    kill -- "-$pid" 2>/dev/null || true
  done
  echo "openbox did not manage the screen within $seconds s" >&2
  return 1
}

# Starts a private D-Bus session bus and, on it, the accessibility (AT-SPI)
# bus, so that a program started afterwards exposes its accessible tree.
xsession_start_accessibility() {
  local address=
  mkfifo "$xsession_scratch/bus"
  # The AT-SPI bus launcher, its bus and its registry, which this bus starts
  # when asked, stay in its process group.
  xsession_start_group "$xsession_scratch/dbus.log" "$xsession_scratch/bus" \
    dbus-daemon --session --nofork --nopidfile --print-address=3
  read -r -t "$(xsession_wait_seconds)" address <"$xsession_scratch/bus" || true
  if [ -z "$address" ]; then
    echo "dbus-daemon did not start" >&2
    return 1
  fi
  export DBUS_SESSION_BUS_ADDRESS=$address
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  xsession_bounded dbus-send --session --print-reply --reply-timeout=$((1000 * $(xsession_wait_seconds))) \
    --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
}

# The first key sent through XTEST switches the core keyboard to XTEST's
# device, which tells every client its keymap changed; openbox then grabs its
# keys again, and a key that comes in between (an Alt+F4 as the first key of
# a session, seen about once in 40 rounds under load) goes to the window
# instead and is lost. One harmless key first lets that switch happen before
# any key a test sends.
xsession_settle_keyboard() {
  xsession_bounded xdotool key --clearmodifiers shift
  sleep 0.5
}

xsession_wm_running() {
  timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Prints the id of the visible window of process `pid` titled `title`, once
# the window manager has mapped and focused it.
xsession_window_of() {
  local pid=$1 title=$2 window
  xsession_until xdotool search --onlyvisible --pid "$pid" --name "^$title\$" || return 1
  window=$(xsession_bounded xdotool search --onlyvisible --pid "$pid" --name "^$title\$" | head -n 1)
  xsession_until xsession_is_active "$window" || return 1
  echo "$window"
}

xsession_is_active() {
  [ "$(timeout 5 xdotool getactivewindow)" = "$1" ]
}

# Closes the active window the way a user does, with Alt+F4 through the
# window manager.
xsession_close_active() {
  xsession_bounded xdotool key --clearmodifiers alt+F4
}

# Makes `window` the active one and closes it with Alt+F4; then waits, for as
# long as a wait may take, for process `pid` to end, and fails unless it ends
# with exit code 0.
xsession_close_program() {
  local pid=$1 window=$2 status=0
  xsession_bounded xdotool windowactivate --sync "$window"
  xsession_close_active
  if ! xsession_until xsession_has_ended "$pid"; then
    echo "the program did not end after Alt+F4" >&2
    return 1
  fi
  wait "$pid" || status=$?
  xsession_forget "$pid"
  if [ "$status" -ne 0 ]; then
    echo "the program ended with exit code $status after Alt+F4" >&2
    return 1
  fi
}

# A child that has ended stays a zombie until it is waited for.
xsession_has_ended() {
  local state
  state=$(ps -o stat= -p "$1") || return 0
  [[ $state == Z* ]]
}
