#!/usr/bin/env bash
# scripts/check-layers on a copy of src/: the tree as it is passes; each planted fault
# (a call from a lower folder up into a member defined above it, a member defined in a
# folder that may not include its class's folder, a circle of includes) fails with its
# own message. Usage: check_layers_test.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A fresh copy of the tree and of the script, which checks the src/ beside its folder.
fresh_copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/scripts"
  cp -r "$source_dir/src" "$work/tree/src"
  cp "$source_dir/scripts/check-layers" "$work/tree/scripts/"
}

# expect_failure MESSAGE PLANT: on a fresh copy planted by PLANT, the check exits 1 and
# prints MESSAGE.
expect_failure() {
  local message=$1 output status=0
  shift
  fresh_copy
  "$@"
  output=$("$work/tree/scripts/check-layers" 2>&1) || status=$?
  if [[ $status -ne 1 || $output != *"$message"* ]]; then
    echo "FAIL: planted by '$*': status $status, wanted 1 and '$message'; got:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

call_up_from_app() {
  printf '#include "app/Unit1.h"\nvoid Planted() { MainForm->ShowDigits(nullptr); }\n' \
    >"$work/tree/src/app/planted.cpp"
}

define_in_vcl() {
  printf '#include "vcl/forms.h"\nclass TMainForm;\nvoid TMainForm::Planted() {}\n' \
    >"$work/tree/src/vcl/planted.cpp"
}

include_circle() {
  printf '#include "display/planted.h"\n' >"$work/tree/src/vcl/planted.cpp"
  printf '#pragma once\n#include "vcl/forms.h"\n' >"$work/tree/src/display/planted.h"
}

# A constructor's name is its class's, written everywhere: no use from below.
new_form_in_app() {
  printf '#include "app/Unit1.h"\nvoid Planted() { new TMainForm(nullptr); }\n' \
    >"$work/tree/src/app/planted.cpp"
}

fresh_copy
if ! "$work/tree/scripts/check-layers" >"$work/out" 2>&1; then
  echo "FAIL: the tree as it is does not pass:"
  cat "$work/out"
  failures=$((failures + 1))
fi

expect_failure "circle of includes or definitions: app -> display -> app" call_up_from_app
expect_failure "vcl/planted.cpp defines TMainForm::Planted, but vcl/ may not include app/" define_in_vcl
expect_failure "circle of includes or definitions: vcl -> display -> vcl" include_circle

fresh_copy
new_form_in_app
if ! "$work/tree/scripts/check-layers" >"$work/out" 2>&1; then
  echo "FAIL: a constructor named below its definition counts as a use:"
  cat "$work/out"
  failures=$((failures + 1))
fi

if [[ $failures -ne 0 ]]; then
  exit 1
fi
echo "check-layers: the tree passes, every planted fault fails"
