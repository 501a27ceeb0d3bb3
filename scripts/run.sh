#!/usr/bin/env bash
# Sets up, builds and starts the client. Unless --alone is given, it first starts the device
# emulator with four devices of four channels on fixed loopback ports (devices on
# 127.0.0.1:24670 to 127.0.0.4:24673, control port 24690, search port 24691), points the
# client's LAN search at it, adds the four devices to the administrator's device list on the
# first run (tools/seeddevices), and stops the emulator again when the client ends. Other
# arguments go to the client. The ports lie below the kernel's ephemeral range (the local ports
# of outgoing connections), so a connection of another program cannot hold one of them when
# the emulator starts; a port that another program listens on is named before anything starts.
# --plate-camera N and --face-camera N (N from 1 to 4, may be repeated) make device N a camera
# with plate detection or face detection, whose intelligent-alarm page has that tab.
# The program folder is LUNVIK_HOME when set, else build/out.
# When the client restarts itself (a language or skin change, a restore: exit code 799), the
# run command starts it again and keeps the emulator running until the last client ends.
# Stopped by a signal (INT, TERM), it ends at once, and the client and the emulator with it.
# LUNVIK_RUN_PORT_BASE gives other ports where these are taken (devices on BASE to BASE+3,
# control BASE+20, search BASE+21; below the ephemeral range). For the program test:
# LUNVIK_RUN_OUT names a built output folder to run from without a build, LUNVIK_RUN_CLIENT
# another client program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
alone=0
args=()
emulator_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --alone) alone=1 ;;
    --plate-camera | --face-camera)
      # Device N (1 to 4, as the device list counts) is a plate or face camera.
      if [ $# -lt 2 ] || ! [[ "$2" =~ ^[1-4]$ ]]; then
        echo "run: $1 needs a device number from 1 to 4" >&2
        exit 1
      fi
      emulator_args+=("$1" "$(($2 - 1))")
      shift
      ;;
    *) args+=("$1") ;;
  esac
  shift
done
if [ -n "${LUNVIK_RUN_OUT:-}" ]; then
  out=$LUNVIK_RUN_OUT
else
  bash scripts/build.sh
  out="$root/build/out"
fi
client=${LUNVIK_RUN_CLIENT:-$out/Lunvik}
if [ "$alone" = 1 ]; then
  exec "$client" "${args[@]}"
fi

addresses=127.0.0.1,127.0.0.2,127.0.0.3,127.0.0.4
base=${LUNVIK_RUN_PORT_BASE:-24670}
ports=$base,$((base + 1)),$((base + 2)),$((base + 3))
control_port=$((base + 20))
search_port=$((base + 21))

# The ports must lie outside the ephemeral range and be free.
read -r ephemeral_low ephemeral_high </proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || {
  ephemeral_low=32768
  ephemeral_high=60999
}
IFS=, read -r -a address_array <<<"$addresses"
IFS=, read -r -a port_array <<<"$ports"
checks=()
for i in "${!port_array[@]}"; do checks+=("${address_array[$i]}:${port_array[$i]}"); done
checks+=("127.0.0.1:$control_port" "127.0.0.1:$search_port")
for check in "${checks[@]}"; do
  port=${check##*:}
  if [ "$port" -ge "$ephemeral_low" ] && [ "$port" -le "$ephemeral_high" ]; then
    echo "run: port $port lies in the ephemeral port range $ephemeral_low-$ephemeral_high; choose another" >&2
    exit 1
  fi
  if (exec 3<>"/dev/tcp/${check%%:*}/$port") 2>/dev/null; then
    echo "run: port $port on ${check%%:*} is taken: another program listens there (see: ss -ltnp 'sport = :$port');" \
      "LUNVIK_RUN_PORT_BASE=N moves the run command's ports to N to N+3, N+20 and N+21 (now $base)" >&2
    exit 1
  fi
done
log=$(mktemp "${TMPDIR:-/tmp}/lunvik-emulator.XXXXXX")
"$out/zvemu" --devices 4 --channels 4 --address-list "$addresses" --port-list "$ports" \
  --control-port "$control_port" \
  --search-port "$search_port" "${emulator_args[@]}" >"$log" 2>&1 &
emulator=$!
client_pid=
stop_emulator() {
  # A client still running (the run command was stopped) ends first, then the emulator.
  if [ -n "$client_pid" ]; then
    kill "$client_pid" 2>/dev/null || true
    wait "$client_pid" 2>/dev/null || true
  fi
  kill "$emulator" 2>/dev/null || true
  wait "$emulator" 2>/dev/null || true
  rm -f "$log"
}
trap stop_emulator EXIT
trap 'exit 130' INT TERM

for _ in $(seq 1 300); do
  grep -q '^ready' "$log" && break
  if ! kill -0 "$emulator" 2>/dev/null; then
    if grep -q 'cannot listen for device\|cannot open the control port\|cannot open the search port' "$log"; then
      echo "run: a port of the device emulator is taken (devices ${ports//,/ }, control $control_port," \
        "search $search_port); another program holds it (LUNVIK_RUN_PORT_BASE=N moves them to N to N+3," \
        "N+20 and N+21):" >&2
    else
      echo "run: the device emulator did not start:" >&2
    fi
    cat "$log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q '^ready' "$log"; then
  echo "run: the device emulator is not ready after 30 s" >&2
  exit 1
fi
echo "run: device emulator ready (4 devices, 127.0.0.1:$base to 127.0.0.4:$((base + 3)))"
"$out/kvseed" --address-list "$addresses" --port-list "$ports" --search-port "$search_port"
# The client leaves its restart to this loop (it would otherwise start itself detached, and the
# emulator would stop under the new client). Exit code 799 reaches the shell as 799 % 256.
export LUNVIK_RESTART_BY_CALLER=1
restart_status=$((799 % 256))
# The client runs in the background and the loop waits for it, so that a signal to the run command
# is handled at once (a shell runs its traps only after a foreground command has ended).
while :; do
  status=0
  "$client" "${args[@]}" <&0 &
  client_pid=$!
  wait "$client_pid" || status=$?
  client_pid=
  if [ "$status" != "$restart_status" ]; then
    exit "$status"
  fi
  echo "run: the client restarts"
done
