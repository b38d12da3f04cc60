#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same build packs to the same Debian package whenever it is packed:
# two packs, the second at a later second than the first, are the same
# bytes, every file in it carries the time of the changelog's newest entry,
# and no file names the source or build folder.
# Usage: deb_deterministic.sh CPACK BUILD_DIR SOURCE_DIR
set -euo pipefail
cpack=$1 build=$2 source_dir=$3
changelog=$source_dir/changelog
compare=$(dirname "$0")/../../scripts/release/compare.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

pack() {  # folder
  "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/$1" >"$scratch/$1.log" 2>&1 ||
    { cat "$scratch/$1.log"; exit 1; }
  debs=("$scratch/$1"/*.deb)
  [ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
}
started=$(date +%s)
pack one
# A clock time in the package would show in a pack made at another second.
[ "$(date +%s)" -gt "$started" ] || sleep 1
pack two
one=("$scratch"/one/*.deb)
two=("$scratch"/two/*.deb)
"$compare" "${one[0]}" "${two[0]}" || { echo "two packs of one build differ"; exit 1; }

# grep's answer, told apart from its failure: 0 a line found, 1 none, and
# anything else (a file it could not read) ends the test.
grep_lines() {  # grep arguments...
  local status=0
  grep "$@" || status=$?
  [ "$status" -le 1 ] || { echo "grep $* failed with status $status" >&2; exit 2; }
  return "$status"
}

release=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$changelog" | head -n 1)" '+%F %T')
[ -n "$release" ] || { echo "no date in the changelog's newest entry"; exit 1; }
dpkg-deb --fsys-tarfile "${one[0]}" >"$scratch/data.tar"
dpkg-deb --ctrl-tarfile "${one[0]}" >"$scratch/control.tar"
for part in data control; do
  TZ=UTC tar -tvf "$scratch/$part.tar" --full-time >"$scratch/$part.list" ||
    { echo "tar could not list the package's $part"; exit 1; }
  [ -s "$scratch/$part.list" ] || { echo "the package's $part holds no files"; exit 1; }
  if grep_lines -vF " $release " "$scratch/$part.list" >"$scratch/$part.undated"; then
    echo "files of the package's $part not dated $release:"; cat "$scratch/$part.undated"; exit 1
  fi
done
dpkg-deb -R "${one[0]}" "$scratch/unpacked"
[ -n "$(find "$scratch/unpacked" -type f -print -quit)" ] || { echo "the package unpacks to no files"; exit 1; }
build=$(cd "$build" && pwd)
for folder in "$source_dir" "$build"; do
  if grep_lines -r -l -a -F "$folder" "$scratch/unpacked" >"$scratch/naming"; then
    echo "files of the package name $folder:"; cat "$scratch/naming"; exit 1
  fi
done
echo "$(basename "${one[0]}"): the same bytes in two packs, every file dated $release, no build path"
