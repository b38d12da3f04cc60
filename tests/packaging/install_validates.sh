#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root under /usr, as the Debian package
# does, and checks that the desktop integration is complete and that the
# freedesktop.org validators pass on it without a single remark.
# Usage: install_validates.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null
usr=$root/usr

for program in wirecalc wirecalc-cli; do
  [ -x "$usr/bin/$program" ] || fail "usr/bin/$program is not installed"
done
entries=("$usr"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || { echo "FAIL: expected one desktop entry"; exit 1; }
desktop=${entries[0]}
id=$(basename "$desktop" .desktop)
metainfo=$usr/share/metainfo/$id.metainfo.xml
icon_png=$usr/share/icons/hicolor/32x32/apps/$id.png
icon_svg=$usr/share/icons/hicolor/scalable/apps/$id.svg
for file in "$metainfo" "$icon_png" "$icon_svg"; do
  [ -f "$file" ] || fail "${file#"$root"/} is not installed"
done
[ "$failures" -eq 0 ] || exit 1

remarks=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects the entry"
[ -z "$remarks" ] || fail "desktop-file-validate remarks: $remarks"
appstreamcli validate --no-net --strict --pedantic --explain "$metainfo" ||
  fail "appstreamcli validate rejects the metainfo"
appstreamcli validate-tree --no-net --strict --explain "$usr" ||
  fail "appstreamcli validate-tree rejects the installed tree"

# The entry starts the installed program, and names the installed icon.
grep -qx "Exec=wirecalc" "$desktop" || fail "the entry does not start wirecalc"
grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the icon $id"
for language in "" "\[ru\]"; do
  for key in Name Comment; do
    grep -q "^$key$language=." "$desktop" || fail "the entry has no $key$language"
  done
done

size=$(/usr/bin/python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", "not a PNG"
print("%dx%d" % struct.unpack(">II", data[16:24]))' "$icon_png") || fail "the 32x32 icon is no PNG"
[ "$size" = 32x32 ] || fail "the 32x32 icon is $size"
xmllint --noout "$icon_svg" || fail "the scalable icon is not well-formed SVG"
grep -q '<svg' "$icon_svg" || fail "the scalable icon has no svg element"

[ "$failures" -eq 0 ] && echo "installed tree: desktop entry, icons and metainfo valid"
[ "$failures" -eq 0 ]
