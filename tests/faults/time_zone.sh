#!/usr/bin/env bash
# The alarm clock when the system's time zone changes while it runs: in a private mount
# namespace, /etc/localtime starts as UTC and is then replaced by Asia/Tokyo (a bind
# mount over it, as a new zone file or link appears to a reader). Within 3 s the clock
# text in the icon name shows Tokyo's time. A zone that TZ names stays the program's:
# a run started with TZ=America/New_York keeps New York's time through the same change.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1

if [ -z "${VELSORA_PRIVATE_MOUNTS:-}" ]; then
  if ! unshare -m --propagation private true 2>/dev/null; then
    echo "skipped: no private mount namespace (unshare -m needs the superuser)"
    exit 0
  fi
  VELSORA_PRIVATE_MOUNTS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
trap stop_velsora EXIT

zoneinfo=/usr/share/zoneinfo
for zone in Etc/UTC Asia/Tokyo America/New_York; do
  [ -f "$zoneinfo/$zone" ] || fail "no zone file $zoneinfo/$zone (the tzdata package)"
done
# Copies, so that each mount brings a file of its own, as a replaced zone file is.
zones=$(mktemp -d)
cp "$zoneinfo/Etc/UTC" "$zones/utc"
cp "$zoneinfo/Asia/Tokyo" "$zones/tokyo"
mount --bind "$zones/utc" /etc/localtime
[ "$(date +%Z)" = UTC ] || fail "the zone did not start as UTC"

# shows_zone_time ZONE: the clock text is the time of day in ZONE, to within 2 s.
shows_zone_time() {
  local text h m s want shown_s diff
  text=$(shown)
  [[ "$text" =~ ^([0-9]{2}):([0-9]{2}):([0-9]{2}):\ \ $ ]] || return 1
  h=${BASH_REMATCH[1]} m=${BASH_REMATCH[2]} s=${BASH_REMATCH[3]}
  shown_s=$((10#$h * 3600 + 10#$m * 60 + 10#$s))
  IFS=: read -r h m s < <(TZ=$1 date +%H:%M:%S)
  want=$((10#$h * 3600 + 10#$m * 60 + 10#$s))
  diff=$(((shown_s - want + 86400) % 86400))
  ((diff <= 2 || diff >= 86400 - 2))
}

# run_clock: the program started in clock mode, with no alarm.
run_clock() {
  ALSA_CONFIG_PATH=$(alsa_config 'pcm.!default { type null }') start_past_boxes "$binary" "$(mktemp -d)"
  keys alt+o c # Options > Clock
  press_start
}

# within_seconds LIMIT DESCRIPTION COMMAND...: COMMAND holds within LIMIT seconds.
within_seconds() {
  local limit=$1 what=$2 start
  shift 2
  start=$EPOCHREALTIME
  wait_until "$what" "$@"
  local took
  took=$(bc <<<"$EPOCHREALTIME - $start")
  (($(bc <<<"$took <= $limit"))) || fail "$what only after ${took} s"
  echo "$what after ${took} s"
}

unset TZ
run_clock
wait_until "the clock in UTC" shows_zone_time UTC
mount --bind "$zones/tokyo" /etc/localtime
[ "$(date +%Z)" = JST ] || fail "the zone did not change to Tokyo's"
within_seconds 3 "the clock in Tokyo's time" shows_zone_time Asia/Tokyo
press_start
wait_until "Stop" showing_the_title
stop_velsora

umount /etc/localtime # back to UTC
export TZ=America/New_York
run_clock
wait_until "the clock in New York's time" shows_zone_time America/New_York
mount --bind "$zones/tokyo" /etc/localtime
# Three more seconds of clock text, every one still New York's.
end=$(($(date +%s) + 3))
while (($(date +%s) < end)); do
  shows_zone_time America/New_York || fail "TZ=$TZ and the clock shows '$(shown)'"
  sleep 0.2
done
echo "time zone: passed"
