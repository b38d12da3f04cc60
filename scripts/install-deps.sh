#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the build, the tests and the benchmarks
# need, only when some are missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config time ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  qt6-l10n-tools qt6-translations-l10n poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  xvfb xauth openbox xdotool x11-utils x11-apps imagemagick
  fonts-dejavu-core fonts-liberation fonts-wine locales-all
  desktop-file-utils appstream dpkg-dev libxml2-utils
  at-spi2-core python3-pyatspi dbus-x11 dbus
  python3 gzip lintian man-db bash-completion parallel
)

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
