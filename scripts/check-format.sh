#!/usr/bin/env bash
# Every C and C++ file of the tree is in the format .clang-format gives; a file out of it fails
# the test command with its name and the places clang-format would change.
# Mend with: clang-format -i <file> (or git clang-format for the lines you changed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
list() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp'
  else
    find . \( -path ./build -o -path './build-*' \) -prune -o \
      \( -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) -print0
  fi
}
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
list | xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run --Werror 2>"$report" || status=$?
if [ "$status" -ne 0 ]; then
  grep -E "^[^ :]+:[0-9]+:[0-9]+: error:" "$report" | head -n 40 >&2 || cat "$report" >&2
  bad=$(grep -Eo "^[^ :]+:[0-9]+:[0-9]+: error:" "$report" | cut -d: -f1 | sort -u | wc -l)
  echo "check-format: $bad file(s) out of .clang-format's format (clang-format -i <file> mends them)" >&2
  exit 1
fi
echo "check-format: $(list | tr -cd '\0' | wc -c) files in format"
