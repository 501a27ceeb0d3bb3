#!/usr/bin/env bash
# Builds and runs every benchmark; they print their figures and never fail the build.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/build.sh
for b in build/bench/*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  LUNVIK_HOME=$(mktemp -d) QT_QPA_PLATFORM=offscreen KV_TOOLS_DIR="$root/build/out" "$b" || echo "(benchmark $b exited $?)"
done
