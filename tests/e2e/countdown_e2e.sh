#!/usr/bin/env bash
# A one-second countdown by real X input: the preset set on the seconds units digit and
# stored through the menu bar, Start, the icon name counting down and then flashing
# between "00:00:00.00" and "88:88:88:88", and Stop giving the title back.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
trap stop_velsora EXIT

start_velsora "$1"
bar=$(menu_bar_height)

click 136 $((bar + 20)) # s0: 0 -> 1, a preset of 00:00:01.00
click 160 $((bar / 2))  # the preset item, last on the menu bar, stores it
click_start "$bar"

# "00:00:0S.CC" in hundredths, or nothing when the name is not a count.
hundredths() { sed -n 's/^"00:00:0\([01]\)\.\([0-9][0-9]\)"$/\1\2/p' <<<"$1" | sed 's/^0*//;s/^$/0/'; }

samples=()
deadline=$((SECONDS + 10))
while :; do
  name=$(icon_name)
  [ "$name" = '"88:88:88:88"' ] && break
  value=$(hundredths "$name")
  [ -n "$value" ] && samples+=("$value")
  [ $SECONDS -lt $deadline ] || fail "no flashing within 10 s; last icon name $name"
done

between=0
for ((i = 0; i < ${#samples[@]}; ++i)); do
  ((samples[i] > 0 && samples[i] < 100)) && between=1
  ((i == 0 || samples[i] <= samples[i - 1])) || fail "count rose: ${samples[*]}"
done
[ $between = 1 ] || fail "no time left seen between 1 s and 0: ${samples[*]}"

icon_name_is() { [ "$(icon_name)" = "\"$1\"" ]; }
wait_until "flash to zeros" icon_name_is 00:00:00.00
wait_until "flash back to eights" icon_name_is 88:88:88:88

click_start "$bar"
wait_until "title back after Stop" icon_name_is "Velsora 1.0"
echo "countdown end-to-end: passed"
