#!/usr/bin/env bash
# Sets up, builds and starts the client. Unless --alone is given, it first starts the device
# emulator with four devices of four channels on fixed loopback ports (devices on
# 127.0.0.1:35670 to 127.0.0.4:35673, control port 35690, search port 35691), points the client's LAN search at it, adds the four
# devices to the administrator's device list on the first run (tools/seeddevices), and stops
# the emulator again when the client ends. Other arguments go to the client.
# The program folder is LUNVIK_HOME when set, else build/out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
alone=0
args=()
for a in "$@"; do
  case "$a" in
    --alone) alone=1 ;;
    *) args+=("$a") ;;
  esac
done
bash scripts/build.sh
out="$root/build/out"
if [ "$alone" = 1 ]; then
  exec "$out/Lunvik" "${args[@]}"
fi

addresses=127.0.0.1,127.0.0.2,127.0.0.3,127.0.0.4
ports=35670,35671,35672,35673
control_port=35690
search_port=35691
log=$(mktemp "${TMPDIR:-/tmp}/lunvik-emulator.XXXXXX")
"$out/zvemu" --devices 4 --channels 4 --address-list "$addresses" --port-list "$ports" \
  --control-port "$control_port" \
  --search-port "$search_port" >"$log" 2>&1 &
emulator=$!
stop_emulator() {
  kill "$emulator" 2>/dev/null || true
  wait "$emulator" 2>/dev/null || true
  rm -f "$log"
}
trap stop_emulator EXIT
trap 'exit 130' INT TERM

for _ in $(seq 1 300); do
  grep -q '^ready' "$log" && break
  if ! kill -0 "$emulator" 2>/dev/null; then
    echo "run: the device emulator did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q '^ready' "$log"; then
  echo "run: the device emulator is not ready after 30 s" >&2
  exit 1
fi
echo "run: device emulator ready (4 devices, 127.0.0.1:35670 to 127.0.0.4:35673)"
"$out/kvseed" --address-list "$addresses" --port-list "$ports" --search-port "$search_port"
"$out/Lunvik" "${args[@]}"
