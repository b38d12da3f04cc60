#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Releases the checked-out commit twice, in two temporary clones at paths of
# different lengths, one after the other, unsigned and without the compiler
# cache (which would hand the second build the first one's objects), and
# compares the two releases: the checksums of both side by side, then every
# artifact that differs, with the files inside it that differ or the number
# of differing bytes (compare.sh). Fails on any difference. OUT_DIR keeps both releases, in one/ and two/.
#   scripts/release/verify-reproducible.sh OUT_DIR   (scripts/release.sh --verify-reproducible)
set -euo pipefail
cd "$(dirname "$0")/../.."
out_dir=$1
commit=$(git rev-parse HEAD)
[ -z "$(git status --porcelain)" ] ||
  echo "verify-reproducible: the tree has uncommitted changes; the clones release the commit $commit without them" >&2

mkdir -p "$out_dir"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wirecalc-reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
clones=("$scratch/one/wirecalc" "$scratch/second-clone/somewhere/deeper/wirecalc")
names=(one two)
for index in 0 1; do
  clone=${clones[$index]} name=${names[$index]}
  git clone --quiet --no-checkout "$PWD" "$clone"
  git -C "$clone" checkout --quiet --detach "$commit"
  rm -rf "${out_dir:?}/$name"
  echo "== release $name, in $clone ==" >&2
  started=$SECONDS
  env -u WIRECALC_SIGN_PKCS12 CCACHE_DISABLE=1 "$clone/scripts/release.sh" "$out_dir/$name" >"$scratch/$name.log" 2>&1 ||
    { tail -n 60 "$scratch/$name.log" >&2; echo "verify-reproducible: release $name failed" >&2; exit 1; }
  echo "release $name took $((SECONDS - started)) s" >&2
done

differences=0
echo
echo "sha256 of each artifact in the two clones:"
while read -r sum name; do
  other=$(awk -v name="$name" '$2 == name { print $1 }' "$out_dir/two/SHA256SUMS")
  echo "$name"
  echo "  one: $sum"
  echo "  two: ${other:-missing} $([ "$sum" = "$other" ] && echo identical || echo DIFFERS)"
done <"$out_dir/one/SHA256SUMS"
while read -r _ name; do
  scripts/release/compare.sh "$out_dir/one/$name" "$out_dir/two/$name" || differences=$((differences + 1))
done <"$out_dir/one/SHA256SUMS"
if [ "$differences" -ne 0 ]; then
  echo "verify-reproducible: $differences of $(wc -l <"$out_dir/one/SHA256SUMS") artifacts differ between the two clones" >&2
  exit 1
fi
echo "verify-reproducible: the two clones made byte-identical releases of $commit"
