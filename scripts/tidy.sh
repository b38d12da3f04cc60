#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the project's .clang-tidy over every source file of a
# configured and built Linux build (its compile_commands.json; the built
# tree holds the files Qt generates). Any finding fails the run.
#   scripts/tidy.sh [BUILD_DIR]   (default build/release)
# Slow (minutes per dozen files): ./test runs it only when asked (./test --tidy).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build/release}
[ -f "$build_dir/compile_commands.json" ] || { echo "tidy.sh: build $build_dir first (./test does)" >&2; exit 2; }
exec run-clang-tidy -quiet -p "$build_dir" -j "$(nproc)" \
  "^$PWD/(calc|numeric_field|cli|platform|ui|tests|bench|fuzz)/"
