#!/usr/bin/env bash
# The command line of the real program: --help and --version answer without a display,
# Qt's own options (some with a value) are Qt's, anything else is refused with one line
# and exit status 2 (the help viewer's own option too), and a display that cannot be
# opened is one line and exit status 1, never Qt's abort.
# Usage: command_line_e2e.sh BINARY VERSION, under with-xvfb (DISPLAY is the test's server)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1
version=$2

work=$(mktemp -d)
trap 'stop_velsora; rm -rf "$work"' EXIT
VELSORA_PID=""
# Qt's own warning about a missing runtime directory would be a second line.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
test_display=$DISPLAY
# A display number no server listens on: far above those that servers started with
# -displayfd (the first free from 0) take while the test runs.
free=60999
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
closed_display=:$free

# run DISPLAY ARGUMENT...: runs the program with that display (none: unset) and no
# platform chosen; sets status and leaves its output in $work/out and $work/err.
run() {
  local display=$1
  shift
  local -a environment=(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DISPLAY)
  [ "$display" = none ] || environment+=("DISPLAY=$display")
  status=0
  "${environment[@]}" timeout 20 "$binary" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
}

# expect OUTCOME: the last run's exit status and output fit the outcome.
expect() {
  local outcome=$1 what="'${case_arguments[*]}' on display $case_display"
  local err
  err=$(cat "$work/err")
  case $outcome in
  usage | version)
    [ "$status" = 0 ] || fail "$what: exit status $status, expected 0"
    [ -z "$err" ] || fail "$what wrote to standard error: $err"
    if [ "$outcome" = usage ]; then
      head -n 1 "$work/out" | grep -qx 'Usage: velsora \[OPTION\]\.\.\.' || fail "$what: no usage line"
      for option in --help --version; do
        grep -q -- "^ *$option " "$work/out" || fail "$what: the help does not list $option"
      done
      grep -q 'VELSORA.HLP' "$work/out" || fail "$what: the help does not say where help comes from"
      grep -q '0.BMP' "$work/out" || fail "$what: the help does not say where skins come from"
    else
      [ "$(head -n 1 "$work/out")" = "velsora $version" ] || fail "$what: version line '$(head -n 1 "$work/out")'"
    fi
    ;;
  unknown | unexpected | display)
    local expected=2 line
    case $outcome in
    unknown) line="^velsora: unknown option '${case_arguments[-1]}'" ;;
    unexpected) line="^velsora: unexpected argument '${case_arguments[-1]}'" ;;
    display) expected=1 line='^velsora: cannot open .*display' ;;
    esac
    [ "$status" = "$expected" ] || fail "$what: exit status $status, expected $expected; stderr: $err"
    [ ! -s "$work/out" ] || fail "$what wrote to standard output: $(cat "$work/out")"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "$what: not one line on standard error: $err"
    grep -q "$line" "$work/err" || fail "$what: standard error is '$err'"
    ;;
  esac
}

# outcome display argument...; "test" and "closed" stand for those displays.
while read -r outcome case_display arguments; do
  read -r -a case_arguments <<<"$arguments"
  case_arguments=("${case_arguments[@]//@test/$test_display}")
  case_arguments=("${case_arguments[@]//@closed/$closed_display}")
  case $case_display in
  test) run "$test_display" "${case_arguments[@]}" ;;
  closed) run "$closed_display" "${case_arguments[@]}" ;;
  *) run "$case_display" "${case_arguments[@]}" ;;
  esac
  expect "$outcome"
done <<'TABLE'
usage      none   --help
version    none   --version
usage      none   -display @closed --help
usage      none   -platform xcb --help
version    none   --version --help
unknown    test   --bogus
unknown    test   -x
unknown    test   -display @test --colour
unknown    test   -style Fusion -platform xcb --verbose
unexpected test   clock
unexpected test   -- --help
display    none   
display    closed 
display    test   -display @closed
display    none   -platform xcb --bogus
TABLE

# The help viewer's option is the program's own, for the viewer it starts: from a user
# it is an unknown option, with the variable the program sets or without it.
echo "Velsora help" >"$work/VELSORA.HLP"
case_display="test"
for parent in "" 1; do
  case_arguments=(--help-viewer "$work/VELSORA.HLP")
  VELSORA_HELP_VIEWER_PARENT=$parent run "$test_display" "${case_arguments[@]}"
  [ "$status" = 2 ] || fail "--help-viewer (parent '$parent'): exit status $status, expected 2"
  [ "$(cat "$work/err")" = "velsora: unknown option '--help-viewer' (see velsora --help)" ] ||
    fail "--help-viewer (parent '$parent'): standard error is '$(cat "$work/err")'"
  [ ! -s "$work/out" ] || fail "--help-viewer (parent '$parent') wrote: $(cat "$work/out")"
done
case_arguments=(--help-viewer --version)
run "$test_display" "${case_arguments[@]}"
expect version

# --help whose output cannot be written fails.
status=0
env -u DISPLAY "$binary" --help >/dev/full 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "--help into a full device: exit status $status, expected 1"

# Qt's options with their values start the program as usual.
(exec env -u QT_QPA_PLATFORM "$binary" -platform xcb -display "$test_display" -name velsora) \
  >"$work/out" 2>"$work/err" &
VELSORA_PID=$!
wait_until "the window after Qt's options" find_window
echo "command line: passed"
