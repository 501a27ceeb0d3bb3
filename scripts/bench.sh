#!/usr/bin/env bash
# Builds and runs every benchmark, then prints one table of every figure with its target and
# the machine's load average when it was taken. The benchmarks' own output goes to
# build/bench-logs/. They use loopback only and never fail the build. Their devices and servers
# listen on free ports the kernel gives; a server on a fixed port (the cloud's) and the benchmarks
# with a thousand devices or more take a loopback address of their own, derived from
# LUNVIK_RUN_PORT_BASE when it is set (as for the run command), so the benchmarks run beside the
# tests and run commands of other checkouts.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/build.sh
logs="$root/build/bench-logs"
mkdir -p "$logs"
figures="$logs/figures.tsv"
: > "$figures"

# run NAME LOG ARGS...: one benchmark in its own program folder.
run() {
  local bench=$1 log=$2
  shift 2
  echo "== $(basename "$bench") $* (load $(cut -d' ' -f1 /proc/loadavg))" >&2
  local home
  home=$(mktemp -d)
  local status=0
  LUNVIK_HOME="$home" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='*.debug=false' KV_TOOLS_DIR="$root/build/out" \
    timeout 900 "$bench" "$@" > "$log" 2>&1 || status=$?
  [ "$status" -eq 0 ] || echo "(benchmark $(basename "$bench") $* exited $status)" >&2
  # A benchmark that prints no figure lines still gets a row that points at its output.
  grep -a '^FIGURE' "$log" >> "$figures" ||
    printf 'FIGURE\t%s %s\t(no figure lines: see %s)\t-\t%s\tMISSED\n' "$(basename "$bench")" "$*" "${log#"$root"/}" \
      "$(cut -d' ' -f1 /proc/loadavg)" >> "$figures"
  rm -rf "$home"
}

for b in build/bench/*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  run "$b" "$logs/$(basename "$b").log"
done
# The live cases the goals name on 8 cores, when the machine has CPUs to spare for the emulator.
# 64 main streams on 4 cores: fewer than they need, every window must still show frames.
if [ -x build/bench/bench_live ] && [ "$(nproc)" -gt 8 ]; then
  run build/bench/bench_live "$logs/bench_live-pinned.log" --pin 8 1:64 0:16 0:64
  run build/bench/bench_live "$logs/bench_live-pinned4.log" --pin 4 0:64
  # Other programs of normal priority on the same cores: 16 main streams keep their rate while
  # as many ffmpeg programs keep theirs.
  run build/bench/bench_live "$logs/bench_live-outside.log" --pin 4 --outside 8 0:16
fi
if [ -x build/bench/bench_livepage ] && [ "$(nproc)" -gt 8 ]; then
  run build/bench/bench_livepage "$logs/bench_livepage-pinned.log" --pin 8 1:64 0:16 0:64
  # The whole program beside other programs of normal priority on the same cores: every cell
  # paints what its sink received, at 25 fps whenever as many ffmpeg programs keep theirs.
  run build/bench/bench_livepage "$logs/bench_livepage-outside.log" --pin 4 --outside 8 0:16
fi

echo
# The verdict column says whether each figure meets its target ("MISSED" stands out); a closing
# line counts the misses. A figure measured in rounds gives their median and spread
# ("median (low-high, n runs)") and meets its target only when its slowest round does.
awk -F'\t' '
  { name[NR] = $2; value[NR] = $3; target[NR] = $4; load[NR] = $5; verdict[NR] = ($6 == "" ? "-" : $6)
    if (verdict[NR] == "MISSED") missed++
    if (length($2) > w1) w1 = length($2); if (length($3) > w2) w2 = length($3); if (length($4) > w3) w3 = length($4) }
  END {
    if (w1 < 6) w1 = 6; if (w2 < 5) w2 = 5; if (w3 < 6) w3 = 6
    fmt = "%-" w1 "s | %-" w2 "s | %-" w3 "s | %-6s | %s\n"
    printf fmt, "figure", "value", "target", "met", "load"
    line = sprintf("%" (w1 + w2 + w3 + 25) "s", ""); gsub(/ /, "-", line); print line
    for (i = 1; i <= NR; ++i) printf fmt, name[i], value[i], target[i], verdict[i], load[i]
    printf "%d figures, %d missed their target\n", NR, missed
  }' "$figures"
