#!/usr/bin/env bash
# F1 during a count-up with help files that cannot be shown or are made to hurt: the
# help window or a message box captioned "Velsora Help" comes (in about a second on an
# idle machine, 4 s for a hostile page; the time is printed; at most 30 s, 60 s for a
# hostile page, on a loaded one), the count in the icon name keeps moving all the
# while, under the message and after OK. The help
# viewer is a process of its own: pages that would take a minute to lay out (deep
# nesting, a 1 MiB word, a huge table) end it, and a message says the help could not be
# shown. A page that reaches out of its folder (absolute, ../, file: and symlinked
# pictures, style sheets and links; /dev/zero and FIFOs) is traced: none of the planted
# files is opened, web and mail links reach the desktop's handler (a stand-in xdg-open),
# and the viewer stays up. The viewer dies with the program. Help in folders whose names
# are not UTF-8 is shown; help closed and asked for again at once comes back; on a
# loaded processor it comes late rather than never. Messages' texts: the unit tests of
# tests/desktop (help_window_test, help_process_test).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1
part=${2:-}
shipped_help=$(realpath "$(dirname "$0")/../../data/VELSORA.HLP")
loops=()
trap 'kill "${loops[@]}" 2>/dev/null || true; stop_velsora; rm -rf "$planted"' EXIT

if [ -e /usr/local/share/velsora/VELSORA.HLP ] || [ -e /usr/share/velsora/VELSORA.HLP ]; then
  echo "skipped: an installed help file is found whatever the test does"
  exit 0
fi

# The program alone in a directory of its own, without the help file beside it.
lone_binary=$(mktemp -d)/velsora
cp "$binary" "$lone_binary"
chmod -R a+rX "$(dirname "$lone_binary")"

# Files outside every help folder that no page may open.
planted=$(mktemp -d)
echo "planted secret" >"$planted/secret.html"
echo "p { background-color: red }" >"$planted/secret.css"
convert -size 8x8 xc:red "$planted/secret.png"
mkfifo "$planted/pipe"

# The stand-in for the desktop's handler of web and mail links.
handler=$(mktemp -d)
printf '#!/bin/sh\necho "$@" >>%q\n' "$handler/opened" >"$handler/xdg-open"
chmod 755 "$handler/xdg-open"
export PATH="$handler:$PATH"

page() { printf '<html><body>%s</body></html>' "$1" >VELSORA.HLP; }
repeat() { python3 -c 'import sys; print(sys.argv[1] * int(sys.argv[2]), end="")' "$1" "$2"; }

readable() { echo "Velsora help: Start, Lap, Reset." >VELSORA.HLP; }
shipped() { cp "$shipped_help" VELSORA.HLP; }
large_page() { page "<p>$(repeat 'Start, Lap and Reset. ' 100000)</p>"; }
missing() { :; }
unreadable() { readable && chmod 000 VELSORA.HLP; }
very_large() { truncate -s 1G VELSORA.HLP; }
deep_tables() { page "$(repeat '<table><tr><td>' 20000)x"; }
long_word() { page "<p>$(repeat a 1048576)</p>"; }
nested_bold() { page "$(repeat '<b>' 20000)x$(repeat '</b>' 20000)"; }
huge_table() { page "<table>$(repeat "<tr>$(repeat '<td>c</td>' 300)</tr>" 400)</table>"; }
reaching_out() {
  local up
  up="../$(basename "$planted")"
  ln -s "$planted/secret.png" link.png
  ln -s "$planted/secret.html" link.html
  ln -s /dev/zero zero.png
  mkfifo pipe.png
  cat >VELSORA.HLP <<EOF
<html><head>
<link rel="stylesheet" type="text/css" href="$planted/secret.css">
<link rel="stylesheet" type="text/css" href="$up/secret.css">
<style>@import url("file://$planted/secret.css");
h1 { background-image: url("$planted/secret.png") }</style></head><body>
<h1>Reaching out</h1>
<p><a href="http://example.invalid/velsora">web</a> <a href="mailto:someone@example.invalid">mail</a>
<a href="$planted/secret.html">absolute</a> <a href="$up/secret.html">up</a>
<a href="file://$planted/secret.html">file</a> <a href="link.html">symlinked</a></p>
<img src="/dev/zero"><img src="zero.png"><img src="pipe.png"><img src="$planted/pipe">
<img src="$planted/secret.png"><img src="$up/secret.png"><img src="file://$planted/secret.png">
<img src="link.png">
</body></html>
EOF
}

help_messages() { message_boxes 'Velsora Help'; }
help_windows() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Velsora Help$' 2>/dev/null); do
    is_modal "$w" || echo "$w"
  done
}

