#!/usr/bin/env bash
# The real window on a 640 x 480 screen: its place and size, caption and icon name,
# the About view opened and closed with OK, and File > Exit, all by real X input.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
trap stop_velsora EXIT

start_velsora "$1"

read -r x y w h < <(window_geometry)
[ "$x $y" = "220 179" ] || fail "window at $x,$y, expected 220,179"
[ "$w" = 192 ] || fail "client width $w, expected 192"
[ "$(x_property WM_NAME)" = '"Velsora 1.0"' ] || fail "WM_NAME is $(x_property WM_NAME)"
[ "$(icon_name)" = '"Velsora 1.0"' ] || fail "icon name is $(icon_name)"

bar=$(menu_bar_height)
[ $((h - bar)) = 76 ] || fail "client height $((h - bar)), expected 76"

# Start's face is the button colour, not the About view's black.
start_face() { pixel 10 $((bar + 52)); }
about_shown() { [ "$(start_face)" = "0,0,0" ]; }
about_hidden() { ! about_shown; }
about_hidden || fail "About view shown at start"

keys alt+h Down Return
wait_until "About view shown" about_shown
[ "$(pixel 150 $((bar + 10)))" = "0,0,0" ] || fail "About view does not cover the digits"

click $((155 + 16)) $((bar + 47 + 12))
wait_until "About view hidden by OK" about_hidden

keys alt+f x
wait_until "program ended by File > Exit" program_exited
wait "$VELSORA_PID" || fail "exit code $?"
echo "window end-to-end: passed"
