# Helpers for the notification tests: a private session bus, the test's notification
# server on it (notification_server.py) and its log of calls read back. Source it after
# tests/e2e/lib.sh from a script run with `set -euo pipefail`; call stop_bus on exit.

NOTIFICATION_SERVER="$(dirname "${BASH_SOURCE[0]}")/notification_server.py"
BUS_PID=""
SERVER_PID=""

# The test's temporary files in a folder of its own, apart from whatever else sweeps
# /tmp meanwhile; stop_bus removes it.
TMPDIR=$(mktemp -d /tmp/velsora-e2e.XXXXXX)
export TMPDIR

# start_bus: a private session bus for this test alone; exports its address. It starts
# no service on demand: the system's notification servers stay out of the test.
start_bus() {
  local address_file config
  address_file=$(mktemp)
  config=$(mktemp --suffix=.conf)
  cat >"$config" <<'EOF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  dbus-daemon --config-file="$config" --nofork --nopidfile --print-address=3 3>"$address_file" 2>/dev/null &
  BUS_PID=$!
  wait_until "the private session bus" test -s "$address_file"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
  export DBUS_SESSION_BUS_ADDRESS
  rm -f "$address_file"
}

# start_server answering|late|silent: the notification server on the bus, logging to
# SERVER_LOG; late, it answers Notify after 2 s; silent, never.
start_server() {
  local options=()
  [ "$1" = answering ] || options=("--$1")
  SERVER_LOG=$(mktemp)
  # Debian's GObject bindings are for the system's python3, not one found first on PATH.
  /usr/bin/python3 "$NOTIFICATION_SERVER" "$SERVER_LOG" "${options[@]}" &
  SERVER_PID=$!
  wait_until "the notification server owning its name" grep -q '"call": "ready"' "$SERVER_LOG"
}

stop_server() {
  [ -z "$SERVER_PID" ] || kill "$SERVER_PID" 2>/dev/null || true
  [ -z "$SERVER_PID" ] || wait "$SERVER_PID" 2>/dev/null || true
  SERVER_PID=""
}

stop_bus() {
  stop_server
  [ -z "$BUS_PID" ] || kill "$BUS_PID" 2>/dev/null || true
  [ -z "$BUS_PID" ] || wait "$BUS_PID" 2>/dev/null || true
  BUS_PID=""
}

# remove_temporary_files: the test's folder of temporary files, at its end.
remove_temporary_files() { rm -rf "$TMPDIR"; }

# start_other_window: a window of another program, active in place of Velsora's; its
# id in OTHER.
OTHER_PID=""
start_other_window() {
  xlogo -geometry 100x100+400+300 &
  OTHER_PID=$!
  # shellcheck disable=SC2034 # read by the scripts that source this
  OTHER=$(xdotool search --sync --onlyvisible --class xlogo | head -n 1)
}

# end_notification_test: what a notification test started, ended at its exit.
end_notification_test() {
  stop_velsora
  [ -z "$OTHER_PID" ] || kill "$OTHER_PID" 2>/dev/null || true
  stop_openbox
  stop_bus
  remove_temporary_files
}

# calls NAME: the logged calls of that method, one JSON object a line.
calls() { grep "\"call\": \"$1\"" "$SERVER_LOG" || true; }
call_count() { calls "$1" | grep -c . || true; }
# nth_notify N: the server has had N Notify calls or more.
nth_notify() { [ "$(call_count Notify)" -ge "$1" ]; }
# closed ID: the server was asked to withdraw that notification.
closed() { calls CloseNotification | grep -q "\"id\": $1,"; }

# field JSON KEY...: the value at that path of the JSON object, as JSON.
field() {
  /usr/bin/python3 -c '
import json, sys
value = json.loads(sys.argv[1])
for key in sys.argv[2:]:
    value = value[key]
print(json.dumps(value))' "$@"
}

# server CALL ARGUMENT...: a call to the server's test interface (what a user does).
server() {
  gdbus call --session --dest org.freedesktop.Notifications \
    --object-path /org/freedesktop/Notifications \
    --method "org.example.NotificationTest.$1" "${@:2}" >/dev/null
}
