#!/usr/bin/env bash
# The ring when the desktop notification cannot be shown, under openbox with another
# window active: no notification server on the session bus, a server that never
# answers, a session bus that went away while the program ran, and none at all. In
# each the countdown flashes and beeps (on a stand-in PC speaker) as usual, Stop ends
# it at once, one line on standard error says why no notification came, however many
# rings, and no error box comes up; with the silent server File > Exit still ends the
# program within a second. A server that answers after Stop has its notification
# withdrawn then.
set -euo pipefail
here=$(dirname "$0")
source "$here/../faults/lib.sh"
source "$here/notification_lib.sh"
binary=$1
trap end_notification_test EXIT

start_openbox
start_other_window
other_active() { [ "$(active_window)" = "$OTHER" ]; }
elsewhere() {
  xdotool windowactivate --sync "$OTHER"
  wait_until "the other window active" other_active
}

notice_lines() { grep -c '^velsora: no desktop notification' "$WORKDIR/stderr.log" || true; }
one_notice_line() { [ "$(notice_lines)" = 1 ]; }
capture=""
tone_is() { [ -z "$capture" ] || [ "$(tones "$capture" | tail -n 1)" = "$1" ]; }

# start_case NAME: the program started for a case, with a stand-in speaker if it can.
start_case() {
  capture=""
  local program=$binary
  if stand_in_speaker "$binary"; then
    capture=$CAPTURE
    program=$SPEAKER_PROGRAM
  fi
  start_past_boxes "$program" "$(mktemp -d)"
  wait_until "$1: openbox managing the window" managed
}

# ring NAME: a countdown run out behind the other window, flashing and beeping, then
# Stop, which ends it at once.
ring() {
  store_preset_seconds 2
  press_start
  elsewhere
  wait_until "$1: the countdown run out" showing_a_flash
  flashes
  wait_until "$1: the tone on" tone_is 300
  [ -z "$(error_boxes)" ] || fail "$1: an error box came up"
  press_start
  local began=$EPOCHREALTIME
  wait_until "$1: Stop" showing_the_title
  wait_until "$1: the tone off" tone_is 0
  echo "$1: rang, stopped in $(bc <<<"($EPOCHREALTIME - $began) * 1000 / 1") ms"
}

# finish NAME: one line on standard error, then the program ended.
finish() {
  wait_until "$1: a line on standard error" eval "[ \"\$(notice_lines)\" -ge 1 ]"
  one_notice_line || fail "$1: $(notice_lines) lines about the notification"
  echo "$1: $(grep '^velsora: no desktop notification' "$WORKDIR/stderr.log")"
  stop_velsora
}

# No server on the bus: two rings, one line.
start_bus
start_case "no server"
ring "no server, ring 1"
ring "no server, ring 2"
finish "no server"

# A server that takes Notify and never answers: the ring and Stop as usual, the line
# once the call has timed out, and Exit at once.
start_server silent
start_case "silent server"
ring "silent server"
[ "$(call_count Notify)" = 1 ] || fail "silent server: $(call_count Notify) Notify calls"
finish_silent() {
  wait_until "silent server: a line on standard error" eval "[ \"\$(notice_lines)\" -ge 1 ]"
  one_notice_line || fail "silent server: $(notice_lines) lines about the notification"
  echo "silent server: $(grep '^velsora: no desktop notification' "$WORKDIR/stderr.log")"
}
finish_silent
ring "silent server, ring 2"
[ "$(call_count Notify)" = 2 ] || fail "silent server: $(call_count Notify) Notify calls in two rings"
press_start # a third run, its Notify never answered either
wait_until "silent server: a count" showing_a_count
press_start
exit_within_a_second "silent server"
one_notice_line || fail "silent server: $(notice_lines) lines about the notification"
stop_velsora
stop_bus

# A server that answers late: Stop comes before the notification's id, and the
# notification is withdrawn once the id is known. No line: nothing failed.
start_bus
start_server late
start_case "late server"
store_preset_seconds 2
press_start
elsewhere
wait_until "late server: Notify" nth_notify 1
press_start
wait_until "late server: Stop" showing_the_title
calls answered | grep -q . && fail "late server: answered before Stop, nothing tested"
late_id=$(field "$(calls Notify)" id)
wait_until "late server: withdrawn once answered" closed "$late_id"
[ "$(notice_lines)" = 0 ] || fail "late server: $(cat "$WORKDIR/stderr.log")"
echo "late server: notification $late_id withdrawn once its id came, after Stop"
stop_velsora
stop_bus

# The bus goes away while the program runs.
start_bus
start_server answering
start_case "bus gone"
stop_bus
ring "bus gone"
finish "bus gone"

# No session bus at all.
DBUS_SESSION_BUS_ADDRESS=unix:path=$(mktemp -u) start_case "no bus"
ring "no bus"
finish "no bus"
echo "notification faults: passed"
