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

release=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$changelog" | head -n 1)" '+%F %T')
dpkg-deb --fsys-tarfile "${one[0]}" >"$scratch/data.tar"
dpkg-deb --ctrl-tarfile "${one[0]}" >"$scratch/control.tar"
for part in data control; do
  undated=$(TZ=UTC tar -tvf "$scratch/$part.tar" --full-time | grep -vF " $release " || true)
  [ -z "$undated" ] || { echo "files of the package's $part not dated $release:"; echo "$undated"; exit 1; }
done
dpkg-deb -R "${one[0]}" "$scratch/unpacked"
build=$(cd "$build" && pwd)
for folder in "$source_dir" "$build"; do
  naming=$(grep -r -l -a -F "$folder" "$scratch/unpacked" || true)
  [ -z "$naming" ] || { echo "files of the package name $folder:"; echo "$naming"; exit 1; }
done
echo "$(basename "${one[0]}"): the same bytes in two packs, every file dated $release, no build path"
