#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds static Qt for 64-bit Windows (Core, Gui, Widgets, Test and the
# windows platform plugin) from Debian's own qt6-base source, the version of
# the host's Qt, whose tools serve as the host tools. The result is cached
# outside the clone, keyed by the version and everything that shapes the
# build, so a machine builds it once. Prints the install prefix as the last
# line on standard output; the build log goes to standard error.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/mingw-w64-x86_64.cmake
. "$here/build-cache.sh"

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}

# Bundled third-party libraries only; what the program does not use stays out
# (the dfsg repack has no wintab, and Debian's cross patch turns the Android
# deployment tool on).
options=(
  -release -static -static-runtime -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests
  -qt-zlib -qt-pcre -qt-harfbuzz -qt-freetype -qt-libpng -qt-libjpeg
  -no-icu -no-fontconfig -no-dbus -no-opengl
  -no-feature-network -no-feature-sql -no-feature-printsupport
  -no-feature-tabletevent -no-feature-androiddeployqt
)
build_cache_open qt "$build_cache_dir/qt-$upstream-windows-$(build_cache_key "$toolchain" "$version" "${options[@]}")"
prefix=$build_cache_prefix work=$build_cache_work
echo "build-qt: building Qt $upstream for Windows into $prefix" >&2

# apt-get source needs deb-src entries: made from the machine's own deb
# entries (same mirrors), in a private apt state that leaves the system's
# alone.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$file" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$apt_dir/sources.list"
done
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] || continue
  sed 's/^Types:.*$/Types: deb-src/' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
done
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=root"
)
apt-get "${apt_options[@]}" update -qq >&2
(cd "$work" && apt-get "${apt_options[@]}" source -qq "qt6-base=$version" >&2)
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

host_cmake_dir=$(dpkg -L qt6-base-dev | sed -n 's|/Qt6HostInfo/Qt6HostInfoConfig.cmake$||p')
mkdir -p "$work/build"
cd "$work/build"
"$source_dir/configure" -prefix "$prefix" "${options[@]}" -- \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" >&2
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2
build_cache_close
