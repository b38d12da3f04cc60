#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same build packs to the same installer, MSI and zip whenever it is
# packed: two rounds of packing, the second at least two seconds after the
# first began (the zip's times count in steps of two seconds), give the same
# bytes, every file in the zip carries the time of the changelog's newest
# entry, and none names the source or build folder, or the folder of the
# static Qt's cache (its install and work folders), which differs from one
# builder to another.
# Usage: packages_deterministic.sh SCRIPTS_DIR BUILD_DIR SOURCE_DIR
set -euo pipefail
scripts=$1 build_dir=$2 source_dir=$3
changelog=$source_dir/changelog
compare=$(dirname "$0")/../../scripts/release/compare.sh
unset WIRECALC_SIGN_PKCS12  # a signature carries the time of signing
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for round in one two; do
  started=$(date +%s)
  for package in installer msi zip; do
    "$scripts/make-$package.sh" "$build_dir" "$scratch/$round" >/dev/null 2>"$scratch/$round-$package.log" ||
      { cat "$scratch/$round-$package.log"; echo "make-$package.sh failed"; exit 1; }
  done
  left=$((started + 2 - $(date +%s)))
  [ "$left" -le 0 ] || sleep "$left"
done
packages=$(cd "$scratch/one" && ls)
[ "$(wc -l <<<"$packages")" -eq 3 ] || { echo "expected three packages, found: $packages"; exit 1; }
status=0
for package in $packages; do
  "$compare" "$scratch/one/$package" "$scratch/two/$package" || status=1
done
[ "$status" -eq 0 ] || { echo "two packs of one build differ"; exit 1; }

# grep's answer, told apart from its failure: 0 a line found, 1 none, and
# anything else (a file it could not read) ends the test.
grep_lines() {  # grep arguments...
  local status=0
  grep "$@" || status=$?
  [ "$status" -le 1 ] || { echo "grep $* failed with status $status" >&2; exit 2; }
  return "$status"
}

release=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$changelog" | head -n 1)" '+%Y%m%d.%H%M%S')
[ -n "$release" ] || { echo "no date in the changelog's newest entry"; exit 1; }
zip=("$scratch"/one/*.zip)
TZ=UTC unzip -Z -T "${zip[0]}" >"$scratch/zip.list" || { echo "unzip -Z could not list ${zip[0]}"; exit 1; }
# the lines of files and folders, not the listing's head and foot
grep_lines '^[-d]' "$scratch/zip.list" >"$scratch/zip.files" || { echo "the zip lists no files"; exit 1; }
if grep_lines -vF " $release " "$scratch/zip.files" >"$scratch/zip.undated"; then
  echo "files of the zip not dated $release:"; cat "$scratch/zip.undated"; exit 1
fi
unzip -q "${zip[0]}" -d "$scratch/unpacked"
build_dir=$(cd "$build_dir" && pwd)
qt_config=$(sed -n 's/^Qt6_DIR:PATH=//p' "$build_dir/CMakeCache.txt")
qt_prefix=${qt_config%/lib/cmake/Qt6}
[ -n "$qt_config" ] && [ "$qt_prefix" != "$qt_config" ] || { echo "no static Qt found in $build_dir/CMakeCache.txt"; exit 1; }
for folder in "$source_dir" "$build_dir" "$qt_prefix"; do
  if grep_lines -r -l -a -F "$folder" "$scratch/unpacked" >"$scratch/naming"; then
    echo "files of the zip name $folder:"; cat "$scratch/naming"; exit 1
  fi
done
echo "$(echo $packages): the same bytes in two packs, the zip's files dated $release, no build or Qt path"