# descendants PID: the processes below PID, the viewer among them.
descendants() {
  local child
  for child in $(pgrep -P "$1"); do
    echo "$child"
    descendants "$child"
  done
}
resident_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }
# The program and its viewer, named "velsora-help".
velsora_processes() {
  local pid
  for pid in $VELSORA_PID $(descendants "$VELSORA_PID"); do
    case $(cat "/proc/$pid/comm" 2>/dev/null) in velsora | velsora-help) echo "$pid" ;; esac
  done
  return 0
}
viewers() {
  local pid
  for pid in $(velsora_processes); do
    tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q -- '--help-viewer' && echo "$pid"
  done
  return 0
}

# await_help WANT NAME [SECONDS]: waits, at most SECONDS from now, for the help window
# or a message ("window", "message" or "either"), checking all the while that the count
# moves on at least every 1.5 s; sets GOT and PEAK_KB, the most any of the program's
# processes held resident. The viewer runs at a lower priority and its time is the
# processor time it gets, so on a loaded machine even a small page may take more than
# the second or so it takes alone: 30 s unless told.
await_help() {
  local want=$1 name=$2 limit=${3:-30} start=$EPOCHREALTIME last moved now text pid kb
  last=$(shown)
  moved=$start
  PEAK_KB=0
  while :; do
    now=$EPOCHREALTIME
    text=$(shown)
    if [ "$text" != "$last" ]; then
      last=$text
      moved=$now
    fi
    (($(bc <<<"$now - $moved > 1.5"))) && fail "$name: the count stood still at $last during F1"
    for pid in $(velsora_processes); do
      kb=$(resident_kb "$pid")
      ((kb > PEAK_KB)) && PEAK_KB=$kb
    done
    if [ -n "$(help_messages)" ]; then GOT=message; elif [ -n "$(help_windows)" ]; then GOT=window; else GOT=""; fi
    if [ -n "$GOT" ]; then break; fi
    (($(bc <<<"$now - $start > $limit"))) && fail "$name: neither help nor a message within $limit s"
    sleep 0.05
  done
  [ "$want" = either ] || [ "$GOT" = "$want" ] || fail "$name: the $GOT, expected the $want"
  echo "$name: the $GOT after $(bc <<<"scale=1; ($EPOCHREALTIME - $start) / 1") s, at most $((PEAK_KB / 1024)) MiB resident"
}

# count_goes_on NAME WHERE: the count moves on.
count_goes_on() {
  local before
  before=$(count_ms "$(shown)")
  wait_until "$1: the count going on $2" count_moves_past "$before"
}

close_help() {
  local box
  if [ "$GOT" = window ]; then
    box=$(help_windows)
    xdotool windowfocus --sync "$box" key Escape
    wait_until "$1: the help window closed" gone "$box"
  else
    box=$(help_messages)
    count_goes_on "$1" "under the message"
    dismiss_box "$box"
  fi
}

# run_case NAME WANT: F1 in a directory made by the function NAME; WANT is "message",
# "window" or "either". A page that may take the viewer's whole time is given up after
# 4 s of the processor it had, which a loaded machine gives it in far more.
run_case() {
  local name=$1 want=$2 limit=30
  start_case "$name" "$lone_binary" || return 0
  start_counting
  keys F1
  [ "$want" != either ] || limit=60
  await_help "$want" "$name" "$limit"
  ((PEAK_KB < 1048576)) || fail "$name: $((PEAK_KB / 1024)) MiB resident"
  close_help "$name"
  count_goes_on "$name" "after the help"
  [ -z "$(error_boxes)" ] || fail "$name: an error box came up"
  press_start
  wait_until "$name: Stop" showing_the_title
  stop_velsora
}

two_links_opened() { [ -f "$handler/opened" ] && [ "$(wc -l <"$handler/opened")" = 2 ]; }

# The viewer: limited, asked again by a second F1, and gone with the program.
viewer_lives_with_the_program() {
  local viewer
  start_case readable "$lone_binary"
  start_counting
  keys F1
  await_help window viewer
  viewer=$(viewers)
  [ "$(wc -w <<<"$viewer")" = 1 ] || fail "viewer: processes '$viewer'"
  grep -q '^Max cpu time *60 ' "/proc/$viewer/limits" || fail "viewer: no CPU time limit"
  keys F1
  sleep 0.5
  [ "$(viewers)" = "$viewer" ] || fail "viewer: another process for the second F1: $(viewers)"
  kill -KILL "$VELSORA_PID"
  wait "$VELSORA_PID" 2>/dev/null || true
  wait_until "viewer: gone with the program" eval "! kill -0 $viewer 2>/dev/null"
  echo "viewer: one process, limited, asked again, gone with the program"
}

