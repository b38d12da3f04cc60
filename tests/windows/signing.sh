#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Signing with a throw-away certificate, as a release is signed with a real
# one: the programs (in the zip and as installed), the installer, the
# uninstaller it installs and the MSI package each verify against the
# certificate, a copy with one byte changed does not, and the password shows
# in no output. Without a certificate the packaging says so in one line and
# signs nothing.
# Usage: signing.sh WINE SCRIPTS_DIR BUILD_DIR
set -uo pipefail
wine=$1 scripts=$2 build_dir=$3
. "$(dirname "$0")/install_session.sh"
work=$xsession_scratch/signing
mkdir -p "$work"

# No certificate: one line says so, and the programs are not signed.
zip=$(env -u WIRECALC_SIGN_PKCS12 "$scripts/make-zip.sh" "$build_dir" "$work/unsigned" 2>"$work/unsigned.log") ||
  fail "make-zip.sh without a certificate failed: $(cat "$work/unsigned.log")"
[ "$(grep -c 'no certificate' "$work/unsigned.log")" -eq 1 ] || fail "without a certificate it said: $(cat "$work/unsigned.log")"
unzip -q "$zip" -d "$work/unsigned" || fail "cannot unpack $zip"
unsigned=$(find "$work/unsigned" -name wirecalc-cli.exe)
osslsigncode verify -in "$unsigned" >/dev/null 2>&1 && fail "a program was signed without a certificate"

# The throw-away certificate: self-signed, for code signing, its key in a
# PKCS#12 file under a random password.
password=$(openssl rand -hex 16)
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=wirecalc test signer" \
  -addext keyUsage=digitalSignature -addext extendedKeyUsage=codeSigning \
  -keyout "$work/key.pem" -out "$work/certificate.pem" >/dev/null 2>&1 || fail "openssl could not make a certificate"
WIRECALC_SIGN_PASSWORD=$password openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" \
  -out "$work/certificate.p12" -passout env:WIRECALC_SIGN_PASSWORD || fail "openssl could not make the PKCS#12 file"
export WIRECALC_SIGN_PKCS12=$work/certificate.p12 WIRECALC_SIGN_PASSWORD=$password

out=$work/signed
log=$work/packaging.log
installer=$("$scripts/make-installer.sh" "$build_dir" "$out" 2>>"$log") || { cat "$log"; fail "make-installer.sh failed"; }
msi=$("$scripts/make-msi.sh" "$build_dir" "$out" 2>>"$log") || { cat "$log"; fail "make-msi.sh failed"; }
zip=$("$scripts/make-zip.sh" "$build_dir" "$out" 2>>"$log") || { cat "$log"; fail "make-zip.sh failed"; }
grep -qF "$password" "$log" && fail "the password shows in the packaging output"
unzip -q "$zip" -d "$out/zip" || fail "cannot unpack $zip"

install_session_start "$wine"
bounded "the signed installer /S /CurrentUser" "$wine" "$installer" /S /CurrentUser || fail "the signed installer failed"
installed=$user_folder/Programs/wirecalc

signed_files=("$installer" "$msi" "$installed/Uninstall.exe" "$installed/wirecalc.exe" "$installed/wirecalc-sizing.exe"
  "$installed/wirecalc-cli.exe" "$(find "$out/zip" -name wirecalc.exe)" "$(find "$out/zip" -name wirecalc-sizing.exe)"
  "$(find "$out/zip" -name wirecalc-cli.exe)")
for file in "${signed_files[@]}"; do
  [ -f "$file" ] || fail "no file $file"
  osslsigncode verify -CAfile "$work/certificate.pem" -in "$file" >"$work/verify.log" 2>&1 ||
    { cat "$work/verify.log"; fail "$(basename "$file") does not verify against the certificate"; }
  grep -q "CN=wirecalc test signer" "$work/verify.log" || fail "$(basename "$file") is signed by someone else"
  tampered=$work/tampered-$(basename "$file")
  cp "$file" "$tampered"
  size=$(stat -c %s "$tampered")
  byte=$(od -An -tu1 -j $((size / 2)) -N1 "$tampered" | tr -d ' ')
  printf "\\$(printf '%03o' $(((byte + 1) % 256)))" | dd of="$tampered" bs=1 seek=$((size / 2)) conv=notrunc status=none
  cmp -s "$file" "$tampered" && fail "could not change a byte of $(basename "$file")"
  osslsigncode verify -CAfile "$work/certificate.pem" -in "$tampered" >/dev/null 2>&1 &&
    fail "a changed copy of $(basename "$file") still verifies"
done
echo "signing check passed: ${#signed_files[@]} files"
