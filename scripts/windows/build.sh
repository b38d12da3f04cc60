#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds wirecalc for 64-bit Windows and, with --test, runs its tests
# under Wine; with --programs it builds the three programs only, no tests.
# Installs what it needs from Debian; GoogleTest and the static Qt are built
# once per machine and cached. With --werror, a compiler warning fails the
# build (as ./test asks).
#   scripts/windows/build.sh [--test | --programs] [--werror] [BUILD_DIR]   (default build/windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
here=scripts/windows

test=no werror=OFF build_dir=build/windows targets=() testing=ON
for argument in "$@"; do
  case $argument in
    --test) test=yes ;;
    --programs) targets=(--target wirecalc wirecalc-cli wirecalc-sizing) testing=OFF ;;
    --werror) werror=ON ;;
    -*) echo "build.sh: unknown option $argument" >&2; exit 2 ;;
    *) build_dir=$argument ;;
  esac
done

scripts/install-windows-deps.sh
googletest=$("$here/build-googletest.sh" | tail -n 1)
qt=$("$here/build-qt.sh" | tail -n 1)

# Wine keeps its state in a prefix of this run's own, so runs never meet;
# made before the tests, so no test pays for setting it up. A build of the
# programs alone runs nothing under Wine.
if [ "$testing" = ON ]; then
  export WINEPREFIX
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/wirecalc-wine.XXXXXX")
  export WINEDEBUG=-all
  # No menu entries or file associations of the installer test on the host's
  # desktop.
  export WINEDLLOVERRIDES=winemenubuilder.exe=d
  cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
  }
  trap cleanup EXIT
  wineboot --init >/dev/null 2>&1
  # Windows draw on the X display when there is one (the real-window tests),
  # else on Wine's null driver (the offscreen window tests).
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11,null /f >/dev/null 2>&1
fi

# CMake keeps the package folders it found first: a build folder made
# against another library build (another Qt configuration, say) is
# configured afresh, or its programs would go on linking the old libraries.
fresh=() other_libraries=
if [ -f "$build_dir/CMakeCache.txt" ]; then
  other_libraries=$(sed -n 's/^[A-Za-z0-9_]*_DIR:PATH=//p' "$build_dir/CMakeCache.txt" |
    grep -F "$(dirname "$qt")/" | grep -vF -e "$googletest/" -e "$qt/" || true)
fi
if [ -n "$other_libraries" ]; then
  echo "build.sh: $build_dir was made with other library builds; configuring it afresh" >&2
  fresh=(--fresh)
fi
mkdir -p "$(dirname "$build_dir")"
cmake "${fresh[@]}" -S . -B "$build_dir" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/$here/mingw-w64-x86_64.cmake" \
  -DCMAKE_FIND_ROOT_PATH="$googletest;$qt" -DCMAKE_PREFIX_PATH="$googletest;$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$(dpkg -L qt6-base-dev | sed -n 's|/Qt6HostInfo/Qt6HostInfoConfig.cmake$||p')" \
  -DWIRECALC_BUILD_BENCHMARKS=OFF -DBUILD_TESTING=$testing -DWIRECALC_WERROR=$werror \
  >"$build_dir.configure.log" 2>&1 \
  || { cat "$build_dir.configure.log"; exit 1; }
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
if [ "$testing" = ON ]; then
  # A Wine program now and then fails before it starts, its loader losing
  # the connection to Wine's server: such a test, and only such a one, runs
  # once more ("rerun: wine loader lost its server" in the log; the count in
  # BUILD_DIR/Testing/wine-reruns).
  python3 "$here/run-tests.py" "$build_dir" "$(nproc)"
fi