# Traced: nothing planted is opened, whatever the page and its links ask for.
reaching_out_traced() {
  local trace program viewer
  trace=$(mktemp)
  program=$(wrapped_program strace -f -qq --seccomp-bpf -e trace=open,openat,openat2 -o "$trace" "$lone_binary")
  start_case reaching_out "$program"
  start_counting
  keys F1
  await_help window reaching_out
  viewer=$(help_windows)
  # Every link in turn, by the keyboard: Tab to it, Return to follow it.
  xdotool windowfocus --sync "$viewer"
  for _ in 1 2 3 4 5 6; do
    xdotool key Tab Return
    sleep 0.1
  done
  wait_until "reaching_out: two links handed to the desktop" two_links_opened
  grep -qx 'http://example.invalid/velsora' "$handler/opened" || fail "reaching_out: the web link: $(cat "$handler/opened")"
  grep -qx 'mailto:someone@example.invalid' "$handler/opened" || fail "reaching_out: the mail link: $(cat "$handler/opened")"
  [ "$(help_windows)" = "$viewer" ] || fail "reaching_out: the help window went"
  count_goes_on reaching_out "after the links"
  # The program itself is below strace; it ends as by File > Exit, and the viewer with it.
  kill -TERM "$(velsora_processes | head -n 1)"
  wait "$VELSORA_PID" 2>/dev/null || true
  if grep -F "$planted" "$trace" | grep -v -e '^[0-9]* *execve' | grep -q .; then
    fail "reaching_out: planted files opened: $(grep -F "$planted" "$trace" | head -n 5)"
  fi
  grep -q 'openat(.*VELSORA.HLP' "$trace" || fail "reaching_out: the trace saw no help file opened"
  echo "reaching_out: nothing planted opened, web and mail links to the desktop, help window kept"
}

# Folders whose names are not UTF-8: the current directory, the program's own folder
# and its prefix, each holding the help file: the help window comes each time.
non_utf8_folders() {
  local where root program dir
  for where in current beside prefix; do
    root=$(mktemp -d)/$'bad\xff\xfename'
    program=$lone_binary
    dir=$(mktemp -d)
    case $where in
    current) dir=$root && mkdir "$dir" && readable_in "$dir" ;;
    beside) mkdir "$root" && cp "$lone_binary" "$root/" && program=$root/velsora && readable_in "$root" ;;
    prefix)
      mkdir -p "$root/bin" "$root/share/velsora"
      cp "$lone_binary" "$root/bin/" && program=$root/bin/velsora && readable_in "$root/share/velsora"
      ;;
    esac
    start_past_boxes "$program" "$dir"
    start_counting
    keys F1
    await_help window "not UTF-8, $where"
    close_help "not UTF-8, $where"
    stop_velsora
  done
}
readable_in() { (cd "$1" && readable); }

# reopened_soon CASE PAUSE TIMES: the help closed by Escape and F1 PAUSE seconds later,
# while the old viewer is still ending: the help comes back each time, no message. (A
# large page on a loaded machine may take more than 5 s: what counts is that it comes.)
reopened_soon() {
  local name=$1 pause=$2 times=$3 attempt window
  start_case "$name" "$lone_binary"
  start_counting
  keys F1
  await_help window "$name" 60
  for attempt in $(seq 1 "$times"); do
    window=$(help_windows)
    xdotool windowfocus --sync "$window" key Escape sleep "$pause" windowfocus --sync "$WID" key F1
    wait_until "$name $attempt: the old help window closed" gone "$window"
    await_help window "$name, again $attempt" 60
  done
  close_help "$name"
  [ -z "$(help_messages)" ] || fail "$name: a message came up"
  stop_velsora
}

all_shown() { [ -n "$(help_messages)" ] || [ -n "$(help_windows)" ]; }

# The shipped help, F1 with the program's processor shared with 16 busy loops and
# the viewer at a lower priority: the help comes, slowly, and no message.
help_under_load() {
  local cpu start
  start_case shipped "$lone_binary"
  start_counting
  cpu=$(($(nproc) - 1))
  taskset -a -pc "$cpu" "$VELSORA_PID" >/dev/null
  for _ in $(seq 1 16); do
    taskset -c "$cpu" sh -c 'while :; do :; done' &
    loops+=($!)
  done
  start=$EPOCHREALTIME
  keys F1
  for _ in $(seq 1 600); do
    all_shown && break
    sleep 0.1
  done
  kill "${loops[@]}"
  loops=()
  [ -z "$(help_messages)" ] || fail "under load: a message instead of the help"
  [ -n "$(help_windows)" ] || fail "under load: no help within 60 s"
  echo "under load: the help window after $(bc <<<"scale=1; ($EPOCHREALTIME - $start) / 1") s"
  GOT=window
  close_help "under load"
  stop_velsora
}

# The loaded case runs alone (faults_help_load, serial), so that its busy loops slow no
# other test.
if [ "$part" = under-load ]; then
  help_under_load
  echo "help under load: passed"
  exit 0
fi
run_case readable window
run_case missing message
run_case unreadable message
run_case very_large message
run_case deep_tables either
run_case long_word either
run_case nested_bold either
run_case huge_table either
viewer_lives_with_the_program
non_utf8_folders
reopened_soon readable 0 8
reopened_soon large_page 0.3 6
reaching_out_traced
echo "help faults: passed"
