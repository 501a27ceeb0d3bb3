#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer)
# in build-fuzz/ and runs each until it has had the given CPU seconds (default 600), at most
# KV_FUZZ_JOBS at a time (default 4; also the build's parallel jobs) and at the lowest priority. Seeds come from fuzz/<target>/corpus; what a run
# finds lands in fuzz/<target>/regressions (replayed by the ordinary build's tests). Prints
# runs, CPU and wall seconds per target.
#   bash scripts/fuzz.sh [seconds] [target ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
seconds=${1:-600}
shift || true
jobs=${KV_FUZZ_JOBS:-4}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz.sh: KV_FUZZ_JOBS must be a positive number, not '$jobs'" >&2
  exit 2
fi
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$root")}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
bash scripts/setup.sh

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for d in fuzz/*/; do
    name=$(basename "$d")
    [ -f "fuzz/$name/CMakeLists.txt" ] && targets+=("$name")
  done
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKV_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")

mkdir -p build-fuzz/logs build-fuzz/corpus
# Runs one target until it has had `seconds` of CPU time (a loaded machine gives a process at
# the lowest priority less than its wall time), or until it finds something.
run_one() {
  local name=$1 seconds=$2
  local work="build-fuzz/corpus/$name" log="build-fuzz/logs/$name.log"
  mkdir -p "$work" "fuzz/$name/regressions"
  local cpu=0 runs=0 wall=0 rounds=0
  : >"$log"
  while awk -v c="$cpu" -v s="$seconds" 'BEGIN { exit !(c < s) }' && [ "$rounds" -lt 20 ]; do
    local left started
    left=$(awk -v c="$cpu" -v s="$seconds" 'BEGIN { l = int(s - c + 0.5); print (l < 30 ? 30 : l) }')
    started=$(date +%s)
    QT_LOGGING_RULES='*.debug=false;*.warning=false' QT_QPA_PLATFORM=offscreen \
    LUNVIK_HOME="$(mktemp -d /tmp/kv-fuzz-home.XXXXXX)" \
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      /usr/bin/time -f 'cpu_seconds %U %S' -o "build-fuzz/logs/$name.time" \
      nice -n 19 "build-fuzz/fuzz/fuzz_$name" -max_total_time="$left" -max_len=65536 -timeout=120 \
        -rss_limit_mb=3072 -print_final_stats=1 -artifact_prefix="fuzz/$name/regressions/" \
        "$work" "fuzz/$name/corpus" >>"$log" 2>&1 || true
    wall=$((wall + $(date +%s) - started))
    cpu=$(awk -v c="$cpu" '/cpu_seconds/ { c += $2 + $3 } END { print c }' "build-fuzz/logs/$name.time")
    runs=$((runs + $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$' || echo 0)))
    rounds=$((rounds + 1))
    if grep -q 'ERROR: \|SUMMARY: \|runtime error' "$log"; then break; fi
  done
  echo "$runs $cpu $wall" >"build-fuzz/logs/$name.sum"
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c "run_one {} $seconds"

printf '%-18s %14s %12s %10s %s\n' target runs cpu-seconds wall result
status=0
for name in "${targets[@]}"; do
  log="build-fuzz/logs/$name.log"
  read -r runs cpu wall <"build-fuzz/logs/$name.sum" || true
  if grep -q 'ERROR: \|SUMMARY: \|runtime error' "$log"; then
    result="FOUND (see $log)"
    status=1
  else
    result=clean
  fi
  printf '%-18s %14s %12s %10s %s\n' "$name" "${runs:-?}" "${cpu:-?}" "${wall:-?}" "$result"
done
exit $status
