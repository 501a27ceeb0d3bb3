#!/usr/bin/env bash
# Refreshes the translation sources from the program texts and fills them from the translation
# tables; lrelease turns them into .qm files at build time. Run after changing texts:
#   bash scripts/update-translations.sh            refresh resources/translations in place
#   bash scripts/update-translations.sh OUT        write the refreshed files below OUT instead
#                                                  (the translations test compares them)
# Main program: resources/translations/<Language>.ts from app/. Record-plan program:
# resources/translations/Thessor/<Language>.ts from programs/thessor and the shared shell and
# core widgets it shows. Restore program: resources/translations/Pelgrim/<Language>.ts from
# programs/pelgrim. Updater: resources/translations/Brimvale/<Language>.ts from programs/brimvale.
# Texts no table translates stay unfinished; fill-translations.py
# --missing lists them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
src=resources/translations
out="${1:-$src}"
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
mkdir -p "$out/Thessor" "$out/Pelgrim" "$out/Brimvale"
if [ "$out" != "$src" ]; then
  cp "$src"/*.ts "$out"/
  cp "$src"/Thessor/*.ts "$out"/Thessor/ 2>/dev/null || true
  cp "$src"/Pelgrim/*.ts "$out"/Pelgrim/ 2>/dev/null || true
  cp "$src"/Brimvale/*.ts "$out"/Brimvale/ 2>/dev/null || true
fi
while read -r lang code; do
  "$lupdate" -silent -no-obsolete -locations none -target-language "$code" app \
    -ts "$out/$lang.ts"
  "$lupdate" -silent -no-obsolete -locations none -target-language "$code" programs/thessor app/shell app/widgets app/core \
    -ts "$out/Thessor/$lang.ts"
  "$lupdate" -silent -no-obsolete -locations none -target-language "$code" programs/pelgrim \
    -ts "$out/Pelgrim/$lang.ts"
  "$lupdate" -silent -no-obsolete -locations none -target-language "$code" programs/brimvale \
    -ts "$out/Brimvale/$lang.ts"
done <<'LANGUAGES'
SimpChinese zh_CN
TradChinese zh_TW
Russian ru
Portugues(Br) pt_BR
English en
LANGUAGES
python3 scripts/fill-translations.py --tables "$src/tables" "$out"/*.ts "$out"/Thessor/*.ts "$out"/Pelgrim/*.ts "$out"/Brimvale/*.ts
