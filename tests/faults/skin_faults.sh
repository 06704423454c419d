#!/usr/bin/env bash
# Skin files that cannot be used, each alone in the directory the real program starts
# in: what is no plain file is passed over without a word (and a FIFO is never opened,
# so start-up does not hang on it); what cannot be read or is not a valid bitmap shows
# one error box captioned "Velsora 1.0" before the window. Either way the window comes
# up after OK and a run counts as usual. The boxes' texts come through the error box
# seam in tests/display/skin_files_test.cpp and tests/vcl/picture_load_test.cpp.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
binary=$1
fixtures=$(realpath "$(dirname "$0")/../data/bitmaps/invalid")
trap stop_velsora EXIT

le32() { printf '%b' "$(printf '\\0%03o\\0%03o\\0%03o\\0%03o' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"; }

# A 24-bit bitmap declaring WIDTH x HEIGHT, with the 4 pixel bytes of a 1 x 1 one.
declared_size_bitmap() {
  printf 'BM'; le32 58; le32 0; le32 54 # file header: size, reserved, pixel offset
  le32 40; le32 "$1"; le32 "$2"         # header length, width, height
  printf '\001\000\030\000'; le32 0; le32 4 # 1 plane, 24 bits; no compression; 4 bytes
  le32 2835; le32 2835; le32 0; le32 0  # 72 dpi; no colour table
  le32 0                                # the pixels
}

# A valid 1 x 1 bitmap that the program may not read.
unreadable() { declared_size_bitmap 1 1 >5.BMP && chmod 000 5.BMP; }
fifo() { mkfifo 5.BMP; }
link_to_directory() { mkdir real && ln -s real 5.BMP; }
link_loop() { ln -s 6.BMP 5.BMP && ln -s 5.BMP 6.BMP; }
huge_width() { declared_size_bitmap 1073741823 44 >5.BMP; }
huge_height() { declared_size_bitmap 20 1073741823 >5.BMP; }
huge_both() { cp "$fixtures/huge_dimensions.bmp" 5.BMP; }

# run_case NAME BOXES: builds the file with the function NAME in a fresh directory and
# starts the program there.
run_case() {
  local name=$1 boxes=$2
  start_case "$name" "$binary" || return 0
  [ "$BOXES" = "$boxes" ] || fail "$name: $BOXES error boxes at start-up, expected $boxes"
  [ -z "$(error_boxes)" ] || fail "$name: an error box is still up"
  showing_the_title || fail "$name: icon name $(icon_name)"
  start_counting
  press_start
  wait_until "$name: Stop" showing_the_title
  stop_velsora
  echo "$name: $BOXES error box(es), window up, run counted"
}

run_case unreadable 1
run_case fifo 0
run_case link_to_directory 0
run_case link_loop 0
run_case huge_width 1
run_case huge_height 1
run_case huge_both 1
echo "skin faults: passed"
