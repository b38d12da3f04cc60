#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the portable zip, BUILD_DIR/wirecalc-VERSION-win64.zip, from a
# Windows build: one folder with the programs (signed when a certificate is
# given, sign.sh) and the licence. Prints the zip's path.
#   scripts/windows/make-zip.sh [BUILD_DIR [OUTPUT_DIR]]   (default build/windows, and OUTPUT_DIR = BUILD_DIR)
set -euo pipefail
. "$(dirname "$0")/package-stage.sh"
name=wirecalc-$version-win64
zip=$out_dir/$name.zip
mv "$stage" "$stage.tmp" && mkdir "$stage" && mv "$stage.tmp" "$stage/$name"
date_files "$stage/$name"
rm -f "$zip"
# In name order, without the owner's ids or extra time fields (-X).
(cd "$stage" && find "$name" | LC_ALL=C sort | zip -q -X -@ "$zip")
echo "$zip"
