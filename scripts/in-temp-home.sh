#!/usr/bin/env bash
# Runs one command with a fresh temporary program folder in LUNVIK_HOME, removed afterwards.
# The folder starts with an application config.ini that points device searches at loopback, so
# a test that forgets to set its own target never sends a broadcast.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/lunvik-test.XXXXXX")
export LUNVIK_HOME="$home"
( umask 077 && printf '[Search]\nTargetAddress=127.0.0.1\n' > "$home/config.ini" )
"$@"
rc=$?
rm -rf "$home"
exit $rc
