#!/usr/bin/env bash
# The desktop notification of a ring, under openbox with another window active, on a
# private session bus with the test's notification server. A countdown that runs out
# sends one Notify with the program's fields; the ring goes on when the user closes it,
# and Stop withdraws it. Choosing its Stop action stops the ring as the button does (the
# title, the digits, the tone on a stand-in PC speaker), withdraws it, and a second
# choice of it starts nothing. A ring that starts while the window is active sends no
# notification. An alarm with Sound unchecked is notified by its time, in the locale's
# separator, and rings without a tone. Exit during a ring withdraws its notification.
set -euo pipefail
here=$(dirname "$0")
source "$here/../faults/lib.sh"
source "$here/notification_lib.sh"
binary=$1
trap end_notification_test EXIT

# A locale whose time separator is a point, where it can be built.
locales=$(mktemp -d)
separator=:
if localedef -i fi_FI -f UTF-8 "$locales/fi_FI.UTF-8" 2>/dev/null; then
  export LOCPATH=$locales
  export LC_TIME=fi_FI.UTF-8
  separator=.
  unset LC_ALL
fi
export TZ=UTC

start_openbox
start_bus
start_server answering
start_other_window

# The tone on a stand-in PC speaker (a FIFO where the program looks for the device, in a
# private mount namespace); without one, the tone is not checked.
capture=""
program=$binary
if stand_in_speaker "$binary"; then
  capture=$CAPTURE
  program=$SPEAKER_PROGRAM
else
  echo "the tone is not checked: no private mount namespace without the superuser"
fi
tone_count() { if [ -n "$capture" ]; then tones "$capture" | grep -c . || true; else echo 0; fi; }
tone_is() { [ -z "$capture" ] || [ "$(tones "$capture" | tail -n 1)" = "$1" ]; }

start_past_boxes "$program" "$(mktemp -d)"
wait_until "openbox managing the window" managed

# elsewhere: the other window made the active one.
elsewhere() {
  xdotool windowactivate --sync "$OTHER"
  wait_until "the other window active" other_active
}
other_active() { [ "$(active_window)" = "$OTHER" ]; }

# notify_number N: waits for the Nth Notify call; sets NOTICE to it and ID to its id.
notify_number() {
  wait_until "Notify call $1" nth_notify "$1"
  NOTICE=$(calls Notify | sed -n "$1p")
  ID=$(field "$NOTICE" id)
}
# expect NAME JSON-VALUE KEY...: a field of NOTICE.
expect() {
  local got
  got=$(field "$NOTICE" "${@:3}")
  [ "$got" = "$2" ] || fail "$1: Notify's ${*:3} is $got, expected $2"
}
# the digit strip's pixels, as a checksum
strip() { import -window "$WID" -crop "192x44+0+$MENU_BAR" +repage rgb:- 2>/dev/null | md5sum; }
strip_still() {
  local first
  first=$(strip)
  for _ in 1 2 3 4 5; do
    sleep 0.2
    [ "$(strip)" = "$first" ] || return 1
  done
}

# 1. A countdown runs out behind another window: one Notify with every field; closed by
# the user, the ring goes on; Stop withdraws it.
store_preset_seconds 3
press_start
elsewhere
wait_until "ring 1: the countdown run out" showing_a_flash
notify_number 1
expect "ring 1" '"Velsora"' app_name
expect "ring 1" 0 replaces_id
expect "ring 1" '"velsora"' app_icon
expect "ring 1" '"Countdown finished"' summary
expect "ring 1" '"The countdown of 00:00:03.00 has run out."' body
expect "ring 1" '["stop", "Stop"]' actions
expect "ring 1" '{"type": "s", "value": "velsora"}' hints desktop-entry
expect "ring 1" '{"type": "y", "value": 2}' hints urgency
expect "ring 1" 0 expire_timeout
[ "$(field "$NOTICE" hints | grep -o '"type"' | wc -l)" = 2 ] || fail "ring 1: hints $(field "$NOTICE" hints)"
flashes
wait_until "ring 1: the tone on" tone_is 300
[ "$(call_count Notify)" = 1 ] || fail "ring 1: $(call_count Notify) Notify calls over the flashes"
server CloseByUser "$ID"
flashes
closed "$ID" && fail "ring 1: withdrawn before Stop"
press_start
wait_until "ring 1: Stop" showing_the_title
wait_until "ring 1: withdrawn at Stop" closed "$ID"
echo "ring 1: notified, $(call_count Notify) call, rang on after the user closed it, withdrawn at Stop"

# 2. Its Stop action stops the ring and withdraws the notification; chosen again, it
# starts nothing.
store_preset_seconds 3
press_start
elsewhere
wait_until "ring 2: the countdown run out" showing_a_flash
notify_number 2
wait_until "ring 2: the tone on" tone_is 300
strip_still && fail "ring 2: the digits are still while flashing"
server InvokeAction "$ID" stop
wait_until "ring 2: the Stop action ending the run" showing_the_title
wait_until "ring 2: the tone off" tone_is 0
wait_until "ring 2: withdrawn by the action" closed "$ID"
tones_then=$(tone_count)
strip_still || fail "ring 2: the digits go on changing after the Stop action"
[ "$(tone_count)" = "$tones_then" ] || fail "ring 2: tones after the Stop action"
other_active || fail "ring 2: the Stop action took the focus"
server InvokeAction "$ID" stop
server InvokeAction "$ID" default
sleep 1 # nothing is to happen: a wrong start would show a count by now
showing_the_title || fail "ring 2: a late Stop action changed the title to $(shown)"
echo "ring 2: the Stop action stopped the ring and withdrew notification $ID"

# 3. The window active when the ring starts: no notification.
store_preset_seconds 1
press_start
wait_until "ring 3: the countdown run out" showing_a_flash
flashes
[ "$(call_count Notify)" = 2 ] || fail "ring 3: notified though the window was active"
press_start
wait_until "ring 3: Stop" showing_the_title
echo "ring 3: the window active, no notification"

# 4. An alarm with Sound unchecked: notified by its time, rung without a tone.
while (($(date +%s) % 86400 > 86400 - 60)); do sleep 1; done # not across midnight
keys alt+o s # Options > Sound off
keys alt+o c # Options > Clock on
press_reset
target=$(($(date +%s) + 10))
store_alarm_at "$target"
press_start
elsewhere
tones_then=$(tone_count)
notify_number 3
alarm=$(date -u -d "@$target" "+%H$separator%M$separator%S")
expect "ring 4" "\"Alarm $alarm\"" summary
expect "ring 4" "\"The time of day has reached the alarm time.\"" body
expect "ring 4" '["stop", "Stop"]' actions
[ "$(tone_count)" = "$tones_then" ] || fail "ring 4: a tone with Sound unchecked"
server InvokeAction "$ID" stop
wait_until "ring 4: the Stop action ending the run" showing_the_title
wait_until "ring 4: withdrawn by the action" closed "$ID"
echo "ring 4: the alarm notified as \"Alarm $alarm\" with Sound unchecked"

# 5. File > Exit during a ring withdraws its notification too.
keys alt+o c # Options > Clock off again
store_preset_seconds 3
press_start
elsewhere
notify_number 4
keys alt+f x
wait_until "ring 5: the program ended by File > Exit" program_exited
wait_until "ring 5: withdrawn at Exit" closed "$ID"
echo "ring 5: withdrawn as the program ended"
echo "notification end-to-end: passed"
