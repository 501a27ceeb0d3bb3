#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/build.sh
# Every C and C++ file is in the format .clang-format gives.
bash scripts/check-format.sh
# Includes run one way, down the floors of docs/architecture.md.
python3 scripts/check-includes.py
# The glossary and the table from page to tests name files and names the tree holds.
python3 scripts/check-doc-names.py
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 600
