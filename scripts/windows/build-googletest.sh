#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds GoogleTest for 64-bit Windows from Debian's googletest source
# (/usr/src/googletest), cached outside the clone like Qt. Prints the install
# prefix as the last line on standard output.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/mingw-w64-x86_64.cmake
. "$here/build-cache.sh"

version=$(dpkg-query -W -f='${Version}' googletest)
build_cache_open googletest "$build_cache_dir/googletest-${version%%-*}-windows-$(build_cache_key "$toolchain" "$version")"

cmake -S /usr/src/googletest -B "$build_cache_work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$build_cache_prefix" >&2
cmake --build "$build_cache_work" --parallel "$(nproc)" >&2
cmake --install "$build_cache_work" >&2
build_cache_close
