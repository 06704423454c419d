#!/usr/bin/env bash
# The alarm clock where the time separator is ".": a Finnish LC_TIME built with
# localedef into a private LOCPATH. The clock text in the icon name keeps the locale's
# points ("09.05.07.  "), and an alarm set on the digits a few seconds ahead rings in
# its own second (the icon name blanks in the flash), not an hour later.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1
trap stop_velsora EXIT

locales=$(mktemp -d)
if ! localedef -i fi_FI -f UTF-8 "$locales/fi_FI.UTF-8" 2>/dev/null; then
  echo "skipped: no Finnish locale source to build (the locales package)"
  exit 0
fi
export LOCPATH=$locales LC_TIME=fi_FI.UTF-8 TZ=UTC
unset LC_ALL

# The alarm is set 15 s ahead; not across midnight, where it would be reached at once.
while (($(date +%s) % 86400 > 86400 - 60)); do sleep 1; done

ALSA_CONFIG_PATH=$(alsa_config 'pcm.!default { type null }') start_past_boxes "$binary" "$(mktemp -d)"
keys alt+o c # Options > Clock
press_reset
target=$(($(date +%s) + 15))
store_alarm_at "$target"
press_start

shows_points() { [[ "$(shown)" =~ ^[0-9]{2}\.[0-9]{2}\.[0-9]{2}\.\ \ $ ]]; }
wait_until "the clock text with points" shows_points
(($(date +%s) < target)) || fail "the alarm time passed while it was set"

# The first blank icon name is the first flash of the alarm.
rang=""
while (($(date +%s) < target + 3)); do
  text=$(shown)
  now=$EPOCHREALTIME
  if [ -z "$text" ]; then
    rang=$now
    break
  fi
  [[ "$text" =~ ^[0-9]{2}\.[0-9]{2}\.[0-9]{2}\.\ \ $ ]] || fail "clock text '$text'"
  sleep 0.02
done
[ -n "$rang" ] || fail "no alarm within 3 s of $(date -u -d "@$target" +%T); last clock text '$(shown)'"
late=$(bc <<<"$rang - $target")
(($(bc <<<"$late >= 0 && $late < 1"))) || fail "the alarm rang ${late} s after $(date -u -d "@$target" +%T)"
echo "rang ${late} s into its second, $(date -u -d "@$target" +%T), with the clock text in points"

press_start
wait_until "Stop" showing_the_title
echo "locale alarm: passed"
