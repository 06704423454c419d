#!/usr/bin/env bash
# help_names_e2e.sh PROGRAM: the help viewer as the desktop sees it. F1 in the real
# program, on this X display with a private D-Bus session bus and its own AT-SPI bus:
# the help window's WM_CLASS is "velsora-help", "Velsora Help", its process is named
# "velsora-help" (and is still the program's own executable), and AT-SPI lists an
# application "Velsora Help" holding the window, none named "exe".
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"
binary=$1
dir=$(mktemp -d)
pids=()
cleanup() {
  stop_velsora
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$dir"
}
VELSORA_PID=""
trap cleanup EXIT

dbus-daemon --session --nofork --nopidfile --address="unix:path=$dir/bus" 2>"$dir/dbus.log" &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus"
wait_until "the session bus" test -S "$dir/bus"
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$dir/launcher.log" &
pids+=($!)
export XDG_RUNTIME_DIR="$dir" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
echo "Velsora help: Start, Lap, Reset." >"$work/VELSORA.HLP"
start_velsora "$binary" "$work"
help_window() { xdotool search --onlyvisible --name '^Velsora Help$' 2>/dev/null | head -n 1 || true; }
# A window just mapped may not take keys yet (slowly in the sanitizer build): F1 again
# every 4 s; a second F1 only raises the help.
window=""
for _ in 1 2 3 4 5; do
  keys F1
  for _ in $(seq 1 40); do
    window=$(help_window)
    [ -z "$window" ] || break 2
    sleep 0.1
  done
done
[ -n "$window" ] || fail "no help window after five F1"

class=$(xprop -id "$window" WM_CLASS | sed -n 's/^[^=]*= //p')
[ "$class" = '"velsora-help", "Velsora Help"' ] || fail "WM_CLASS of the help window: $class"
viewer=$(xprop -id "$window" _NET_WM_PID | sed -n 's/^[^=]*= //p')
[ "$(cat "/proc/$viewer/comm")" = velsora-help ] || fail "the viewer's process name: $(cat "/proc/$viewer/comm")"
[ "$(readlink "/proc/$viewer/exe")" = "$(readlink "/proc/$VELSORA_PID/exe")" ] ||
  fail "the viewer runs $(readlink "/proc/$viewer/exe"), the program $(readlink "/proc/$VELSORA_PID/exe")"

# Debian's pyatspi is for the system's python3, not one found first on PATH.
/usr/bin/python3 - <<'PYTHON'
import sys
import time

import pyatspi


def applications():
    return [app for app in pyatspi.Registry.getDesktop(0) if app is not None]


def help_application():
    for app in applications():
        if app.name == "Velsora Help" and app.childCount > 0:
            return app
    return None


deadline = time.monotonic() + 20
while help_application() is None and time.monotonic() < deadline:
    time.sleep(0.1)
app = help_application()
names = [app.name for app in applications()]
if app is None:
    sys.exit("FAIL: no AT-SPI application 'Velsora Help' among %s" % names)
windows = [app.getChildAtIndex(i).name for i in range(app.childCount)]
if "Velsora Help" not in windows:
    sys.exit("FAIL: the application 'Velsora Help' holds %s" % windows)
if "exe" in names:
    sys.exit("FAIL: an AT-SPI application named 'exe' among %s" % names)
print("AT-SPI: applications %s, 'Velsora Help' holds %s" % (names, windows))
PYTHON
echo "help names: WM_CLASS $class, process $(cat "/proc/$viewer/comm"), passed"
