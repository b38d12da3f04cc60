#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip unpacks to one folder whose wirecalc-cli.exe runs there,
# with the licence beside it.
set -euo pipefail
cpack=$1 build_dir=$2 wine=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build_dir" && "$cpack" -G ZIP -B "$work/package" >/dev/null)
zip=$(find "$work/package" -maxdepth 1 -name 'wirecalc-*-win64.zip')
unzip -q "$zip" -d "$work/unpacked"
folder=$(find "$work/unpacked" -mindepth 1 -maxdepth 1 -type d)
[ -f "$folder/LICENSE.txt" ] || { echo "no LICENSE.txt in the zip"; exit 1; }
version=$(cd "$folder" && "$wine" ./wirecalc-cli.exe --version | tr -d '\r')
echo "$version" | grep -q "^wirecalc-cli " || { echo "unexpected --version output: $version"; exit 1; }
