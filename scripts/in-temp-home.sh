#!/usr/bin/env bash
# Runs one command with a fresh temporary program folder in LUNVIK_HOME, removed afterwards.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/lunvik-test.XXXXXX")
export LUNVIK_HOME="$home"
"$@"
rc=$?
rm -rf "$home"
exit $rc
