#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the MSI package, BUILD_DIR/wirecalc-VERSION-x64.msi, from a Windows
# build with wixl, dated by the release and with a package code of its
# content (msi-reproducible.py); with a certificate (sign.sh) the programs and
# the package are signed. Prints the package's path.
#   scripts/windows/make-msi.sh [BUILD_DIR [OUTPUT_DIR]]   (default build/windows, and OUTPUT_DIR = BUILD_DIR)
set -euo pipefail
. "$(dirname "$0")/package-stage.sh"
msi=$out_dir/wirecalc-$version-x64.msi
# wixl finds the files named in the source in the folder it runs in.
cp "$icon" "$stage/wirecalc.ico"
date_files "$stage"
(cd "$stage" && wixl -a x64 -o "$msi" "$build_dir/packaging/wirecalc.wxs")
/usr/bin/python3 "$package_scripts/msi-reproducible.py" "$msi" "$source_date_epoch"
sign_files "$msi"
echo "$msi"
