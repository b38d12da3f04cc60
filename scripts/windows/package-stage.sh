# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by make-installer.sh, make-msi.sh and make-zip.sh with their
# arguments ([BUILD_DIR [OUTPUT_DIR]]: by default build/windows, and the
# package beside the build in it): installs that Windows build
# into a scratch folder, $stage, that goes when the script ends, and signs its
# programs when a certificate is given (sign.sh). Sets build_dir, version,
# icon, out_dir, source_date_epoch, sign_files, which signs a package the same
# way, and date_files. Every file packed is dated by the release (the
# changelog's newest entry), its permissions set plainly and the packing done
# in UTC, so that the same build packs to the same bytes.
set -euo pipefail
package_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=${1:-$package_scripts/../../build/windows}
[ -f "$build_dir/packaging/package.conf" ] || {
  echo "$(basename "$0"): $build_dir is not a Windows build (no packaging/package.conf); scripts/windows/build.sh makes one" >&2
  exit 1
}
build_dir=$(cd "$build_dir" && pwd)
out_dir=${2:-$build_dir}
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)
. "$build_dir/packaging/package.conf"
export SOURCE_DATE_EPOCH=$source_date_epoch TZ=UTC

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build_dir" --prefix "$stage" >/dev/null
for program in wirecalc.exe wirecalc-sizing.exe wirecalc-cli.exe; do
  [ -f "$stage/$program" ] || { echo "$(basename "$0"): the build has no $program" >&2; exit 1; }
done

if [ -n "${WIRECALC_SIGN_PKCS12:-}" ]; then
  sign_files() { "$package_scripts/sign.sh" "$@"; }
else
  echo "$(basename "$0"): no certificate given (WIRECALC_SIGN_PKCS12): the programs and the package stay unsigned" >&2
  sign_files() { :; }
fi
sign_files "$stage/wirecalc.exe" "$stage/wirecalc-sizing.exe" "$stage/wirecalc-cli.exe"

date_files() {  # folder
  chmod -R u=rwX,go=rX "$1"
  find "$1" -exec touch -h -d "@$source_date_epoch" {} +
}
date_files "$stage"
