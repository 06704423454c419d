#!/usr/bin/env bash
# accessibility_atspi.sh PROGRAM: runs the program on this X display with a private
# D-Bus session bus and its own AT-SPI bus, and reads it with a real AT-SPI client
# (accessibility_atspi.py). Everything started here lives in a private directory and
# ends with the script.
set -euo pipefail
program=$1
here=$(dirname "$0")
dir=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$dir"
}
trap cleanup EXIT

dbus-daemon --session --nofork --nopidfile --address="unix:path=$dir/bus" 2>"$dir/dbus.log" &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus"
for _ in $(seq 1 100); do [ -S "$dir/bus" ] && break; sleep 0.05; done
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$dir/launcher.log" &
pids+=($!)
export XDG_RUNTIME_DIR="$dir" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
(cd "$dir" && exec "$program") >"$dir/program.log" 2>&1 &
pids+=($!)
# Debian's pyatspi is for the system's python3, not one found first on PATH.
if ! /usr/bin/python3 "$here/accessibility_atspi.py"; then
  cat "$dir/program.log" >&2
  exit 1
fi
