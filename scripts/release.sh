#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of the checked-out commit into OUT_DIR (default build/dist):
#   wirecalc-VERSION.tar.gz      the source (git archive)
#   wirecalc_VERSION_amd64.deb   the Debian package
#   wirecalc-VERSION-win64.exe   the Windows installer
#   wirecalc-VERSION-x64.msi     the MSI package
#   wirecalc-VERSION-win64.zip   the portable zip
#   SHA256SUMS                   the checksums of the five
# Every time stamp in them is the changelog's newest entry
# (SOURCE_DATE_EPOCH) and no build path is in them, so that anyone who
# releases the same commit gets the same bytes (docs/reproducible.md). With
# a certificate (WIRECALC_SIGN_PKCS12, see scripts/windows/sign.sh) the
# Windows programs and packages are signed. A tree with uncommitted changes
# is refused, since a release is of a commit, unless --allow-dirty is given.
#
# --verify-reproducible releases the commit twice, unsigned and without the
# compiler cache, in two temporary clones at different paths, compares the
# two, lists every difference and fails on any; OUT_DIR then keeps both
# releases (one/, two/).
#   scripts/release.sh [--allow-dirty] [OUT_DIR]
#   scripts/release.sh --verify-reproducible [OUT_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

mode=release allow_dirty=no out_dir=$top/build/dist
for argument in "$@"; do
  case $argument in
    --allow-dirty) allow_dirty=yes ;;
    --verify-reproducible) mode=verify ;;
    -*) echo "release.sh: unknown option $argument" >&2; exit 2 ;;
    *) out_dir=$(realpath -m "$argument") ;;
  esac
done
cd "$top"

if [ "$mode" = verify ]; then
  exec scripts/release/verify-reproducible.sh "$out_dir"
fi

changes=$(git status --porcelain)
if [ -n "$changes" ]; then
  if [ "$allow_dirty" = no ]; then
    echo "release.sh: the tree has uncommitted changes; a release is of a commit (--allow-dirty releases them anyway):" >&2
    echo "$changes" >&2
    exit 1
  fi
  echo "release.sh: releasing uncommitted changes (--allow-dirty): the packages are of no commit" >&2
fi

# cpack writes the Debian package's members with the modes the umask gives.
umask 022
mkdir -p "$out_dir"
version=$(sed -n 's/^project(wirecalc VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
cmake -DCHANGELOG=changelog -DVERSION="$version" -P packaging/check_changelog_version.cmake >/dev/null
SOURCE_DATE_EPOCH=$(date -u -d "$(sed -n 's/^ -- .*>  //p' changelog | head -n 1)" +%s)
export SOURCE_DATE_EPOCH
echo "release.sh: wirecalc $version of $(git rev-parse --short HEAD), dated $(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T UTC') by its changelog entry" >&2

source_archive=wirecalc-$version.tar.gz
deb=wirecalc_${version}_amd64.deb
installer=wirecalc-$version-win64.exe msi=wirecalc-$version-x64.msi zip=wirecalc-$version-win64.zip
artifacts=("$source_archive" "$deb" "$installer" "$msi" "$zip")
(cd "$out_dir" && rm -f "${artifacts[@]}" SHA256SUMS)

# The source: the commit, or with --allow-dirty the tracked files as they
# are; the same bytes whatever the user's git settings.
tree=HEAD
[ -z "$changes" ] || tree=$(git stash create)
[ -n "$tree" ] || tree=HEAD
git -c tar.umask=0022 -c core.autocrlf=false -c core.eol=lf \
  archive --format=tar --prefix="wirecalc-$version/" "$tree" |
  /usr/bin/python3 scripts/release/date-tar.py "$SOURCE_DATE_EPOCH" | gzip -9n >"$out_dir/$source_archive"

echo "== the Debian package ==" >&2
linux_build=build/dist-linux
mkdir -p build
scripts/install-deps.sh >&2
cmake -S . -B "$linux_build" -Wno-dev -DCMAKE_BUILD_TYPE=Release -DWIRECALC_WERROR=ON \
  -DBUILD_TESTING=OFF -DWIRECALC_BUILD_BENCHMARKS=OFF >"$linux_build.configure.log" 2>&1 ||
  { cat "$linux_build.configure.log" >&2; exit 1; }
cmake --build "$linux_build" --parallel "$(nproc)" >&2
packing=$(mktemp -d)
trap 'rm -rf "$packing"' EXIT
cpack --config "$linux_build/CPackConfig.cmake" -G DEB -B "$packing" >"$packing/cpack.log" ||
  { cat "$packing/cpack.log" >&2; exit 1; }
mv "$packing/$deb" "$out_dir/"

echo "== the Windows packages ==" >&2
windows_build=build/dist-windows
scripts/windows/build.sh --programs --werror "$windows_build" >&2
scripts/windows/make-installer.sh "$windows_build" "$out_dir" >/dev/null
scripts/windows/make-msi.sh "$windows_build" "$out_dir" >/dev/null
scripts/windows/make-zip.sh "$windows_build" "$out_dir" >/dev/null

(cd "$out_dir" && sha256sum "${artifacts[@]}" >SHA256SUMS)
signed="unsigned (no WIRECALC_SIGN_PKCS12)"
[ -z "${WIRECALC_SIGN_PKCS12:-}" ] || signed="signed with $(basename "$WIRECALC_SIGN_PKCS12")"
echo
echo "wirecalc $version released into $out_dir on Debian $(cat /etc/debian_version); the Windows programs and packages $signed:"
(cd "$out_dir" && ls -l --time-style=+ "${artifacts[@]}" SHA256SUMS | awk '{ printf "  %-30s %10d bytes\n", $NF, $5 }')
echo "SHA256SUMS:"
sed 's/^/  /' "$out_dir/SHA256SUMS"
