#!/usr/bin/env bash
# The signing side of updates. The updater starts a downloaded installer only when its detached
# signature (the file beside it on the server, named like it plus ".sig") verifies with the
# public key installed with the program (keys/update-signing.pem).
#
#   sign-installer.sh keygen PRIVATE.pem PUBLIC.pem   make a key pair (ECDSA P-256)
#   sign-installer.sh sign PRIVATE.pem INSTALLER      write INSTALLER.sig (SHA-256)
#   sign-installer.sh verify PUBLIC.pem INSTALLER     check INSTALLER against INSTALLER.sig
#
# The release key's private half is never kept in the repository; the tests use their own key
# pair from tests/brimvale/keys.
set -euo pipefail
usage() { sed -n '2,12p' "$0" >&2; exit 2; }
[ $# -eq 3 ] || usage
case "$1" in
  keygen)
    umask 077
    openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$2"
    openssl pkey -in "$2" -pubout -out "$3"
    chmod 0644 "$3"
    ;;
  sign)
    openssl dgst -sha256 -sign "$2" -out "$3.sig" "$3"
    ;;
  verify)
    openssl dgst -sha256 -verify "$2" -signature "$3.sig" "$3"
    ;;
  *) usage ;;
esac
