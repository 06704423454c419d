#!/usr/bin/env bash
# A count-up by real X input: Start, the icon name counting up, Stop after a little
# more than a second, and the digits left showing 00:00:01 on the screen.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
trap stop_velsora EXIT

start_velsora "$1"
bar=$(menu_bar_height)
# digit X: a fingerprint of the 20 x 43 digit picture at client x X.
digit() { import -window "$WID" -crop "20x43+$1+$bar" -depth 8 rgb:- | md5sum; }
icon_name_is() { [ "$(icon_name)" = "\"$1\"" ]; }

zero=$(digit 126)
click 136 $((bar + 20)) # s0 steps to 1, only to learn what a 1 looks like
s0_changed() { [ "$(digit 126)" != "$zero" ]; }
wait_until "s0 showing 1" s0_changed
one=$(digit 126)
click 136 $((bar + 20)) 3 # and back to 0 with the right button: no preset is stored
s0_zero() { [ "$(digit 126)" = "$zero" ]; }
wait_until "s0 back to 0" s0_zero

click_start "$bar"
# "00:00:SS.CC" in hundredths, or nothing when the name is not a count below a minute.
hundredths() { sed -n 's/^"00:00:\([0-5][0-9]\)\.\([0-9][0-9]\)"$/\1\2/p' <<<"$1" | sed 's/^0*//;s/^$/0/'; }
last=-1
deadline=$((SECONDS + 10))
while :; do
  value=$(hundredths "$(icon_name)")
  [ -n "$value" ] || fail "icon name $(icon_name) is no count"
  ((value >= last)) || fail "count fell from $last to $value"
  last=$value
  ((value < 100)) || break
  [ $SECONDS -lt $deadline ] || fail "no second counted within 10 s"
done
((last < 150)) || fail "polled too late: $last"
click_start "$bar"
wait_until "title back after Stop" icon_name_is "Velsora 1.0"

[ "$(digit 126)" = "$one" ] || fail "s0 does not show 1 after Stop"
for x in 6 26 56 76 106; do
  [ "$(digit $x)" = "$zero" ] || fail "the digit at x $x does not show 0 after Stop"
done
echo "count-up end-to-end: passed"
