#!/usr/bin/env bash
# Runs a command on the X display in DISPLAY under the openbox window manager: starts openbox,
# waits until it manages the screen (as long as openbox runs: a loaded machine may take a while;
# the test's own time-out bounds it), runs the command and stops openbox again. An openbox that
# ends before it manages the screen is reported with its exit status and started once more.
set -u
log=$(mktemp "${TMPDIR:-/tmp}/with-openbox.XXXXXX")
wm=0
# Starts openbox and waits until it manages the screen; fails when it ended first.
start_openbox() {
  openbox --sm-disable >/dev/null 2>"$log" &
  wm=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$wm" 2>/dev/null; then
      wait "$wm"
      local status=$?
      echo "with-openbox: openbox ended at start with exit status $status: $(cat "$log")" >&2
      return 1
    fi
    sleep 0.1
  done
}
if ! start_openbox; then
  echo "with-openbox: starting openbox once more" >&2
  if ! start_openbox; then
    rm -f "$log"
    exit 1
  fi
fi
rm -f "$log"
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
