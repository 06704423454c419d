#!/usr/bin/env bash
# The program's surroundings as a process. SIGTERM, SIGINT and SIGHUP while the alarm
# beeps on the PC speaker (a FIFO read by the test, put where the program looks for the
# device in a private mount namespace): the last tone written is 0, and the exit status
# shows the signal. SIGTERM while an error box is up at start-up ends the program too.
# Started with standard input, output and error closed, it counts and stops as usual.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1
trap stop_velsora EXIT

# await_exit: waits for the program; sets STATUS to its exit status.
await_exit() {
  STATUS=0
  wait "$VELSORA_PID" || STATUS=$?
}

last_tone_is() { [ "$(tones "$capture" | tail -n 1)" = "$1" ]; }

# signal_while_beeping SIGNAL NUMBER
signal_while_beeping() {
  local signal=$1 number=$2
  stand_in_speaker "$binary"
  capture=$CAPTURE
  start_past_boxes "$SPEAKER_PROGRAM" "$(mktemp -d)"
  store_preset_one_second
  press_start
  wait_until "$signal: the countdown run out" showing_a_flash
  wait_until "$signal: the tone on" last_tone_is 300
  kill -s "$signal" "$VELSORA_PID"
  await_exit
  wait "$SPEAKER_READER"
  [ "$STATUS" = $((128 + number)) ] || fail "$signal: exit status $STATUS, expected $((128 + number))"
  last_tone_is 0 || fail "$signal: the last tone written was $(tones "$capture" | tail -n 1)"
  echo "$signal: ended with the tone off ($(tones "$capture" | wc -l) tones written), status $STATUS"
}

# SIGTERM while FormCreate's error box is up, before the main window is shown.
signal_under_an_error_box() {
  local dir
  dir=$(mktemp -d)
  echo "not a bitmap" >"$dir/5.BMP"
  start_velsora "$binary" "$dir"
  is_dialog "$WID" || fail "error box: no box at start-up"
  kill -TERM "$VELSORA_PID"
  await_exit
  [ "$STATUS" = 143 ] || fail "error box: exit status $STATUS, expected 143"
  echo "error box: SIGTERM ended the program, status $STATUS"
}

# Standard input, output and error closed, with a warning coming at start-up.
closed_descriptors() {
  local program
  program=$(mktemp)
  printf '#!/bin/sh\nexec env -u XDG_RUNTIME_DIR %q "$@" 0<&- 1>&- 2>&-\n' "$binary" >"$program"
  chmod 755 "$program"
  start_past_boxes "$program" "$(mktemp -d)"
  local fd
  for fd in 0 1 2; do
    [ "$(readlink "/proc/$VELSORA_PID/fd/$fd")" = /dev/null ] ||
      fail "closed descriptors: $fd is $(readlink "/proc/$VELSORA_PID/fd/$fd")"
  done
  start_counting
  press_start
  wait_until "closed descriptors: Stop" showing_the_title
  stop_velsora
  echo "closed descriptors: 0, 1 and 2 on /dev/null, counted and stopped"
}

if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  signal_while_beeping TERM 15
  signal_while_beeping INT 2
  signal_while_beeping HUP 1
else
  echo "skipped the PC-speaker cases: no private mount namespace without the superuser"
fi
signal_under_an_error_box
closed_descriptors
echo "process faults: passed"
