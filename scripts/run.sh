#!/usr/bin/env bash
# Sets up, builds and starts the client.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/build.sh
exec build/out/Lunvik "$@"
