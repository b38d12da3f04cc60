#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds GoogleTest for 64-bit Windows from Debian's googletest source
# (/usr/src/googletest), cached outside the clone like Qt. Prints the install
# prefix as the last line on standard output.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/mingw-w64-x86_64.cmake

version=$(dpkg-query -W -f='${Version}' googletest)
key=$( { echo "$version"; cat "$toolchain"; } | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/wirecalc
prefix=$cache/googletest-${version%%-*}-windows-$key
mkdir -p "$cache"

exec 9>"$cache/googletest-build.lock"
flock 9
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi
rm -rf "$prefix"

work=$(mktemp -d "$cache/googletest-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" >&2
cmake --build "$work" --parallel "$(nproc)" >&2
cmake --install "$work" >&2
touch "$prefix/.complete"
echo "$prefix"
