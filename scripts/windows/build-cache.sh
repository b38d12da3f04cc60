# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build a library for Windows once per machine
# (GoogleTest, Qt): the cache outside the clone, keyed by what shapes the
# build, one build at a time, and a result counted only once it is complete.

build_cache_dir=${XDG_CACHE_HOME:-$HOME/.cache}/wirecalc

# The key of a build: its inputs (one a line) and the toolchain file.
build_cache_key() {  # toolchain input...
  local toolchain=$1; shift
  { printf '%s\n' "$@"; cat "$toolchain"; } | sha256sum | cut -c1-12
}

# Takes the machine's lock for builds of `name`: a second caller waits and
# then reuses the first one's result. Prints `prefix` and ends the script
# when a complete build is there; otherwise sets build_cache_work to the
# build's scratch folder. A build that fails or is stopped keeps its scratch
# folder, so that the next run goes on from where it stopped instead of
# starting again (the static Qt takes a long time).
build_cache_open() {  # name prefix
  build_cache_prefix=$2
  mkdir -p "$build_cache_dir"
  exec 9>"$build_cache_dir/$1-build.lock"
  flock 9
  if [ -f "$build_cache_prefix/.complete" ]; then
    echo "$build_cache_prefix"
    exit 0
  fi
  rm -rf "$build_cache_prefix"
  build_cache_work=$build_cache_prefix.work
  mkdir -p "$build_cache_work"
}

# Marks the build complete, drops its scratch folder and prints its prefix.
build_cache_close() {
  touch "$build_cache_prefix/.complete"
  rm -rf "$build_cache_work"
  echo "$build_cache_prefix"
}
