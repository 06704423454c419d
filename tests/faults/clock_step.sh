#!/usr/bin/env bash
# The alarm clock when the wall clock steps: libfaketime moves only the program's
# CLOCK_REALTIME, through an offset it reads from a file at every call. The clock starts
# at 23:29:00 UTC with the alarm at 23:30:00; a step of +40 min carries it over the
# alarm and midnight to 00:09, and the alarm rings at once (the icon name blanks in the
# flash), as a step over the alarm within the day does.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1
trap stop_velsora EXIT

faketime_library=$(find /usr/lib /usr/lib64 -name libfaketime.so.1 2>/dev/null | head -n 1)
if [ -z "$faketime_library" ]; then
  echo "skipped: no libfaketime (the libfaketime package)"
  exit 0
fi
export TZ=UTC
offset_file=$(mktemp)
# offset_to TIME: the offset in seconds that puts the program's clock at TIME today.
offset_to() { echo $(($(date -d "today $1" +%s) - $(date +%s))); }
start_offset=$(offset_to 23:29:00)
echo "+$start_offset" >"$offset_file"
# The sanitizer build's runtime must come first unless told that a preload is fine.
program=$(wrapped_program env LD_PRELOAD="$faketime_library" FAKETIME_TIMESTAMP_FILE="$offset_file" \
  FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" "$binary")

ALSA_CONFIG_PATH=$(alsa_config 'pcm.!default { type null }') start_past_boxes "$program" "$(mktemp -d)"
keys alt+o c # Options > Clock
press_reset
x=(16 36 66 86) # h1 h0 m1 m0: each a left click a step up from 0, to 23:30
steps=(2 3 3 0)
for i in 0 1 2; do
  xdotool mousemove --window "$WID" "${x[i]}" $((MENU_BAR + 20)) click --repeat "${steps[i]}" --delay 30 1
done
click 170 $((MENU_BAR / 2)) # the preset item stores the alarm time
press_start

before_the_alarm() { [[ "$(shown)" =~ ^23:29:[0-9]{2}:\ \ $ ]]; }
wait_until "the clock at 23:29" before_the_alarm

echo "+$((start_offset + 40 * 60))" >"$offset_file"
after_midnight() { [[ "$(shown)" =~ ^00:(09|10):[0-9]{2}:\ \ $ ]]; }
wait_until "the clock past midnight" after_midnight
# The first blank icon name is the first flash of the alarm.
end=$(($(date +%s) + 3))
while [ -n "$(shown)" ]; do
  (($(date +%s) < end)) || fail "no alarm within 3 s of the step; the clock shows '$(shown)'"
  sleep 0.05
done
echo "the step over the alarm and midnight rang at once"

press_start
wait_until "Stop" showing_the_title
echo "clock step: passed"
