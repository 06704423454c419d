#!/usr/bin/env bash
# The program's surroundings as a process. Every signal whose default action ends the
# process, sent while the alarm beeps on the PC speaker (a FIFO read by the test, put
# where the program looks for the device in a private mount namespace): the last tone
# written is 0, and the exit status shows the signal. SIGPIPE changes nothing. The stop
# signals silence the speaker while the program is stopped, and after SIGCONT the ring
# goes on. SIGTERM while an error box is up at start-up ends the program too.
# Started with standard input, output and error closed, it counts and stops as usual.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1
# A stopped program takes no SIGTERM until it is continued.
trap 'kill -CONT "${VELSORA_PID:-}" 2>/dev/null || true; stop_velsora' EXIT
VELSORA_PID=""

# await_exit: waits for the program; sets STATUS to its exit status.
await_exit() {
  STATUS=0
  wait "$VELSORA_PID" || STATUS=$?
}

last_tone_is() { [ "$(tones "$capture" | tail -n 1)" = "$1" ]; }

# The program in a process group of its own below the test (so that the stop signals
# stop it), with every signal at its default action (a shell without job control
# starts it with SIGINT and SIGQUIT ignored) and no core files: for speaker_program.
own_group='import os, sys; os.setpgid(0, 0); os.execvp(sys.argv[1], sys.argv[1:])'
# shellcheck disable=SC2016 # $0 and $1 are the inner shell's
signal_ready=$(wrapped_program sh -c 'ulimit -c 0 && exec python3 -c "$1" env --default-signal "$0"' \
  "$binary" "$own_group")

# broken_output PROGRAM: a program that runs PROGRAM with standard output and error
# into a pipe whose reader has gone, and SIGPIPE at its default (Python ignores it).
broken_output() {
  local code='import os, signal, sys; signal.signal(signal.SIGPIPE, signal.SIG_DFL); '
  code+='reader, writer = os.pipe(); os.close(reader); os.dup2(writer, 1); os.dup2(writer, 2); '
  code+='os.execvp(sys.argv[1], sys.argv[1:])'
  wrapped_program python3 -c "$code" "$1"
}

# output_into FIFO PROGRAM: a program that runs PROGRAM with standard output and error
# into the FIFO.
output_into() {
  # shellcheck disable=SC2016 # $0 and $1 are the inner shell's
  wrapped_program sh -c 'exec "$0" >"$1" 2>&1' "$2" "$1"
}

# beeping: starts the program on a fresh fake speaker and waits for the expired
# countdown's tone; the speaker's records go to $capture.
beeping() {
  stand_in_speaker "$signal_ready"
  capture=$CAPTURE
  READER=$SPEAKER_READER
  start_past_boxes "$SPEAKER_PROGRAM" "$(mktemp -d)"
  store_preset_one_second
  press_start
  wait_until "$1: the countdown run out" showing_a_flash
  wait_until "$1: the tone on" last_tone_is 300
}

# The sanitizer build reports these itself, handed on by the program, and exits 1.
sanitized_faults=""
if ldd "$binary" | grep -q libasan; then sanitized_faults="SEGV BUS FPE"; fi

# ended_silent SIGNAL: the program ended by SIGNAL with the tone off.
ended_silent() {
  local signal=$1 expected
  expected=$((128 + $(kill -l "$signal")))
  if [[ " $sanitized_faults " == *" $signal "* ]]; then expected=1; fi
  await_exit
  wait "$READER"
  [ "$STATUS" = "$expected" ] || fail "$signal: exit status $STATUS, expected $expected"
  last_tone_is 0 || fail "$signal: the last tone written was $(tones "$capture" | tail -n 1)"
  echo "$signal: ended with the tone off ($(tones "$capture" | wc -l) tones written), status $STATUS"
}

# signal_while_beeping SIGNAL: a signal whose default action ends the process.
signal_while_beeping() {
  beeping "$1"
  kill -s "$1" "$VELSORA_PID"
  ended_silent "$1"
}

process_state() { awk '{print $3}' "/proc/$VELSORA_PID/stat" 2>/dev/null; }
stopped() { [ "$(process_state)" = T ]; }
running() { ! stopped; }
writes_both_tones_past() {
  tones "$capture" | tail -n +$(($1 + 1)) | grep -qx 300 &&
    tones "$capture" | tail -n +$(($1 + 1)) | grep -qx 0
}

# stop_while_beeping SIGNAL: stopped silent, and the ring goes on after SIGCONT. (The
# tone comes back at once: told again by the program, or cut for having gone unrenewed
# and then renewed by the next tick, whichever comes first; the records cannot tell
# which, so that is not checked here.)
stop_while_beeping() {
  local signal=$1 written
  beeping "$signal"
  kill -s "$signal" "$VELSORA_PID"
  wait_until "$signal: the program stopped" stopped
  last_tone_is 0 || fail "$signal: stopped with the tone $(tones "$capture" | tail -n 1)"
  written=$(tones "$capture" | wc -l)
  kill -CONT "$VELSORA_PID"
  wait_until "$signal: running again" running
  wait_until "$signal: the ring going on" writes_both_tones_past "$written"
  kill -TERM "$VELSORA_PID"
  ended_silent TERM
  echo "$signal: silent while stopped, the ring went on after SIGCONT"
}

