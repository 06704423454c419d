#!/usr/bin/env bash
# The program in a Wayland session without X: a real compositor (sway, headless, without
# XWayland) and only WAYLAND_DISPLAY set, no DISPLAY and no platform named. It starts on
# Qt's Wayland platform with its app id, its digits are drawn (read back from the
# compositor's screenshot), keys set and store a preset and start the countdown, which
# runs out on another workspace, sends its notification to the test's server on a
# private session bus, and flashes; the notification's Stop action stops it.
set -euo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/notification_lib.sh"
binary=$1
sway_pid=""
cleanup() {
  stop_velsora
  [ -z "$sway_pid" ] || kill "$sway_pid" 2>/dev/null || true
  [ -z "$sway_pid" ] || wait "$sway_pid" 2>/dev/null || true
  stop_bus
  rm -rf "${sway_runtime:-}"
  remove_temporary_files
}
trap cleanup EXIT

# sway refuses to run as the superuser: it runs as an unprivileged user then, in a
# runtime folder of its own; the superuser's clients reach its socket by its path.
as_user=()
sway_runtime=$(mktemp -d /tmp/velsora-sway.XXXXXX)
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chown nobody:nogroup "$sway_runtime"
fi
cat >"$sway_runtime/config" <<'EOF'
xwayland disable
output HEADLESS-1 resolution 640x480 position 0 0
default_border none
EOF
chmod 644 "$sway_runtime/config"
env -i PATH="$PATH" HOME="$sway_runtime" XDG_RUNTIME_DIR="$sway_runtime" \
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
  "${as_user[@]}" sway -c "$sway_runtime/config" >"$TMPDIR/sway.log" 2>&1 &
sway_pid=$!
sway_ready() { compgen -G "$sway_runtime/sway-ipc.*.sock" >/dev/null && [ -S "$sway_runtime/wayland-1" ]; }
wait_until "sway listening" sway_ready
SWAYSOCK=$(compgen -G "$sway_runtime/sway-ipc.*.sock")
export SWAYSOCK
wayland=$sway_runtime/wayland-1
sway() { swaymsg -s "$SWAYSOCK" "$@" >/dev/null; }
grab() { XDG_RUNTIME_DIR=$sway_runtime WAYLAND_DISPLAY=wayland-1 grim "$@"; }
keys() { XDG_RUNTIME_DIR=$sway_runtime WAYLAND_DISPLAY=wayland-1 wtype "$@"; }

start_bus
start_server answering

# Only WAYLAND_DISPLAY, as a session without X gives it.
WORKDIR=$(mktemp -d)
runtime=$(mktemp -d)
silence=$(mktemp --suffix=.conf)
echo 'pcm.!default { type null }' >"$silence"
(cd "$WORKDIR" && exec env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$wayland" \
  XDG_RUNTIME_DIR="$runtime" ALSA_CONFIG_PATH="$silence" "$binary") \
  >"$WORKDIR/stdout.log" 2>"$WORKDIR/stderr.log" &
VELSORA_PID=$!

# window_rect: "X Y WIDTH HEIGHT" of the program's surface on the output, nothing while
# the compositor shows none of the program's pid.
window_rect() {
  swaymsg -s "$SWAYSOCK" -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("pid") == int(sys.argv[1]) and node.get("app_id") is not None:
        r, w = node["rect"], node["window_rect"]
        print(node["app_id"], r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$VELSORA_PID"
}
shown_window() {
  kill -0 "$VELSORA_PID" 2>/dev/null || fail "the program ended: $(cat "$WORKDIR/stderr.log")"
  [ -n "$(window_rect)" ]
}
wait_until "the program's window on the compositor" shown_window
read -r app_id x y _ _ < <(window_rect)
[ "$app_id" = velsora ] || fail "the app id is $app_id"

# lit: the number of lit segment pixels (bright green) in the digit strip, which lies
# on black below the menu bar: found as the first black pixel row of the window.
strip_top() {
  local row
  for row in $(seq 0 80); do
    if [ "$(convert "$1" -crop "1x1+$((x + 2))+$((y + row))" -format '%[hex:p{0,0}]' info:)" = 000000 ]; then
      echo "$row"
      return
    fi
  done
  echo none
}
lit() {
  local shot top
  shot=$(mktemp --suffix=.png)
  grab "$shot"
  top=$(strip_top "$shot")
  [ "$top" != none ] || fail "no digit panel in the screenshot"
  convert "$shot" -crop "192x44+$x+$((y + top))" +repage -fx 'g > 0.7 && r < 0.3 && b < 0.3' \
    -format '%[fx:round(mean * w * h)]' info:
  rm -f "$shot"
}
# zeros: the count of 00:00:00.00, every digit's six outer segments lit
zeros=$(lit)
((zeros > 500)) || fail "the digits are not drawn: $zeros lit pixels"
echo "the digits drawn on Wayland: $zeros lit pixels at 00:00:00.00"

# A preset of 00:00:03.00 by the keys, stored through the menu bar, then Start: one
# call, as each call of wtype brings a keyboard of its own whose first key can be lost
# (a Shift, then), and a pause after each key for the program to take it.
keys -d 100 -k Shift_L -k F2 -k Left -k Left -k Up -k Up -k Up -k Return \
  -k Alt_L -k Right -k Right -k Right -k Return -s 300 -k Return
# To another workspace: the window is not the active one when the countdown runs out.
sway workspace 2
wait_until "the notification" nth_notify 1
NOTICE=$(calls Notify | head -n 1)
ID=$(field "$NOTICE" id)
[ "$(field "$NOTICE" summary)" = '"Countdown finished"' ] || fail "Notify: $NOTICE"
[ "$(field "$NOTICE" actions)" = '["stop", "Stop"]' ] || fail "Notify: $NOTICE"
[ "$(field "$NOTICE" hints desktop-entry value)" = '"velsora"' ] || fail "Notify: $NOTICE"
echo "notified on Wayland: $(field "$NOTICE" summary)"

# Back on the window: it flashes, all segments lit and then the zeros.
sway workspace 1
eights() { (($(lit) > zeros + 100)); }
zeros_again() { (($(lit) <= zeros)); }
wait_until "the flash's 88:88:88:88" eights
wait_until "the flash's 00:00:00.00" zeros_again
wait_until "the flash's 88:88:88:88 again" eights
echo "the countdown flashes on Wayland"

server InvokeAction "$ID" stop
wait_until "withdrawn by the Stop action" closed "$ID"
# Stopped: the digits keep the last flash text, which alternated every 200 ms before.
last=$(lit)
for _ in 1 2 3 4 5 6; do
  sleep 0.07
  [ "$(lit)" = "$last" ] || fail "still flashing after the Stop action"
done
kill -0 "$VELSORA_PID" || fail "the program ended"
grep -q '^velsora:' "$WORKDIR/stderr.log" && fail "standard error: $(cat "$WORKDIR/stderr.log")"
echo "wayland end-to-end: passed"
