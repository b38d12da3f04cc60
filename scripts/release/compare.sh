#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares two makes of one artifact: quiet and true when they are the same
# bytes; otherwise says how many bytes differ and where the first one is,
# and for an archive (.tar.gz, .deb, .zip) which files in it differ, and is
# false.
#   scripts/release/compare.sh FILE_ONE FILE_TWO
set -uo pipefail
one=$1 two=$2
cmp -s "$one" "$two" && exit 0
[ -f "$one" ] && [ -f "$two" ] || { echo "$(basename "$one"): missing from one of the two"; exit 1; }
echo "$(basename "$one"): $(cmp -l "$one" "$two" 2>/dev/null | wc -l) bytes differ ($(stat -c %s "$one") and $(stat -c %s "$two") bytes long); $(cmp "$one" "$two" 2>&1 | head -n 1 | sed 's/.* differ: //')"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unpack() {  # artifact folder
  mkdir -p "$2"
  case $1 in
    *.tar.gz) tar -xzf "$1" -C "$2" ;;
    *.deb) dpkg-deb -R "$1" "$2" ;;
    *.zip) unzip -q "$1" -d "$2" ;;
    *) return 1 ;;
  esac
}
if unpack "$one" "$scratch/one" 2>/dev/null && unpack "$two" "$scratch/two" 2>/dev/null; then
  diff -rq "$scratch/one" "$scratch/two" | sed "s|$scratch/||g; s/^/  /"
  case $one in
    *.deb) diff <(dpkg-deb -c "$one") <(dpkg-deb -c "$two") | sed 's/^/  listing: /' ;;
    *.zip) diff <(unzip -Z -T "$one") <(unzip -Z -T "$two") | sed 's/^/  listing: /' ;;
    *.tar.gz) diff <(tar -tvzf "$one" --full-time) <(tar -tvzf "$two" --full-time) | sed 's/^/  listing: /' ;;
  esac
fi
exit 1
