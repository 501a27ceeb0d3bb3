#!/usr/bin/env bash
# Configures and builds everything into build/ (programs and resources in build/out).
# Compiler warnings are errors: the tree builds without any, so none comes back.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# Build trees of several checkouts share ccache entries: paths are hashed relative to the checkout.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$root")}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# -Werror does not change what a compile without warnings produces, so it stays out of the
# cache key and the entries of trees built without it still serve.
export CCACHE_IGNOREOPTIONS="${CCACHE_IGNOREOPTIONS:+$CCACHE_IGNOREOPTIONS }-Werror"
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_WERROR=ON >/dev/null
log=build/last-build.log
status=0
# KV_JOBS limits the parallel jobs on a shared machine.
cmake --build build -j "${KV_JOBS:-$(nproc)}" 2>&1 | tee "$log" || status=$?
[ "$status" -eq 0 ] || exit "$status"
# A cache hit replays the warnings of a compile made without -Werror: they fail the build too.
if grep -Eq '^[^ ]+:[0-9]+:([0-9]+:)? warning: ' "$log"; then
  echo "build.sh: the compiler warned (see above); warnings are errors in this tree" >&2
  exit 1
fi