# SIGPIPE while beeping: the ring goes on, and SIGTERM still ends it.
sigpipe_while_beeping() {
  local written
  beeping PIPE
  kill -PIPE "$VELSORA_PID"
  written=$(tones "$capture" | wc -l)
  wait_until "PIPE: the ring going on" writes_both_tones_past "$written"
  kill -0 "$VELSORA_PID" 2>/dev/null || fail "PIPE: the program ended"
  flashes
  kill -TERM "$VELSORA_PID"
  ended_silent TERM
  echo "PIPE: ignored, the ring went on"
}

# A broken standard error at start-up (Qt warns of the missing runtime directory), and
# in the middle of a ring: the speaker device and standard error go away before the
# countdown runs out, so the tone's write fails and so does the line saying so.
broken_pipes() {
  local input errors errors_reader
  start_past_boxes "$(broken_output "$(wrapped_program env -u XDG_RUNTIME_DIR "$binary")")" "$(mktemp -d)"
  start_counting
  kill -TERM "$VELSORA_PID"
  await_exit
  [ "$STATUS" = 143 ] || fail "broken pipe at start: exit status $STATUS, expected 143"
  echo "broken pipe at start: counted, SIGTERM ended it"
  input=$(mktemp -d)
  mkdir "$input/by-path"
  mkfifo "$input/by-path/platform-pcspkr-event-spkr"
  errors=$(mktemp -u)
  mkfifo "$errors"
  cat "$errors" >/dev/null &
  errors_reader=$!
  start_past_boxes "$(output_into "$errors" "$(speaker_program "$input" "$signal_ready")")" "$(mktemp -d)"
  kill "$errors_reader"
  store_preset_one_second
  # The device opened once the run starts; its reader gone once the tone has sounded.
  capture=$(mktemp)
  head -c 24 "$input/by-path/platform-pcspkr-event-spkr" >"$capture" &
  READER=$!
  press_start
  wait "$READER"
  last_tone_is 300 || fail "broken pipes in a ring: the tone $(tones "$capture")"
  flashes
  kill -TERM "$VELSORA_PID"
  await_exit
  [ "$STATUS" = 143 ] || fail "broken pipes in a ring: exit status $STATUS, expected 143"
  echo "broken pipes in a ring: flashed on, SIGTERM ended it"
}

# Too few descriptors for the signals' pipe: said once, and SIGTERM still ends it.
# Where that happens depends on what Qt and GLib open first, which varies from run to
# run (GLib itself aborts at a few less), so limits about 7 are tried, each twice,
# until one starts without the pipe.
window_or_exit() { program_exited || find_window; }
few_descriptors() {
  local limit program
  if [ -n "$sanitized_faults" ]; then
    # Measured: the sanitizer's own checks need descriptors, and fail first (at 11).
    echo "skipped few descriptors: the sanitizer build runs out before the program does"
    return
  fi
  for limit in 7 7 6 6 8 8 9 9 10 10; do
    program=$(wrapped_program sh -c "ulimit -n $limit && exec \"\$0\"" "$binary")
    WORKDIR=$(mktemp -d)
    (cd "$WORKDIR" && exec "$program") >"$WORKDIR/stdout.log" 2>"$WORKDIR/stderr.log" &
    VELSORA_PID=$!
    WID=""
    wait_until "few descriptors ($limit): the window or an end" window_or_exit
    if [ -z "$WID" ]; then
      await_exit
      continue
    fi
    kill -TERM "$VELSORA_PID"
    await_exit
    [ "$STATUS" = 143 ] || fail "few descriptors ($limit): exit status $STATUS, expected 143"
    if grep -q 'SIGTERM, SIGINT and SIGHUP' "$WORKDIR/stderr.log"; then
      [ "$(grep -c 'SIGTERM, SIGINT and SIGHUP' "$WORKDIR/stderr.log")" = 1 ] ||
        fail "few descriptors ($limit): standard error is $(cat "$WORKDIR/stderr.log")"
      echo "few descriptors ($limit): $(grep 'SIGTERM, SIGINT and SIGHUP' "$WORKDIR/stderr.log")"
      return
    fi
  done
  fail "few descriptors: no limit from 6 to 10 started the program without the pipe"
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
  for signal in TERM INT HUP QUIT USR1 USR2 ALRM VTALRM PROF XCPU XFSZ IO PWR STKFLT SYS ABRT \
    TRAP SEGV BUS FPE ILL; do
    signal_while_beeping "$signal"
  done
  for signal in TSTP TTIN TTOU; do
    stop_while_beeping "$signal"
  done
  sigpipe_while_beeping
  broken_pipes
else
  echo "skipped the PC-speaker cases: no private mount namespace without the superuser"
fi
signal_under_an_error_box
closed_descriptors
few_descriptors
echo "process faults: passed"
