#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root, lets bash-completion find the
# completion of wirecalc-cli there as it does on first use of the command,
# and checks what it offers: the options of --help and their fixed values.
# Usage: completion_offers.sh CMAKE BUILD_DIR WIRECALC_CLI
set -uo pipefail
cmake=$1 build=$2 cli=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null || exit 1

. /usr/share/bash-completion/bash_completion
export XDG_DATA_DIRS=$root/usr/share
__load_completion wirecalc-cli || { echo "FAIL: bash-completion finds no completion for wirecalc-cli"; exit 1; }
registration=$(complete -p wirecalc-cli) || exit 1
function=$(sed -n 's/.* -F \([^ ]*\) .*/\1/p' <<<"$registration")
[ -n "$function" ] || { echo "FAIL: the completion calls no function: $registration"; exit 1; }

failures=0
# What the completion offers for the command line given as words, the last
# being the word completed.
offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  "$function" wirecalc-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' '
}
expect() {  # expected offer, then the words
  local expected=$1 got
  shift
  got=$(offers "$@")
  [ "$got" = "$expected" ] || { echo "FAIL: [$*] offers '$got', expected '$expected'"; failures=$((failures + 1)); }
}

# "=" breaks words in bash by default: "--entry=d" reaches the completion as
# "--entry" "=" "d".
expect "area diameter" wirecalc-cli --entry = ""
expect "diameter" wirecalc-cli --length = 5 --entry = d
expect "aluminium copper" wirecalc-cli --material =
expect "aluminium" wirecalc-cli --material = al
expect "1 2" wirecalc-cli --conductors =
expect "1 2" wirecalc-cli --conductors ""
expect "copper" wirecalc-cli --material c
expect "1 3" wirecalc-cli --phases =
expect "3" wirecalc-cli --phases 3
expect "" wirecalc-cli --max-drop ""
# ";" comes escaped, so that the shell does not end the command there.
expect ", \\; tab" wirecalc-cli --batch --delimiter =
expect "tab" wirecalc-cli --batch --delimiter t
expect "--max-drop=" wirecalc-cli --max-d
expect "--max-drop= --max-parallel= --max-section=" wirecalc-cli --max
expect "TN TT" wirecalc-cli --earthing =
expect "distribution final" wirecalc-cli --circuit ""
expect "B C D" wirecalc-cli --curve =
expect "" wirecalc-cli --rcd ""
expect "--no-header" wirecalc-cli --batch --no
expect "" wirecalc-cli --length ""
expect "A1 A2 B1 B2 C D1 D2 E" wirecalc-cli --installation =
expect "pvc xlpe" wirecalc-cli --insulation ""
expect "single-layer-perforated-tray single-layer-wall" wirecalc-cli --arrangement = single
expect "fuse" wirecalc-cli --device-type f
expect "" wirecalc-cli --fault-time ""
# Where "=" does not break words, the value comes with its option.
expect "--entry=area --entry=diameter" wirecalc-cli --entry=
expect "--conductors=2" wirecalc-cli --conductors=2
expect "--delimiter=, --delimiter=\\; --delimiter=tab" wirecalc-cli --batch --delimiter=

# Every option that --help lists, and nothing else.
help_options=$("$cli" --help | grep -oE '(^|[[ ,])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u | paste -sd' ')
offered=$(offers wirecalc-cli - | tr ' ' '\n' | sed 's/=$//' | sort -u | paste -sd' ')
[ "$offered" = "$help_options" ] ||
  { echo "FAIL: the options offered, '$offered', are not those of --help, '$help_options'"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "the completion offers the options of --help and their values"
[ "$failures" -eq 0 ]
