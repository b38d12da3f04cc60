#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip unpacks to one folder that holds the three programs, once
# each, and the licence, and its wirecalc-cli.exe runs there.
# Usage: portable_zip_runs.sh MAKE_ZIP BUILD_DIR WINE VERSION
set -euo pipefail
make_zip=$1 build_dir=$2 wine=$3 version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
zip=$("$make_zip" "$build_dir" "$work/package" 2>/dev/null)
[ "$(basename "$zip")" = "wirecalc-$version-win64.zip" ] || { echo "the zip is named $(basename "$zip")"; exit 1; }
listing=$(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort)
expected="wirecalc-$version-win64/LICENSE.txt
wirecalc-$version-win64/wirecalc-cli.exe
wirecalc-$version-win64/wirecalc-sizing.exe
wirecalc-$version-win64/wirecalc.exe"
[ "$listing" = "$expected" ] || { echo "the zip holds:"; echo "$listing"; exit 1; }
unzip -q "$zip" -d "$work/unpacked"
folder=$work/unpacked/wirecalc-$version-win64
output=$(cd "$folder" && timeout 60 "$wine" ./wirecalc-cli.exe --version | tr -d '\r') ||
  { echo "wirecalc-cli.exe --version failed or did not end within 60 s"; exit 1; }
[ "$output" = "wirecalc-cli $version" ] || { echo "unexpected --version output: $output"; exit 1; }
