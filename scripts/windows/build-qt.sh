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

# Only what the two windows, the CLI and their tests use: Core, Gui, Widgets and
# Test, the windows and offscreen platform plug-ins and the native styles,
# optimised for size, every function in a section of its own (Qt does that
# for a static build) for the programs' --gc-sections link. No link-time
# code: a link-time-optimised link of Qt's bundled HarfBuzz stops on an
# internal error of MinGW GCC 12, and Qt leaves its bundled libraries'
# objects slim, which a plain link cannot use. Every module, image format,
# dialog, widget and service the program does not use is left out, which
# also keeps the first build short. The features that stay on although the
# window does not show them are needed by what it does: the input dialog,
# combo and spin boxes and item views (the Windows style's private headers
# include them unguarded), the main window and tool bar (Widgets' own
# compatibility file includes the tool bar unguarded), FreeType (the
# offscreen plug-in's font database) and direct2d (Gui's DirectWrite font
# database, which the windows plug-in uses); direct2d1_1 goes, and with it
# the second, Direct2D platform plug-in. The sizing window needs the undo
# stack, the file dialog with its file system model, the PDF writer and the
# CSS of the report's HTML; the widget dialog's completer and the MIME types
# stay out (the windows plug-in's native dialog uses neither). The file
# dialog reaches every program with a dialog (QDialog looks it up) and the
# CSS every one with rich text, the calculator too: 334 KiB of its 11.1 MiB.
# Bundled third-party libraries only (the dfsg repack has no wintab, and
# Debian's cross patch turns the Android deployment tool on).
options=(
  -release -static -static-runtime -xplatform win32-g++ -qt-host-path /usr
  -optimize-size -feature-relocatable
  -nomake examples -nomake tests
  -qt-zlib -qt-pcre -qt-harfbuzz -qt-freetype -qt-libpng -no-libjpeg
  -no-icu -no-fontconfig -no-dbus -no-opengl
  -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml
  -no-feature-tabletevent -no-feature-androiddeployqt -no-feature-vulkan
  -no-feature-gif -no-feature-ico -no-feature-jpeg -no-feature-imageformat_ppm -no-feature-imageformat_xbm
  -no-feature-movie -no-feature-textodfwriter
  -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
  -no-feature-systemtrayicon -no-feature-sessionmanager
  -no-feature-undogroup -no-feature-undoview
  -no-feature-style-stylesheet
  -no-feature-calendarwidget -no-feature-colordialog -no-feature-columnview -no-feature-commandlinkbutton
  -no-feature-datawidgetmapper -no-feature-datetimeedit -no-feature-dial -no-feature-errormessage
  -no-feature-fontcombobox -no-feature-fontdialog -no-feature-graphicsview
  -no-feature-keysequenceedit -no-feature-lcdnumber -no-feature-mdiarea
  -no-feature-progressdialog -no-feature-splashscreen -no-feature-syntaxhighlighter
  -no-feature-textbrowser -no-feature-toolbox -no-feature-wizard
  -no-feature-tablewidget -no-feature-treewidget -no-feature-listwidget
  -no-feature-dockwidget
  -no-feature-fscompleter -no-feature-style-fusion
  -no-feature-mimetype -no-feature-jalalicalendar -no-feature-islamiccivilcalendar
  -no-feature-direct2d1_1
)
# Relocatable, QtCore keeps no install prefix; and the few messages that
# name their source file (__FILE__) name it from the source folder down, so
# that the programs hold no path of this machine's cache.
file_names='-fmacro-prefix-map=WORK/='
build_cache_open qt "$build_cache_dir/qt-$upstream-windows-$(build_cache_key "$toolchain" "$version" "${options[@]}" "$file_names")"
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
if [ ! -f "$work/source-unpacked" ]; then
  rm -rf "$work"/qt6-base*
  apt-get "${apt_options[@]}" update -qq >&2
  (cd "$work" && apt-get "${apt_options[@]}" source -qq "qt6-base=$version" >&2)
  touch "$work/source-unpacked"
fi
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

host_cmake_dir=$(dpkg -L qt6-base-dev | sed -n 's|/Qt6HostInfo/Qt6HostInfoConfig.cmake$||p')
mkdir -p "$work/build"
cd "$work/build"
"$source_dir/configure" -prefix "$prefix" "${options[@]}" -- \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_C_FLAGS="${file_names/WORK/$work}" -DCMAKE_CXX_FLAGS="${file_names/WORK/$work}" \
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" >&2
started=$SECONDS
cmake --build . --parallel "$(nproc)" >&2
echo "build-qt: compiled in $((SECONDS - started)) s" >&2
cmake --install . >&2
build_cache_close
