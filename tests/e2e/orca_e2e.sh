#!/usr/bin/env bash
# What a screen-reader user hears, from the real Orca on a private desktop session:
# flat review of the strip reads the stored preset's digits; an expiring countdown is
# announced within 3 s, once; Stop of a count-up says its time and Reset says so, while
# the ticks of the run say nothing; a framed digit counted up says its new value.
set -euo pipefail
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/orca_lib.sh"
cleanup() {
  [ -z "${VELSORA_PID:-}" ] || stop_velsora
  [ -z "${WORKDIR:-}" ] || rm -rf "$WORKDIR"
  stop_reader_session
}
trap cleanup EXIT

start_reader_session
start_orca
start_velsora "$1"
bar=$(menu_bar_height)

# Orca hears keys only through the AT-SPI registry: a silence means nothing until Tab
# has been heard.
from=$(mark)
keys Tab
expect_spoken "the focus moving to Reset" "$from" '^Reset push button'

click 136 $((bar + 20)) # s0: 0 -> 1, a preset of 00:00:01.00
click 160 $((bar / 2))  # the preset item, last on the menu bar, stores it
# Back on a button, away from the menu bar, whose line holds the stored time too.
from=$(mark)
keys Escape Tab
expect_spoken "the focus back on Start" "$from" '^Start push button'

# The strip is the line above the buttons: its text, then each digit.
from=$(mark)
keys KP_Home
expect_spoken "the strip's line" "$from" '^00:00:01\.00 0 0 0 0 0 1 0 0$'

# Space presses the focused Start: one announcement within 3 s of the press, then the
# flashing says nothing more.
from=$(mark)
keys space
expect_spoken "the countdown's end" "$from" '^notification Countdown finished' 3
sleep 1.5
[ "$(spoken "$from" | grep -c 'Countdown finished')" = 1 ] ||
  fail "the countdown's end was said more than once: $(spoken "$from" | tr '\n' '|')"

# Stop says what the digits show (either phase of the flashing); Reset (Tab to it)
# says so.
from=$(mark)
keys space
expect_spoken "the digits at Stop" "$from" '^notification (00:00:00\.00|88:88:88\.88)'
from=$(mark)
keys Tab space
expect_spoken "Reset" "$from" '^notification Reset'

# A count-up (the preset is zero again): its ticks say nothing, Stop says its time.
from=$(mark)
keys Tab
expect_spoken "the focus on Start" "$from" '^Start push button'
from=$(mark)
keys space
sleep 1.5
if spoken "$from" | grep -v '^space $' >/dev/null; then
  fail "the run's ticks were said: $(spoken "$from" | tr '\n' '|')"
fi
keys space
expect_spoken "the count-up's time at Stop" "$from" '^notification 00:00:0[1-9]\.[0-9]{2}'

# F2 frames the hundredths' units, said with the value Stop left there; Up counts it
# up, said as its new value.
from=$(mark)
keys F2
expect_spoken "the framed digit" "$from" '^hundredths units [0-9] spin button'
value=$(spoken "$from" | sed -n 's/^hundredths units \([0-9]\) spin button.*/\1/p' | head -n 1)
from=$(mark)
keys Up
expect_spoken "the digit's new value" "$from" "^$(((value + 1) % 10))\$"
echo "Orca end-to-end: passed"

