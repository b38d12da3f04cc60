#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every object of a static Qt installed under PREFIX native code. A
# link-time-optimised Qt build keeps its modules' objects fat (link-time code
# beside native code), but its bundled third-party libraries, plug-ins and
# resource objects come out slim: link-time code only, which an ordinary
# link cannot use and whose archive index lists no symbols. Each slim object
# is compiled here to a native one (an incremental link with the link-time
# code generated), so that the tests link plainly and the shipped programs'
# link-time-optimised link finds every symbol.
#   scripts/windows/native-objects.sh PREFIX
set -euo pipefail
prefix=$1
triple=x86_64-w64-mingw32
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

is_slim() {  # object: GCC marks a slim object with this symbol
  [[ $("$triple-nm" "$1" 2>/dev/null) == *" __gnu_lto_slim"* ]]
}
to_native() {  # object
  "$triple-g++-posix" -r -nostdlib -flto=auto -flinker-output=nolto-rel -Os -ffunction-sections -fdata-sections \
    "$1" -o "$1.native"
  mv "$1.native" "$1"
}
export -f is_slim to_native
export triple

find "$prefix" -name '*.obj' -print0 | while IFS= read -r -d '' object; do
  if is_slim "$object"; then to_native "$object"; fi
done
find "$prefix" -name '*.a' -print0 | while IFS= read -r -d '' archive; do
  members=$scratch/members
  rm -rf "$members" && mkdir "$members"
  (cd "$members" && "$triple-ar" x "$archive")
  slim=$(cd "$members" && for object in *; do if is_slim "$object"; then echo "$object"; fi; done)
  [ -n "$slim" ] || continue
  (cd "$members" && printf '%s\n' $slim | xargs -P "$(nproc)" -I{} bash -c 'to_native "$1"' _ {})
  order=$("$triple-ar" t "$archive")
  rm "$archive"
  (cd "$members" && "$triple-ar" rcs "$archive" $order)
  echo "native-objects: $(basename "$archive"): $(echo "$slim" | wc -l) objects made native" >&2
done
# The link-time code goes from every object: a link that meets any runs
# link-time optimisation, which MinGW GCC 12 cannot finish on Qt's bundled
# HarfBuzz (an internal compiler error), and which would make every test's
# link slow.
find "$prefix" \( -name '*.a' -o -name '*.obj' \) -print0 |
  xargs -0 -n 1 "$triple-objcopy" --wildcard --remove-section='.gnu.lto_*' --remove-section='.gnu.debuglto_*' 
