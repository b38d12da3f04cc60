#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root under /usr, as the Debian package
# does, and checks that the desktop integration of both window programs is
# complete and that the freedesktop.org validators pass on it without a
# single remark.
# Usage: install_validates.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null
usr=$root/usr

for program in wirecalc wirecalc-cli wirecalc-sizing; do
  [ -x "$usr/bin/$program" ] || fail "usr/bin/$program is not installed"
done
[ "$failures" -eq 0 ] || exit 1
appstreamcli validate-tree --no-net --strict --explain "$usr" ||
  fail "appstreamcli validate-tree rejects the installed tree"

# Each window program is an application of its own: its desktop entry, which
# starts it, and the metainfo and icons named by the entry's id.
entries=("$usr"/share/applications/*.desktop)
[ ${#entries[@]} -eq 2 ] && [ -f "${entries[0]}" ] || { echo "FAIL: expected two desktop entries: ${entries[*]}"; exit 1; }
for program in wirecalc wirecalc-sizing; do
  desktop=$(grep -lx "Exec=$program" "${entries[@]}") || { fail "no desktop entry starts $program"; continue; }
  [ "$(wc -l <<<"$desktop")" -eq 1 ] || { fail "more than one desktop entry starts $program"; continue; }
  id=$(basename "$desktop" .desktop)
  metainfo=$usr/share/metainfo/$id.metainfo.xml
  icon_png=$usr/share/icons/hicolor/32x32/apps/$id.png
  icon_svg=$usr/share/icons/hicolor/scalable/apps/$id.svg
  for file in "$metainfo" "$icon_png" "$icon_svg"; do
    [ -f "$file" ] || { fail "${file#"$root"/} is not installed"; continue 2; }
  done

  remarks=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects $id.desktop"
  [ -z "$remarks" ] || fail "desktop-file-validate remarks on $id.desktop: $remarks"
  appstreamcli validate --no-net --strict --pedantic --explain "$metainfo" ||
    fail "appstreamcli validate rejects $id.metainfo.xml"
  grep -qF "<binary>$program</binary>" "$metainfo" || fail "$id.metainfo.xml does not provide $program"

  grep -qx "Icon=$id" "$desktop" || fail "$id.desktop does not name the icon $id"
  for language in "" "\[ru\]"; do
    for key in Name Comment; do
      grep -q "^$key$language=." "$desktop" || fail "$id.desktop has no $key$language"
    done
  done

  size=$(/usr/bin/python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", "not a PNG"
print("%dx%d" % struct.unpack(">II", data[16:24]))' "$icon_png") || fail "the 32x32 icon of $id is no PNG"
  [ "$size" = 32x32 ] || fail "the 32x32 icon of $id is $size"
  xmllint --noout "$icon_svg" || fail "the scalable icon of $id is not well-formed SVG"
  grep -q '<svg' "$icon_svg" || fail "the scalable icon of $id has no svg element"
done
ids=$(for entry in "${entries[@]}"; do basename "$entry" .desktop; done | sort -u | wc -l)
[ "$ids" -eq 2 ] || fail "the two desktop entries share an id"

[ "$failures" -eq 0 ] && echo "installed tree: both desktop entries, their icons and metainfo valid"
[ "$failures" -eq 0 ]
