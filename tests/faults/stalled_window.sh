#!/usr/bin/env bash
# The alarm tone while the window's thread is stalled: the expired countdown beeps on a
# stand-in PC speaker (a FIFO put where the program looks for the device, in a private
# mount namespace, read by the test, which stamps each tone record on arrival), and
# another X client holds the server for 3 s, so that the window's thread waits inside
# its own X requests. No tone may sound longer than a beep and a quarter, with some
# room for a loaded machine; the ring goes on after the grab.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1
grab_server=$2

if [ "$(id -u)" != 0 ] || ! unshare -m true 2>/dev/null; then
  echo "skipped: no private mount namespace without the superuser"
  exit 0
fi

dir=$(mktemp -d)
reader=""
finish() {
  stop_velsora
  if [ -n "$reader" ]; then
    kill "$reader" 2>/dev/null || true
    wait "$reader" 2>/dev/null || true
  fi
}
trap finish EXIT

mkdir -p "$dir/input/by-path"
mkfifo "$dir/input/by-path/platform-pcspkr-event-spkr"
python3 "$(dirname "$0")/stalled_window.py" "$dir/input/by-path/platform-pcspkr-event-spkr" \
  "$grab_server" >"$dir/watch.log" 2>&1 &
reader=$!

start_past_boxes "$(speaker_program "$dir/input" "$binary")" "$(mktemp -d)"
store_preset_one_second
press_start
wait_until "the countdown run out" showing_a_flash
# The ring, the grabs and the ring after them take 5 to 15 s.
verdict() { grep -E '^(PASS|FAIL)' "$dir/watch.log"; }
for _ in $(seq 1 600); do
  verdict >/dev/null && break
  sleep 0.1
done
cat "$dir/watch.log"
[ "$(verdict)" = PASS ] || fail "the tone during the stall: $(verdict || echo "no verdict in 60 s")"
flashes
press_start
wait_until "Stop" showing_the_title
echo "stalled window: passed"
