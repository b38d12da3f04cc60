#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/locale-ru_RU.png, docs/locale-de_DE.png and docs/locale-C.png:
# the window in each locale after the same input (voltage 1234,5 typed with
# the comma key, then "Вычислить"), on a private X server. The same run
# checks the separators it shows, as the ctest locale tests do.
# Usage: scripts/locale-screenshots.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
./scripts/install-deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -Wno-dev >/dev/null
cmake --build "$build" -j "$(nproc)" --target wirecalc
for locale in ru_RU de_DE C; do
  LANG=$locale.UTF-8 LC_ALL='' LC_NUMERIC='' tests/a11y/with_program.sh "$build/ui/wirecalc" \
    tests/locale/separators_check.py --screenshot "docs/locale-$locale.png"
  echo "docs/locale-$locale.png"
done
