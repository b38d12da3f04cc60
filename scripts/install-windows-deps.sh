#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the Windows build and its tests under Wine
# need, only when some are missing.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build dpkg-dev
  googletest wine wine64 zip unzip
  nsis wixl osslsigncode openssl                     # the installer, the MSI, signing
  python3-olefile                                     # the MSI's summary information dated by the release
  python3                                             # runs the tests, rerunning only Wine's own failures
  imagemagick                                         # the program icon
  fonts-wine fonts-liberation fonts-dejavu-core       # the window tests' faces
  xvfb xauth openbox xdotool x11-utils                # the real window
  tesseract-ocr tesseract-ocr-eng                     # reads its results from a screenshot
)

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
