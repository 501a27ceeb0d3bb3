#!/usr/bin/env bash
# Refreshes the translation sources (resources/translations/*.ts) from the texts of the main
# program; lrelease turns them into .qm files at build time. Run after changing texts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
lupdate=/usr/lib/qt6/bin/lupdate
while read -r lang code; do
  "$lupdate" -silent -no-obsolete -locations none -target-language "$code" app \
    -ts "resources/translations/$lang.ts"
done <<'LANGUAGES'
SimpChinese zh_CN
TradChinese zh_TW
Russian ru
Portugues(Br) pt_BR
English en
LANGUAGES
