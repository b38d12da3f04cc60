#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Signs Windows programs and packages in place (Authenticode, with
# osslsigncode), so that Windows names their publisher instead of warning of
# an unknown one. The certificate comes from the environment, never from the
# repository:
#   WIRECALC_SIGN_PKCS12     the certificate with its private key, a PKCS#12
#                            (.pfx, .p12) file
#   WIRECALC_SIGN_PASSWORD   its password: handed to osslsigncode through a
#                            pipe, never on a command line, never printed
#   WIRECALC_SIGN_TIMESTAMP  a time-stamp server (optional; a release takes
#                            one, so that its signatures outlive the
#                            certificate)
#   scripts/windows/sign.sh FILE...
set -euo pipefail
[ -n "${WIRECALC_SIGN_PKCS12:-}" ] || { echo "sign.sh: WIRECALC_SIGN_PKCS12 names no certificate" >&2; exit 2; }
[ -r "$WIRECALC_SIGN_PKCS12" ] || { echo "sign.sh: cannot read the certificate $WIRECALC_SIGN_PKCS12" >&2; exit 1; }
timestamp=()
[ -z "${WIRECALC_SIGN_TIMESTAMP:-}" ] || timestamp=(-ts "$WIRECALC_SIGN_TIMESTAMP")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for file in "$@"; do
  if ! osslsigncode sign -pkcs12 "$WIRECALC_SIGN_PKCS12" -readpass /dev/fd/3 -h sha256 -n wirecalc \
    "${timestamp[@]}" -in "$file" -out "$scratch/signed" >"$scratch/log" 2>&1 \
    3< <(printf '%s' "${WIRECALC_SIGN_PASSWORD:-}"); then
    echo "sign.sh: could not sign $file:" >&2
    cat "$scratch/log" >&2
    exit 1
  fi
  mv "$scratch/signed" "$file"
  echo "sign.sh: signed $(basename "$file")" >&2
done
