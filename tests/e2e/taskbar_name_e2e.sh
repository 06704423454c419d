#!/usr/bin/env bash
# Under a real window manager (openbox): while the window is minimised during a run,
# its name (WM_NAME and _NET_WM_NAME, what taskbars show) follows the running time;
# shown again, the name is the caption "Velsora 1.0" at once while the count goes on.
# An alarm ringing in clock mode while minimised shows the time without the clock
# text's trailing separator and blanks, and "Velsora 1.0" in the flash, never an empty
# name.
set -euo pipefail
source "$(dirname "$0")/../faults/lib.sh"
export TZ=UTC # the alarm is set from UTC digits

cleanup() {
  stop_velsora
  stop_openbox
}
trap cleanup EXIT
start_openbox

start_velsora "$1"
wait_until "openbox managing the window" managed
bar=$(menu_bar_height)

# names: "WM_NAME|_NET_WM_NAME" as xprop quotes them.
names() {
  local wm net
  wm=$(x_property WM_NAME)
  net=$(x_property _NET_WM_NAME)
  echo "$wm|$net"
}
caption_is_name() { [ "$(names)" = '"Velsora 1.0"|"Velsora 1.0"' ]; }
hidden() { x_property _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
# count NAME: the hundredths of a quoted "00:00:SS.CC", nothing for any other text.
count() { sed -n 's/^"00:00:\([0-5][0-9]\)\.\([0-9][0-9]\)"$/\1\2/p' <<<"$1" | sed 's/^0*//;s/^$/0/'; }

counting() { [ -n "$(count "$(icon_name)")" ]; }
click_start "$bar"
wait_until "the run counting in the icon name" counting
caption_is_name || fail "the shown window's names are $(names) during a run"

placed=$(window_geometry)
xdotool windowminimize "$WID"
wait_until "the window minimised" hidden
# The program learns of the state from the window manager a moment after it is set.
names_counting() {
  local wm net
  IFS='|' read -r wm net < <(names)
  [ -n "$(count "$wm")" ] && [ -n "$(count "$net")" ]
}
wait_until "the minimised window's names following the running time" names_counting
# Both names count up, each reading no lower than the one before, over a second.
last=-1
seen=0
deadline=$((SECONDS + 10))
while [ "$seen" -lt 5 ]; do
  IFS='|' read -r wm net < <(names)
  wm_count=$(count "$wm")
  net_count=$(count "$net")
  if [ -z "$wm_count" ] || [ -z "$net_count" ]; then
    fail "the minimised window's names are $wm and $net"
  fi
  hidden || fail "the window came back by itself"
  if ((net_count > last)); then
    last=$net_count
    seen=$((seen + 1))
  fi
  ((net_count >= last)) || fail "_NET_WM_NAME fell back to $net"
  [ $SECONDS -lt $deadline ] || fail "_NET_WM_NAME took only $seen values within 10 s"
  sleep 0.1
done

xdotool windowactivate "$WID"
not_hidden() { ! hidden; }
wait_until "the window shown again" not_hidden
# At once: before the next tick or two could have come.
for _ in 1 2 3 4 5; do
  caption_is_name && break
  sleep 0.1
done
caption_is_name || fail "shown again, the names are $(names)"
# ... and it stays the caption while the count goes on in the icon name.
before=$(icon_name)
icon_name_moved() { [ "$(icon_name)" != "$before" ]; }
wait_until "the icon name counting on" icon_name_moved
caption_is_name || fail "the names left the caption during the run: $(names)"

# openbox animates the restore, moving the frame up from the screen's foot: a click
# made meanwhile lands beside the button, so wait for the window to be back in place.
back_in_place() { [ "$(window_geometry)" = "$placed" ]; }
wait_until "the window back where it was" back_in_place
click_start "$bar"
title_back() { [ "$(icon_name)" = '"Velsora 1.0"' ]; }
wait_until "title back after Stop" title_back

# The alarm clock, a few seconds ahead, ringing while minimised; not across midnight.
while (($(date +%s) % 86400 > 86400 - 60)); do sleep 1; done
MENU_BAR=$bar
keys alt+o c # Options > Clock
press_reset
target=$(($(date +%s) + 6))
store_alarm_at "$target"
click_start "$bar"
xdotool windowminimize "$WID"
wait_until "the window minimised for the alarm" hidden
clock_name='^"[0-9]{2}:[0-9]{2}:[0-9]{2}"$'
names_clock() {
  local wm net
  IFS='|' read -r wm net < <(names)
  [[ $wm =~ $clock_name && $net =~ $clock_name ]]
}
wait_until "the minimised window's names showing the time" names_clock
# Until the flash has shown the caption twice: every name is the time or the caption.
# The two names are read one after the other, so a flash can come between them.
time_or_caption() { [[ $1 =~ $clock_name || $1 = '"Velsora 1.0"' ]]; }
flashed=0
deadline=$((target + 10))
while [ "$flashed" -lt 2 ]; do
  IFS='|' read -r wm net < <(names)
  if ! time_or_caption "$wm" || ! time_or_caption "$net"; then
    fail "the minimised window's names during the alarm are $wm and $net"
  fi
  if [ "$wm|$net" = '"Velsora 1.0"|"Velsora 1.0"' ]; then
    flashed=$((flashed + 1))
    while caption_is_name && [ "$(date +%s)" -lt $deadline ]; do sleep 0.05; done
  fi
  [ "$(date +%s)" -lt $deadline ] || fail "no flash to the caption within 10 s of the alarm"
  sleep 0.05
done
[[ "$(icon_name)" =~ ^\"([0-9]{2}:[0-9]{2}:[0-9]{2}:\ \ )?\"$|^$ ]] ||
  fail "the icon name during the alarm is $(icon_name)"
xdotool windowactivate "$WID"
wait_until "the window shown again after the alarm" not_hidden
wait_until "the window back where it was after the alarm" back_in_place
click_start "$bar"
wait_until "title back after the alarm's Stop" title_back
echo "taskbar name end-to-end: passed"
