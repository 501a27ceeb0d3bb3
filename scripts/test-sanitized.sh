#!/usr/bin/env bash
# Builds the tree with sanitizers beside the normal one and runs the whole test suite there, with
# the options docs/sanitizers.md gives; any sanitizer report fails the run.
#
#   bash scripts/test-sanitized.sh [address] [thread]
#
# address (the default): AddressSanitizer and UBSan in build-asan/. Every process's reports (the
# tests', and those of the emulator and the programs they start) are written to a folder of the
# run's own: a report in any of them fails the run, even when its test passed.
# thread: ThreadSanitizer in build-tsan/. The tests run with the checker's exit code off (their
# own checks decide their outcome); its reports go to a folder of the run's own and the summary's
# verdict decides (tests/sanitizers/tsan-report-summary.py: a report that is no known meeting
# inside Qt or a system library fails the run).
#
# KV_JOBS limits the build's parallel jobs (default: every core), KV_TEST_JOBS the suite's
# (default: half the cores; sanitized tests take several times the memory and time).
# Each stage prints its time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# Trees of several checkouts share ccache entries: paths are hashed relative to the checkout.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$root")}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
cores=$(nproc)
jobs="${KV_JOBS:-$cores}"
test_jobs="${KV_TEST_JOBS:-$(((cores + 1) / 2))}"
kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || kinds=(address)

stage_start=0
stage() {
  stage_start=$(date +%s)
  echo "== test-sanitized: $1 ($(date -u +%H:%M:%S) UTC)"
}
stage_end() {
  echo "== test-sanitized: $1 took $(($(date +%s) - stage_start)) s"
}

# configure TREE SANITIZERS
configure() {
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DKV_SANITIZE=$2" \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
}

# A fresh folder for the reports of one run.
report_folder() {
  local folder="$root/$1/sanitizer-reports"
  rm -rf "$folder"
  mkdir -p "$folder"
  echo "$folder"
}

# run_suite TREE WHAT VARIABLE=VALUE... [--report REGEX]: builds TREE and runs the whole suite there with those
# variables set. Its test executables, the whole library in each, would take some 40 GB
# together: they are built, run and deleted a batch at a time (scripts/suite-in-batches.py).
run_suite() {
  local tree=$1 what=$2
  shift 2
  stage "building $tree and the suite under $what ($jobs build jobs, $test_jobs test jobs)"
  local status=0
  python3 scripts/suite-in-batches.py "$tree" "$jobs" "$test_jobs" "$@" -- --output-on-failure --timeout 2400 ||
    status=$?
  stage_end "building $tree and the suite under $what"
  return "$status"
}

run_address() {
  configure build-asan address,undefined
  local reports
  reports=$(report_folder build-asan)
  local status=0
  # Leak checking stays off (docs/sanitizers.md); UBSan stops a process at its first finding.
  # AddressSanitizer writes its reports to the folder, UBSan to the standard error of the process
  # (the test's output, where a report fails the test even when its checks passed).
  run_suite build-asan "AddressSanitizer and UBSan" "ASAN_OPTIONS=detect_leaks=0:log_path=$reports/asan" \
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$root/tests/sanitizers/ubsan.supp" \
    --report 'runtime error: |ERROR: AddressSanitizer|SUMMARY: (Address|UndefinedBehavior)Sanitizer' ||
    status=$?
  # A log holds a report (an error, or UBSan's runtime error), or only a warning of the runtime's.
  local log
  for log in $(find "$reports" -type f | sort); do
    if grep -Eq 'ERROR: |runtime error: |SUMMARY: ' "$log"; then
      echo "---- test-sanitized: a sanitizer report (it fails the run): $log" >&2
      status=1
    else
      echo "---- test-sanitized: a sanitizer warning, no report: $log" >&2
    fi
    cat "$log" >&2
  done
  return "$status"
}

run_thread() {
  configure build-tsan thread
  local reports
  reports=$(report_folder build-tsan)
  local status=0
  run_suite build-tsan ThreadSanitizer "TSAN_OPTIONS=log_path=$reports/r print_suppressions=1 exitcode=0" ||
    status=$?
  python3 tests/sanitizers/tsan-report-summary.py "$reports" --list || status=1
  return "$status"
}

bash scripts/setup.sh
status=0
for kind in "${kinds[@]}"; do
  case "$kind" in
    address) run_address || status=1 ;;
    thread) run_thread || status=1 ;;
    *)
      echo "usage: test-sanitized.sh [address] [thread]" >&2
      exit 2
      ;;
  esac
done
exit "$status"
