#!/usr/bin/env bash
# The keyboard alone, by real X key presses: Enter on Start starts and stops a run,
# the About view opened from the Help menu is left with Enter or Space on OK without a
# run starting, a preset of 12:34:56.78 typed on the digits with F2, the arrows, + and
# -, stored through the menu item, and L holding the digits during the run.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
trap stop_velsora EXIT

start_velsora "$1"
bar=$(menu_bar_height)
icon_name_is() { [ "$(icon_name)" = "\"$1\"" ]; }
running() { ! icon_name_is "Velsora 1.0"; }
stopped() { icon_name_is "Velsora 1.0"; }

keys Return
wait_until "a run started by Enter" running
keys KP_Enter
wait_until "the run stopped by the keypad's Enter" stopped

start_face() { pixel 10 $((bar + 52)); }
about_shown() { [ "$(start_face)" = "0,0,0" ]; }
about_hidden() { ! about_shown; }
for leave in Return space; do
  keys alt+h Down Return
  wait_until "About view shown" about_shown
  keys "$leave"
  wait_until "About view left with $leave" about_hidden
  sleep 0.5
  stopped || fail "$leave on OK started a run: icon name $(icon_name)"
done

# From the hundredths' units leftwards: 8, 7 (down from 0), ..., 1.
keys F2 Down Down Left minus minus minus Left Down Down Down Down Left \
  Up Up Up Up Up Left Up Up Up Up Left plus plus plus Left Up Up Left Up Return
keys alt Right Right Right Return # the preset item, last on the bar, stores the digits
keys Return            # Start, still focused
counting_down() { [[ "$(icon_name)" =~ ^\"12:34:5[0-6]\.[0-9][0-9]\"$ ]]; }
wait_until "a countdown from 12:34:56.78" counting_down

keys l
held=$(icon_name)
sleep 0.6
[ "$(icon_name)" = "$held" ] || fail "L did not hold the digits: $held, then $(icon_name)"
keys l
moved_on() { [ "$(icon_name)" != "$held" ]; }
wait_until "the digits going on after L" moved_on
keys Return
wait_until "the run stopped" stopped
echo "keyboard end-to-end: passed"
