#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The session's cleanup ends what the session started, also a program that
# does not end on SIGTERM (openbox, now and then, on a loaded machine) and a
# helper it started that has left its process tree (as D-Bus starts the
# AT-SPI buses): the session's shell ends, its output closes, and none of
# them is left running.
# Usage: cleanup_check.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# How long the session's sleeps would sleep; it names them among the
# machine's processes.
seconds=$((100000000 + $$))
session=$(mktemp)
trap 'rm -f "$session"' EXIT
cat >"$session" <<SESSION
set -euo pipefail
. "$here/xsession.sh"
xsession_launch bash -c 'trap "" TERM; (sleep $seconds & echo \$!); sleep $seconds & echo \$!; wait'
both_asleep() { [ "\$(wc -l <"\$xsession_scratch/program-1-bash.log")" -eq 2 ]; }
xsession_until both_asleep
SESSION
# The session's output read to its end: a process left holding it keeps
# the read going, and the bound makes that a failure.
status=0
timeout 60 bash "$session" 2>&1 | cat || status=$?
if [ "$status" -eq 124 ]; then
  echo "the session did not end, or its output did not close, within 60 s"
  exit 1
fi
[ "$status" -eq 0 ] || { echo "the session failed with status $status"; exit 1; }
processes=$(ps -e -o pid=,args=) || { echo "ps failed"; exit 1; }
left=$(awk -v sleep="sleep $seconds" '{ pid = $1; sub(/^ *[0-9]+ /, "") } $0 == sleep { print pid }' <<<"$processes")
[ -z "$left" ] || { echo "left running after the session ended: $left"; exit 1; }
echo "cleanup check passed"
