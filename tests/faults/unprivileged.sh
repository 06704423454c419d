#!/usr/bin/env bash
# unprivileged.sh TEST_PROGRAM ARGS...: runs a GoogleTest program as a user whom file
# permissions bind, for the cases it skips when run by the superuser. Fails when any
# case is still skipped or none ran; exits 77 (skipped) when there is no such user.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
if ! prefix=$(unprivileged_prefix); then
  echo "skipped: running as root and no unprivileged user to run as"
  exit 77
fi
output=$(mktemp)
chmod 644 "$output"
cd "$(mktemp -d)"
chmod 755 .
status=0
$prefix "$@" >"$output" 2>&1 || status=$?
cat "$output"
[ "$status" = 0 ] || exit "$status"
! grep -q '^\[  SKIPPED \]' "$output" || fail "a case was skipped as $(id -un)'s stand-in"
grep -q '^\[  PASSED  \] [1-9]' "$output" || fail "no case ran"
