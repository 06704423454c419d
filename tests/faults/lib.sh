# Helpers for the fault tests and the reliability scripts, on top of tests/e2e/lib.sh:
# error boxes, the buttons, runs read back through the icon name, wrapped programs,
# a stand-in PC speaker, unprivileged runs and private ALSA configurations.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# wrapped_program COMMAND...: a new executable file that runs COMMAND with its own
# arguments appended, for start_velsora, which starts a program without arguments.
wrapped_program() {
  local wrapper
  wrapper=$(mktemp)
  printf '#!/bin/sh\nexec' >"$wrapper"
  printf ' %q' "$@" >>"$wrapper"
  printf ' "$@"\n' >>"$wrapper"
  chmod 755 "$wrapper"
  echo "$wrapper"
}

# speaker_program DIR BINARY: a program that runs BINARY in a private mount namespace
# where DIR is /dev/input (where there is no /dev/input, a /dev of links to the real
# devices is made for it), with the three signals at their default action, as a shell
# without job control would not leave them.
speaker_program() {
  local wrapper
  wrapper=$(mktemp)
  cat >"$wrapper" <<EOF
#!/bin/sh
set -e
if [ -d /dev/input ]; then
  mount --bind $(printf %q "$1") /dev/input
else
  real=\$(mktemp -d)
  mount --rbind /dev "\$real"
  mount -t tmpfs tmpfs /dev
  for entry in "\$real"/*; do ln -s "\$entry" "/dev/\${entry##*/}"; done
  mkdir /dev/input
  mount --bind $(printf %q "$1") /dev/input
fi
exec env --default-signal=TERM,INT,HUP $(printf %q "$2")
EOF
  chmod 755 "$wrapper"
  wrapped_program unshare -m --propagation private "$wrapper"
}

# unprivileged_prefix: prints the command that runs a program as a user whom file
# permissions bind (nothing when that is us already); fails when there is none.
unprivileged_prefix() {
  [ "$(id -u)" != 0 ] && return 0
  if setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
    echo setpriv --reuid=nobody --regid=nogroup --clear-groups
  elif runuser -u nobody -- true 2>/dev/null; then
    echo runuser -u nobody --
  else
    return 1
  fi
}

# alsa_config TEXT: a private ALSA configuration holding only TEXT; prints its path for
# ALSA_CONFIG_PATH.
alsa_config() {
  local file
  file=$(mktemp --suffix=.conf)
  echo "$1" >"$file"
  echo "$file"
}

# pc_speaker_takes_the_tone: the program sends its tone to a writable PC-speaker input
# device when there is one, and never reaches ALSA.
pc_speaker_takes_the_tone() {
  local name event
  for name in /sys/class/input/event*/device/name; do
    event=$(basename "$(dirname "$(dirname "$name")")")
    if grep -qs 'PC Speaker' "$name" && [ -w "/dev/input/$event" ]; then return 0; fi
  done
  return 1
}

# The tones of the input events in a file, one a line (struct input_event on 64 bits:
# two 8-byte times, type, code, value).
tones() {
  python3 - "$1" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
for at in range(0, len(data) - len(data) % 24, 24):
    _, _, kind, code, value = struct.unpack_from("<qqHHi", data, at)
    if (kind, code) == (0x12, 2):  # EV_SND, SND_TONE
        print(value)
EOF
}

# stand_in_speaker BINARY: a FIFO in place of the PC speaker, read into the file CAPTURE
# by the process SPEAKER_READER, which ends when the program closes it; sets
# SPEAKER_PROGRAM to BINARY run with it. Returns 1 where no private mount namespace can
# be made (without the superuser).
stand_in_speaker() {
  if [ "$(id -u)" != 0 ] || ! unshare -m true 2>/dev/null; then return 1; fi
  local input
  input=$(mktemp -d)
  mkdir "$input/by-path"
  mkfifo "$input/by-path/platform-pcspkr-event-spkr"
  CAPTURE=$(mktemp)
  cat "$input/by-path/platform-pcspkr-event-spkr" >"$CAPTURE" &
  # shellcheck disable=SC2034 # read by the scripts that source this
  SPEAKER_READER=$!
  # shellcheck disable=SC2034 # likewise
  SPEAKER_PROGRAM=$(speaker_program "$input" "$1")
}

# gone WINDOW: the window is unmapped or destroyed.
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# Message boxes are modal dialogs; the help window, say, is a dialog that is not modal.
is_dialog() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; }
is_modal() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MODAL; }

# message_boxes CAPTION: the visible message boxes of that caption.
message_boxes() {
  local w
  for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    if is_dialog "$w" && is_modal "$w"; then echo "$w"; fi
  done
}

# error_boxes: the error boxes of the program, captioned with its title.
error_boxes() { message_boxes 'Velsora 1\.0'; }

