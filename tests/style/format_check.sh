#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the project is not in the style of .clang-format,
# and names the files; `clang-format -i FILE` puts one right.
#   format_check.sh SOURCE_DIR [CLANG_FORMAT]
set -uo pipefail
source_dir=$1 clang_format=${2:-clang-format}
cd "$source_dir" || exit 1

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
[ "${#files[@]}" -gt 0 ] || { echo "format_check: no C++ files found under $source_dir"; exit 1; }

# One run over every file; each place out of style is reported as
# "FILE:LINE:COLUMN: error: code should be clang-formatted".
report=$("$clang_format" --dry-run --Werror "${files[@]}" 2>&1)
status=$?
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ "${#unformatted[@]}" -gt 0 ]; then
  echo "format_check: ${#unformatted[@]} of ${#files[@]} files are not formatted:"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
[ "$status" -eq 0 ] || { echo "format_check: $clang_format failed:"; echo "$report"; exit 1; }
echo "format_check: ${#files[@]} files formatted"
