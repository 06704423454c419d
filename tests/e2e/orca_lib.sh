# Helpers for end-to-end tests with the real screen reader: a private desktop session on
# the test's Xvfb display (a PulseAudio daemon with a null sink, so that the speech
# server can open a device and never stalls; a D-Bus session bus; the AT-SPI bus and
# registry; openbox), Orca 43 on it, and what Orca speaks, read from the SPEECH OUTPUT
# lines of its debug log. Everything lives in one private directory and ends with
# stop_reader_session. Source it after lib.sh from a script run with `set -euo pipefail`.

SESSION_PIDS=()

# start_reader_session: sets SESSION (the private directory) and the environment the
# program and Orca share; returns once each daemon answers.
start_reader_session() {
  SESSION=$(mktemp -d)
  mkdir -p "$SESSION/home" "$SESSION/run"
  chmod 700 "$SESSION/run"
  export HOME=$SESSION/home XDG_RUNTIME_DIR=$SESSION/run XDG_CONFIG_HOME=$SESSION/home/.config
  export XDG_DATA_HOME=$SESSION/home/.local/share XDG_CACHE_HOME=$SESSION/home/.cache
  unset SPEECHD_ADDRESS AT_SPI_BUS_ADDRESS

  export PULSE_SERVER=unix:$SESSION/run/pulse-native
  pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit=yes --use-pid-file=no \
    --load="module-native-protocol-unix socket=$SESSION/run/pulse-native auth-anonymous=1" \
    --load="module-null-sink sink_name=reader" >"$SESSION/pulse.log" 2>&1 &
  SESSION_PIDS+=($!)
  wait_until "PulseAudio" pulse_up

  dbus-daemon --session --nofork --nopidfile --address="unix:path=$SESSION/run/bus" \
    >"$SESSION/dbus.log" 2>&1 &
  SESSION_PIDS+=($!)
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$SESSION/run/bus
  wait_until "the session bus" test -S "$SESSION/run/bus"
  gsettings set org.gnome.desktop.interface toolkit-accessibility true
  gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true

  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$SESSION/atspi.log" 2>&1 &
  SESSION_PIDS+=($!)
  wait_until "the AT-SPI bus" atspi_bus_up

  openbox --sm-disable >"$SESSION/openbox.log" 2>&1 &
  SESSION_PIDS+=($!)
  wait_until "openbox managing the screen" wm_running
}

pulse_up() { pactl info >/dev/null 2>&1; }
atspi_bus_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_orca: the real Orca on the session, its log in $ORCA_LOG; returns once it has
# said that it is on.
start_orca() {
  ORCA_LOG=$SESSION/orca.log
  : >"$ORCA_LOG"
  # Debian's pyatspi is for the system's python3, not one found first on PATH.
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_launch.py" "$ORCA_LOG" \
    >"$SESSION/orca.out" 2>&1 &
  SESSION_PIDS+=($!)
  ORCA_PID=$!
  wait_until "Orca saying it is on" spoken_since 0 'Screen reader on'
}

# spoken [FROM]: what Orca said after log line FROM (0: all), one utterance a line.
spoken() {
  # "TIME - SPEECH OUTPUT: 'text'", the voice's settings after it on some lines.
  tail -n +"$((${1:-0} + 1))" "$ORCA_LOG" |
    sed -En "s/^([0-9:.]+ - )?SPEECH OUTPUT: '(.*)'( ?\[?\{.*)?$/\2/p"
}

# mark: the log's length now, for spoken and spoken_since.
mark() { wc -l <"$ORCA_LOG"; }

# spoken_since FROM PATTERN: whether Orca said something matching the extended
# regular expression after log line FROM.
spoken_since() {
  kill -0 "$ORCA_PID" 2>/dev/null || fail "Orca ended; its output: $(cat "$SESSION/orca.out")"
  spoken "$1" | grep -E -- "$2" >/dev/null
}

# expect_spoken WHAT FROM PATTERN [SECONDS]: waits (20 s by default) for Orca to say it.
expect_spoken() {
  local what=$1 from=$2 pattern=$3 limit=${4:-20} start=$SECONDS
  while ! spoken_since "$from" "$pattern"; do
    if ((SECONDS - start >= limit)); then
      fail "Orca did not say $what (/$pattern/) within $limit s; it said: $(spoken "$from" | tr '\n' '|')"
    fi
    sleep 0.05
  done
}

# stop_reader_session: ends what start_reader_session, start_orca and Orca's speech
# client started, the last started first, and removes the directory.
stop_reader_session() {
  local i pid_file
  # Orca's own handler of SIGTERM waits for its speech server: nothing of it is kept.
  [ -z "${ORCA_PID:-}" ] || kill -KILL "$ORCA_PID" 2>/dev/null || true
  for ((i = ${#SESSION_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${SESSION_PIDS[i]}" 2>/dev/null || true
    wait "${SESSION_PIDS[i]}" 2>/dev/null || true
  done
  # Orca's speech client started the speech server, which outlives it.
  for pid_file in "$SESSION"/run/speech-dispatcher/pid/*.pid; do
    if [ -f "$pid_file" ]; then kill "$(cat "$pid_file")" 2>/dev/null || true; fi
  done
  [ -n "${KEEP_SESSION:-}" ] || rm -rf "$SESSION"
}
