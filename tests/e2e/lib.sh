# Helpers for end-to-end tests: start the real program on the test's Xvfb display
# (tests/support/with-xvfb), drive it with real X input, read back its window's
# properties and pixels. Source it from a test script run with `set -euo pipefail`.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# start_velsora BINARY [DIR]: starts the program in DIR (a fresh empty one by default)
# and waits for its window; sets VELSORA_PID, WID and WORKDIR.
start_velsora() {
  local binary=$1
  WORKDIR=${2:-$(mktemp -d)}
  (cd "$WORKDIR" && exec "$binary") >"$WORKDIR/stdout.log" 2>"$WORKDIR/stderr.log" &
  VELSORA_PID=$!
  WID=""
  wait_until "the window" find_window
  wait_until "window mapped" window_is_viewable
}

# Sets WID once the window is there; a program that died is a failure at once.
find_window() {
  kill -0 "$VELSORA_PID" 2>/dev/null || fail "the program ended before showing its window"
  WID=$(xdotool search --onlyvisible --name '^Velsora 1\.0$' 2>/dev/null | head -n 1)
  [ -n "$WID" ]
}

window_is_viewable() { xwininfo -id "$WID" | grep -q 'Map State: IsViewable'; }

# wait_until DESCRIPTION COMMAND...: retries COMMAND for up to 20 s.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 1 200); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for: $what"
}

# window_geometry: prints "X Y WIDTH HEIGHT" of the window on the screen.
window_geometry() {
  xwininfo -id "$WID" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# x_property NAME: the property's value as xprop prints it after "= ".
x_property() { xprop -id "$WID" "$1" | sed -n 's/^[^=]*= //p'; }

icon_name() { x_property WM_ICON_NAME; }

# click X Y [BUTTON]: a real pointer click at window-relative X, Y.
click() {
  xdotool mousemove --window "$WID" "$1" "$2" click "${3:-1}"
}

# click_start BAR: a real click on Start (Stop during a run): client 5, 48, 55 x 24,
# below a menu bar of BAR rows.
click_start() { click 32 $(($1 + 60)); }

# keys KEY...: real key presses to the window, focused first.
keys() {
  xdotool windowfocus --sync "$WID"
  xdotool key --delay 50 "$@"
}

# pixel X Y: the window's pixel at X, Y as "R,G,B".
pixel() {
  local hex
  hex=$(import -window "$WID" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p')
  [ -n "$hex" ] && printf '%d,%d,%d\n' "0x${hex:0:2}" "0x${hex:2:2}" "0x${hex:4:2}"
}

# menu_bar_height: rows above the client area (the client area begins where the
# black digit panel begins, in the first column).
menu_bar_height() {
  local y
  for y in $(seq 0 60); do
    if [ "$(pixel 2 "$y")" = "0,0,0" ]; then
      echo "$y"
      return
    fi
  done
  fail "no digit panel found"
}

# start_openbox: the window manager on the test's display, with its own settings only;
# sets OPENBOX_PID, which stop_openbox ends.
start_openbox() {
  local home
  home=$(mktemp -d)
  HOME=$home XDG_CONFIG_HOME=$home openbox --sm-disable >"$home/openbox.log" 2>&1 &
  OPENBOX_PID=$!
  wait_until "openbox managing the screen" wm_running
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

stop_openbox() {
  [ -z "${OPENBOX_PID:-}" ] || kill "$OPENBOX_PID" 2>/dev/null || true
}

# managed: openbox has framed the program's window.
managed() { xprop -id "$WID" _NET_FRAME_EXTENTS | grep -q '='; }

# active_window: the window manager's active window, as xdotool prints window ids.
active_window() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p' | xargs printf '%d\n'; }

program_exited() { ! kill -0 "$VELSORA_PID" 2>/dev/null; }

# exit_within_a_second NAME: File > Exit, then the process must be gone within a second;
# prints how long it took.
exit_within_a_second() {
  local began ended
  began=$(date +%s%N)
  keys alt+f x
  for _ in $(seq 1 150); do
    program_exited && break
    sleep 0.01
  done
  ended=$(date +%s%N)
  program_exited || fail "$1: still running 1.5 s after File > Exit"
  wait "$VELSORA_PID" 2>/dev/null || true
  local ms=$(((ended - began) / 1000000))
  echo "$1: File > Exit ended the process in $ms ms"
  ((ms <= 1000)) || fail "$1: File > Exit took $ms ms"
}

stop_velsora() {
  kill "$VELSORA_PID" 2>/dev/null || true
  wait "$VELSORA_PID" 2>/dev/null || true
}
