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

# The file name, the changelog's newest entry, the metainfo's newest release
# and wirecalc-cli --version carry the package's one version.
version=$(dpkg-deb --field "$deb" Version)
[[ $(basename "$deb") == wirecalc_"$version"_*.deb ]] || { echo "$(basename "$deb") is not named for $version"; exit 1; }
dpkg-deb -x "$deb" "$scratch/root"
newest=$(zcat "$scratch/root/usr/share/doc/wirecalc/changelog.gz" | sed -n 1p)
[[ $newest == "wirecalc ($version) "* ]] || { echo "the changelog's newest entry is not for $version: $newest"; exit 1; }
grep -q "<release version=\"$version\"" "$scratch"/root/usr/share/metainfo/*.metainfo.xml ||
  { echo "the metainfo's release is not $version"; exit 1; }
cli_version=$("$scratch/root/usr/bin/wirecalc-cli" --version)
[ "$cli_version" = "wirecalc-cli $version" ] || { echo "wirecalc-cli --version says '$cli_version', not $version"; exit 1; }

status=0
lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$deb" || status=$?
[ "$status" -eq 0 ] || { echo "lintian finds errors or warnings in $(basename "$deb")"; exit 1; }
echo "$(basename "$deb"): lintian finds no error and no warning"
