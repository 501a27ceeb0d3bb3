#!/usr/bin/env bash
# Builds the project and renders the real windows into PNG files: every screenshot program in
# build/shots/ runs under xvfb-run in its own temporary program folder and writes its pictures
# into build/screenshots/. Usage: bash scripts/screenshots.sh [name-filter]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/build.sh
out="$root/build/screenshots"
mkdir -p "$out"
filter="${1:-}"
status=0
for s in build/shots/*; do
  [ -x "$s" ] || continue
  name=$(basename "$s")
  [ -n "$filter" ] && [[ "$name" != *"$filter"* ]] && continue
  echo "== $name"
  home=$(mktemp -d)
  if ! LUNVIK_HOME="$home" KV_TOOLS_DIR="$root/build/out" KV_SHOT_DIR="$out" QT_FONT_DPI=96 TZ=UTC LANG=C.UTF-8 \
       xvfb-run -a -s "-screen 0 1920x1080x24" "$s"; then
    echo "(screenshot program $name failed)"
    status=1
  fi
  rm -rf "$home"
done
ls -1 "$out"
exit $status
