#!/usr/bin/env bash
# Runs a command on the X display in DISPLAY under the openbox window manager: starts openbox,
# waits until it manages the screen (as long as openbox runs: a loaded machine may take a while;
# the test's own time-out bounds it), runs the command and stops openbox again.
set -u
log=$(mktemp "${TMPDIR:-/tmp}/with-openbox.XXXXXX")
openbox --sm-disable >/dev/null 2>"$log" &
wm=$!
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "with-openbox: openbox did not start: $(cat "$log")" >&2
    rm -f "$log"
    exit 1
  fi
  sleep 0.1
done
rm -f "$log"
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
