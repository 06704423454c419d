#!/usr/bin/env bash
# The alarm tone when the sound server starts after the program, as at a login where
# the program starts first: the real program with a runtime directory of its own and
# the system's ALSA configuration, whose pulse default holds only where a server
# answers. The first countdown finds no server and says so in one line; then a private
# PulseAudio with a null sink starts in that directory, and the next countdown's tone
# reaches the sink (recorded from its monitor), with nothing more on standard error.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1

if pc_speaker_takes_the_tone; then
  echo "skipped: a writable PC speaker takes the tone here, ALSA is never reached"
  exit 0
fi

dir=$(mktemp -d)
daemon=""
recorder=""
finish() {
  stop_velsora
  for pid in $recorder $daemon; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap finish EXIT

mkdir -p "$dir/runtime/pulse" "$dir/home"
chmod 700 "$dir/runtime"
echo "autospawn = no" >"$dir/client.conf"
export XDG_RUNTIME_DIR=$dir/runtime HOME=$dir/home PULSE_CLIENTCONFIG=$dir/client.conf
unset PULSE_SERVER ALSA_CONFIG_PATH

tone_lines() { grep -c '^velsora: the alarm tone is silent' "$WORKDIR/stderr.log" || true; }
some_tone_line() { [ "$(tone_lines)" -ge 1 ]; }

# first_beep FILE: follows a recording of S16_LE samples at 48 kHz as it grows until a
# run of the tone (the square wave is +-8192) lasts 150 ms; prints how far into the
# recording it came. Fails when none has come within 30 s.
first_beep() {
  python3 - "$1" <<'PY'
import array, sys, time
run = seen = 0
deadline = time.monotonic() + 30
with open(sys.argv[1], "rb") as recording:
    while time.monotonic() < deadline:
        data = recording.read(960)
        if len(data) < 960:
            recording.seek(-len(data), 1)  # parec may be mid-sample: read it again whole
            time.sleep(0.05)
            continue
        for sample in array.array("h", data):
            seen += 1
            run = run + 1 if abs(sample) >= 4096 else 0
            if run >= 150 * 48:
                print(f"a whole beep {seen / 48000:.2f} s into the recording")
                sys.exit(0)
sys.exit(1)
PY
}

start_past_boxes "$binary" "$(mktemp -d)"
store_preset_one_second
press_start
wait_until "no server: the countdown run out" showing_a_flash
wait_until "no server: a line on standard error" some_tone_line
press_start
wait_until "no server: Stop" showing_the_title
echo "no server: $(grep '^velsora:' "$WORKDIR/stderr.log")"

cat >"$dir/daemon.pa" <<PA
load-module module-null-sink sink_name=velsora_sink rate=48000 channels=1
load-module module-native-protocol-unix socket=$dir/runtime/pulse/native auth-anonymous=1
set-default-sink velsora_sink
PA
PULSE_RUNTIME_PATH=$dir/runtime/pulse PULSE_STATE_PATH=$dir/home \
  pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit=yes --use-pid-file=no \
  --disable-shm=yes -F "$dir/daemon.pa" 2>"$dir/daemon.log" &
daemon=$!
wait_until "the private PulseAudio" test -S "$dir/runtime/pulse/native"
PULSE_SERVER=unix:$dir/runtime/pulse/native parec --latency-msec=20 -d velsora_sink.monitor \
  --raw --format=s16le --rate=48000 --channels=1 >"$dir/monitor.raw" 2>"$dir/parec.log" &
recorder=$!

press_start
wait_until "server started: the countdown run out" showing_a_flash
first_beep "$dir/monitor.raw" >"$dir/beep.log" ||
  fail "server started: no whole beep reached the sink; $(grep '^velsora:' "$WORKDIR/stderr.log")"
press_start
wait_until "server started: Stop" showing_the_title
[ "$(tone_lines)" = 1 ] || fail "server started: $(grep '^velsora:' "$WORKDIR/stderr.log")"
echo "server started: $(cat "$dir/beep.log")"
echo "late sound server: passed"
