#!/usr/bin/env bash
# The alarm tone without a working sound device, on the real program with a private
# ALSA configuration: a device that does not exist, one that refuses every write, and
# a pipe whose reader goes away while the tone sounds. In each the expired countdown
# goes on flashing, one line on standard error says why the tone is silent, no error
# box comes up, and Stop restores the title; the same without libasound at all. Then
# devices that block, in their open and in their writes: the window stays responsive
# and Exit ends the program within a second.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1
trap stop_velsora EXIT

if pc_speaker_takes_the_tone; then
  echo "skipped: a writable PC speaker takes the tone here, ALSA is never reached"
  exit 0
fi

missing_card='pcm.!default { type hw card 31 device 0 }'
refusing='pcm.!default { type file slave.pcm { type null } file "/dev/full" format raw }'
# About 0.2 s of the tone reaches the reader, which then exits.
reader_exits='pcm.!default { type file slave.pcm { type null } file "|head -c 20000 >/dev/null" format raw }'

# still_running NAME: fails at once, with the exit status, when the program has ended.
still_running() {
  program_exited || return 0
  local status=0
  wait "$VELSORA_PID" || status=$?
  fail "$1: the program ended, exit status $status$( ((status > 128)) && echo " (signal $((status - 128)))")"
}

tone_lines() { grep -c '^velsora: the alarm tone is silent' "$WORKDIR/stderr.log" || true; }
one_tone_line() { [ "$(tone_lines)" = 1 ]; }

# run_case NAME CONFIG: an expired countdown with sound on against that device.
run_case() {
  local name=$1
  ALSA_CONFIG_PATH=$(alsa_config "$2") start_past_boxes "$binary" "$(mktemp -d)"
  store_preset_one_second
  press_start
  wait_until "$name: the countdown run out" showing_a_flash
  wait_until "$name: a line on standard error" eval "one_tone_line || program_exited"
  still_running "$name"
  flashes
  still_running "$name"
  [ -z "$(error_boxes)" ] || fail "$name: an error box came up"
  press_start
  wait_until "$name: Stop" showing_the_title
  one_tone_line || fail "$name: $(tone_lines) lines about the tone on standard error"
  echo "$name: $(grep '^velsora:' "$WORKDIR/stderr.log")"
  stop_velsora
}

run_case "no such device" "$missing_card"
run_case "every write refused" "$refusing"
run_case "reader gone while sounding" "$reader_exits"
# libasound missing: hidden behind an empty file in a private mount namespace. The
# program starts, the countdown flashes, and one line says why the tone is silent.
library=$(readlink -f "$(ldconfig -p | awk '/libasound\.so\.2 / {print $NF; exit}')")
empty=$(mktemp)
# shellcheck disable=SC2016 # expanded by the inner shell
hidden=$(wrapped_program unshare -m sh -c 'mount --bind "$1" "$2" && exec "$3"' sh "$empty" "$library" "$binary")
start_past_boxes "$hidden" "$(mktemp -d)"
store_preset_one_second
press_start
wait_until "libasound missing: the countdown run out" showing_a_flash
wait_until "libasound missing: a line on standard error" eval "one_tone_line || program_exited"
still_running "libasound missing"
flashes
press_start
wait_until "libasound missing: Stop" showing_the_title
grep -q 'libasound.so.2 cannot be loaded' "$WORKDIR/stderr.log" ||
  fail "libasound missing: $(cat "$WORKDIR/stderr.log")"
echo "libasound missing: $(grep '^velsora:' "$WORKDIR/stderr.log")"
stop_velsora
rm -f "$empty" "$hidden"

# A device whose open blocks: the file plugin opens its FIFO while configuring, and
# nobody reads it. The window goes on flashing, and Stop and Exit work.
fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/fifo"
ALSA_CONFIG_PATH=$(alsa_config "pcm.!default { type file slave.pcm { type null } file \"$fifo_dir/fifo\" format raw }") \
  start_past_boxes "$binary" "$(mktemp -d)"
store_preset_one_second
press_start
wait_until "blocking open: the countdown run out" showing_a_flash
flashes
press_start
wait_until "blocking open: Stop" showing_the_title
exit_within_a_second "blocking open"
rm -rf "$fifo_dir"

# A device whose writes block: the file plugin pipes into a reader that never reads.
# The ring and Stop go on as usual, and Exit ends the process within a second though
# the tone's thread is stuck in write().
reader_dir=$(mktemp -d)
printf '#!/bin/sh\necho $$ >"%s/pid"\nexec sleep 100000\n' "$reader_dir" >"$reader_dir/reader"
chmod 755 "$reader_dir/reader"
ALSA_CONFIG_PATH=$(alsa_config "pcm.!default { type file slave.pcm { type null } file \"|$reader_dir/reader\" format raw }") \
  start_past_boxes "$binary" "$(mktemp -d)"
store_preset_one_second
press_start
wait_until "blocking writes: the countdown run out" showing_a_flash
sleep 2 # more than a pipe's worth of the tone: the writes block
flashes
press_start
wait_until "blocking writes: Stop" showing_the_title
exit_within_a_second "blocking writes"
if [ -s "$reader_dir/pid" ]; then kill "$(cat "$reader_dir/pid")" 2>/dev/null || true; fi
rm -rf "$reader_dir"
echo "sound faults: passed"
