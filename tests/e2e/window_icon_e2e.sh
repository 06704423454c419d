#!/usr/bin/env bash
# The real window's _NET_WM_ICON: the 32-pixel icon and its whole-pixel enlargements to
# 64 and 128, so a taskbar that wants a large icon finds it sharp.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
trap stop_velsora EXIT

start_velsora "$1"
# The icons as xprop draws them, one heading a size.
sizes=$(xprop -id "$WID" -notype _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)):.*/\1x\2/p' |
  sort -n | tr '\n' ' ')
[ "$sizes" = "32x32 64x64 128x128 " ] || fail "_NET_WM_ICON holds the sizes: $sizes"

# The raw cardinals: width, height and the ARGB pixels of each icon in turn. Every pixel
# of an enlargement repeats the 32-pixel icon's pixel under it; the small icon is either
# opaque or transparent, pixel by pixel, and has both.
xprop -id "$WID" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' |
  tr ',' '\n' | awk '
  { value[NR] = $1 }
  END {
    i = 1
    while (i < NR) {
      w = value[i]; h = value[i + 1]; i += 2
      for (p = 0; p < w * h; p++) pixel[w, p] = value[i + p]
      i += w * h
    }
    for (p = 0; p < 32 * 32; p++) {
      a = int(pixel[32, p] / 16777216)
      if (a != 0 && a != 255) { print "the 32-pixel icon has alpha " a; exit 1 }
      seen[a] = 1
    }
    if (!(0 in seen) || !(255 in seen)) { print "the 32-pixel icon is not opaque and transparent both"; exit 1 }
    for (f = 2; f <= 4; f *= 2) {
      s = 32 * f
      for (y = 0; y < s; y++) for (x = 0; x < s; x++)
        if (pixel[s, y * s + x] != pixel[32, int(y / f) * 32 + int(x / f)]) {
          print "the " s "-pixel icon differs from the 32-pixel one at " x "," y; exit 1
        }
    }
  }' || fail "the window's icons are no whole-pixel enlargements"
echo "window icon end-to-end: passed"
