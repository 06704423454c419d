#!/usr/bin/env bash
# F1 during a count-up when the help file is missing, unreadable or very large: a
# message box captioned "Velsora Help" comes up instead of the help window, the count
# goes on underneath it and after OK, and nothing else changes. The messages' texts
# are those of tests/vcl (the help file reader's tests). A readable help file, first,
# shows that the same steps find the help window and no message.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1
trap stop_velsora EXIT

if [ -e /usr/local/share/velsora/VELSORA.HLP ] || [ -e /usr/share/velsora/VELSORA.HLP ]; then
  echo "skipped: an installed help file is found whatever the test does"
  exit 0
fi

# The program alone in a directory of its own, without the help file beside it.
lone_binary=$(mktemp -d)/velsora
cp "$binary" "$lone_binary"
chmod -R a+rX "$(dirname "$lone_binary")"

readable() { echo "Velsora help: Start, Lap, Reset." >VELSORA.HLP; }
missing() { :; }
unreadable() { readable && chmod 000 VELSORA.HLP; }
very_large() { truncate -s 1G VELSORA.HLP; }

help_messages() { message_boxes 'Velsora Help'; }
help_windows() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Velsora Help$' 2>/dev/null); do
    is_modal "$w" || echo "$w"
  done
}
help_window_shown() { [ -n "$(help_windows)" ]; }
a_help_message() { [ -n "$(help_messages)" ]; }

# run_case NAME WANT: F1 in a directory made by the function NAME; WANT is "message"
# or "window".
run_case() {
  local name=$1 want=$2 before box
  start_case "$name" "$lone_binary" || return 0
  start_counting
  keys F1
  if [ "$want" = window ]; then
    wait_until "$name: the help window" help_window_shown
    [ -z "$(help_messages)" ] || fail "$name: a message instead of the help"
    # Closed by Escape, as it could cover Start.
    box=$(help_windows)
    xdotool windowfocus --sync "$box" key Escape
    wait_until "$name: the help window closed" gone "$box"
  else
    wait_until "$name: a message about the help file" a_help_message
    help_window_shown && fail "$name: a help window as well"
    box=$(help_messages)
    before=$(count_ms "$(shown)")
    wait_until "$name: the count going on under the message" count_moves_past "$before"
    dismiss_box "$box"
  fi
  before=$(count_ms "$(shown)")
  wait_until "$name: the count going on" count_moves_past "$before"
  [ -z "$(error_boxes)" ] || fail "$name: an error box came up"
  press_start
  wait_until "$name: Stop" showing_the_title
  stop_velsora
  echo "$name: F1 gave the $want, the run went on"
}

run_case readable window
run_case missing message
run_case unreadable message
run_case very_large message
echo "help faults: passed"