# dismiss_box BOX: OK by the keyboard, then waits for the box to go.
dismiss_box() {
  xdotool windowfocus --sync "$1"
  xdotool key Return
  wait_until "error box closed by OK" gone "$1"
}

# start_past_boxes BINARY DIR: starts the program in DIR and answers the error boxes
# that start-up shows before the main window; sets BOXES to their number and WID to
# the main window, MENU_BAR to the height of the menu bar.
start_past_boxes() {
  start_velsora "$1" "$2"
  BOXES=0
  while is_dialog "$WID"; do
    BOXES=$((BOXES + 1))
    dismiss_box "$WID"
    WID=$(xdotool search --sync --onlyvisible --name '^Velsora 1\.0$' | head -n 1)
  done
  local h
  read -r _ _ _ h < <(window_geometry)
  MENU_BAR=$((h - 76)) # the client area is 76 high
}

# client_click X Y: a click at X, Y of the client area (below the menu bar).
client_click() { click "$1" $((MENU_BAR + $2)); }
press_start() { click_start "$MENU_BAR"; }
press_reset() { client_click 162 60; } # btReset: 135, 48, 55 x 24

# The icon name as a bare text.
shown() { icon_name | sed 's/^"\(.*\)"$/\1/'; }
showing_a_count() { [[ "$(shown)" =~ ^[0-9]{2,3}:[0-9]{2}:[0-9]{2}\.[0-9]{2}$ ]]; }
showing_the_title() { [ "$(shown)" = "Velsora 1.0" ]; }
# count_ms TEXT: the milliseconds of a count text hh:mm:ss.cc.
count_ms() {
  local h m s c
  IFS=':.' read -r h m s c <<<"$1"
  echo $(((10#$h * 3600 + 10#$m * 60 + 10#$s) * 1000 + 10#$c * 10))
}

# count_moves_past MS: the run shows a count above MS milliseconds.
count_moves_past() { showing_a_count && [ "$(count_ms "$(shown)")" -gt "$1" ]; }

# start_counting: Start with no preset, then waits for the count to move on.
start_counting() {
  press_start
  wait_until "a count in the icon name" showing_a_count
  wait_until "the count moving on" count_moves_past "$(count_ms "$(shown)")"
}

# store_preset_one_second: the digits set to 00:00:01.00 and stored as the preset.
store_preset_one_second() {
  press_reset
  client_click 136 20 # s0: 126, 0, 20 x 43
  click 170 $((MENU_BAR / 2)) # the preset item, last on the menu bar
}

# store_alarm_at SECONDS: the digits set to that second since the epoch (as UTC hours,
# minutes and seconds) and stored as the preset.
store_alarm_at() {
  local digits x i steps
  digits=$(date -u -d "@$1" +%H%M%S)
  x=(16 36 66 86 116 136) # h1 h0 m1 m0 s1 s0: each a left click a step up from 0
  for i in 0 1 2 3 4 5; do
    steps=${digits:i:1}
    if ((steps > 0)); then
      xdotool mousemove --window "$WID" "${x[i]}" $((MENU_BAR + 20)) click --repeat "$steps" --delay 30 1
    fi
  done
  click 170 $((MENU_BAR / 2)) # the preset item stores the alarm time
}

# store_preset_seconds N: the digits set to N seconds (1..9) and stored as the preset.
store_preset_seconds() {
  press_reset
  xdotool mousemove --window "$WID" 136 $((MENU_BAR + 20)) click --repeat "$1" --delay 30 1
  click 170 $((MENU_BAR / 2))
}

# flashes: the icon name shows both texts of an expired countdown within a second.
shows_eights() { [ "$(shown)" = "88:88:88:88" ]; }
shows_zeros() { [ "$(shown)" = "00:00:00.00" ]; }
showing_a_flash() { shows_eights || shows_zeros; }
flashes() {
  wait_until "88:88:88:88 of the flash" shows_eights
  wait_until "00:00:00.00 of the flash" shows_zeros
  wait_until "88:88:88:88 again" shows_eights
}

# start_case NAME BINARY: builds the case with the function NAME in a fresh directory
# and starts BINARY there past its start-up boxes; the "unreadable" case runs as an
# unprivileged user, since permissions do not bind root. Returns 1, saying why, when
# that case cannot be set up.
start_case() {
  local name=$1 program=$2 dir prefix
  dir=$(mktemp -d)
  chmod 755 "$dir"
  (cd "$dir" && "$name")
  if [ "$name" = unreadable ]; then
    if ! prefix=$(unprivileged_prefix); then
      echo "skipped $name: running as root and no unprivileged user to run as"
      return 1
    fi
    if [ -n "$prefix" ]; then
      local words
      read -r -a words <<<"$prefix"
      program=$(wrapped_program "${words[@]}" "$program")
    fi
  fi
  start_past_boxes "$program" "$dir"
}
