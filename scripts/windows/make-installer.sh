#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the installer, BUILD_DIR/wirecalc-VERSION-win64.exe, from a Windows
# build; with a certificate (sign.sh) the programs, the uninstaller and the
# installer are signed. Prints the installer's path.
#   scripts/windows/make-installer.sh [BUILD_DIR [OUTPUT_DIR]]   (default build/windows, and OUTPUT_DIR = BUILD_DIR)
set -euo pipefail
. "$(dirname "$0")/package-stage.sh"
installer=$out_dir/wirecalc-$version-win64.exe
sign=()
[ -z "${WIRECALC_SIGN_PKCS12:-}" ] || sign=(-DSIGN="$package_scripts/sign.sh")
makensis -V2 -NOCD -DSTAGE="$stage" -DICON="$icon" -DOUTFILE="$installer" "${sign[@]}" \
  "$build_dir/packaging/wirecalc.nsi" >&2
echo "$installer"
