#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack and runs lintian on it, as a
# distribution's reviewer would: any error or warning fails; the
# informational and pedantic remarks are shown.
# Usage: deb_lintian.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" ||
  { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

# The file name, the Version field and the changelog's newest entry carry the
# one project version.
version=$(dpkg-deb --field "$deb" Version)
[[ $(basename "$deb") == wirecalc_"$version"_*.deb ]] || { echo "$(basename "$deb") is not named for $version"; exit 1; }
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/wirecalc/changelog.gz | gunzip |
  head -1 | grep -q "^wirecalc ($version) " || { echo "the packed changelog's newest entry is not for $version"; exit 1; }

status=0
lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$deb" || status=$?
[ "$status" -eq 0 ] || { echo "lintian finds errors or warnings in $(basename "$deb")"; exit 1; }
echo "$(basename "$deb"): lintian finds no error and no warning"
