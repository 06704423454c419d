# shellcheck shell=bash
# Checks of an installed Velsora tree, shared by the install test and the package test.
# Source it from a script run with `set -euo pipefail`.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The icon theme's sizes. The icon is drawn at 32 and at 48 pixels; every size is the
# largest of the two drawings that divides it, enlarged by whole pixels, or else the
# 32-pixel one by the largest whole factor that fits, centred on a transparent square.
ICON_SIZES=(32 48 64 128 256)

# check_tree ROOT: ROOT is the installation prefix (bin/, share/ under it).
check_tree() {
  local root=$1
  [ -x "$root/bin/velsora" ] || fail "no executable bin/velsora"
  file -L "$root/bin/velsora" | grep -q 'ELF.*executable' || fail "bin/velsora is no ELF program"
  for f in share/applications/velsora.desktop share/metainfo/org.example.Velsora.metainfo.xml \
    share/velsora/VELSORA.HLP share/doc/velsora/copyright share/doc/velsora/changelog.gz \
    share/man/man1/velsora.1.gz; do
    [ -s "$root/$f" ] || fail "missing or empty: $f"
  done
  check_man_page "$root/share/man/man1/velsora.1.gz"
  cmp -s "$root/share/velsora/VELSORA.HLP" "$SOURCE_DIR/data/VELSORA.HLP" ||
    fail "the installed help file differs from data/VELSORA.HLP"
  check_desktop_entry "$root"
  check_icons "$root/share/icons/hicolor"
  appstreamcli validate --no-net "$root/share/metainfo/org.example.Velsora.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo file"
  # The tree as a whole: the metainfo file's launchable must name an installed desktop
  # entry, and that entry's icon must be installed.
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"
}

# check_man_page GZ: compressed as Debian wants it (gzip -9, no name or time), formats
# without a warning, and names both options.
check_man_page() {
  local page=$1 text
  gzip -t "$page" || fail "the manual page is no gzip file"
  [ "$(od -An -tu1 -j3 -N6 "$page" | tr -s " ")" = " 0 0 0 0 0 2" ] ||
    fail "the manual page is not compressed with gzip -9n (a name, a time or another level)"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) ||
    fail "man cannot format the manual page"
  [ -z "$text" ] || fail "the manual page formats with warnings: $text"
  for option in --help --version; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q -- "$option" ||
      fail "the manual page does not describe $option"
  done
}

check_desktop_entry() {
  local entry=$1/share/applications/velsora.desktop
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects velsora.desktop"
  local key expected
  while read -r key expected; do
    grep -qxF "$key=$expected" "$entry" || fail "velsora.desktop lacks $key=$expected"
  done <<'TABLE'
Type Application
Name Velsora
Exec velsora
Icon velsora
Terminal false
Categories Utility;Clock;
TABLE
}

# check_icons HICOLOR: every size is there; pixel for pixel the enlargement of its
# drawing (ImageMagick's -sample repeats each pixel factor x factor times; any smoothing
# or off-grid scaling would show as differing pixels); each fills its square as the
# 32-pixel icon does; the 48-pixel drawing is as crisp, in the same colours.
check_icons() {
  local hicolor=$1 size png expected drawing
  for size in "${ICON_SIZES[@]}"; do
    png=$hicolor/${size}x${size}/apps/velsora.png
    [ -f "$png" ] || fail "missing icon ${size}x${size}"
    [ "$(identify -format '%m %w %h %[channels]' "$png")" = "PNG $size $size srgba" ] ||
      fail "icon ${size}x${size} is not a ${size}-pixel PNG with alpha: $(identify "$png")"
    drawing=32
    if [ $((size % 48)) = 0 ]; then drawing=48; fi
    expected=$(mktemp --suffix=.png)
    local factor=$((size / drawing))
    convert "$hicolor/${drawing}x${drawing}/apps/velsora.png" \
      -sample "$((drawing * factor))x$((drawing * factor))" -background none \
      -gravity center -extent "${size}x${size}" "PNG32:$expected"
    local differing
    differing=$(compare -metric AE "$png" "$expected" null: 2>&1) || true
    rm -f "$expected"
    [ "$differing" = 0 ] || fail "icon ${size}x${size}: $differing pixels differ from the enlarged $drawing-pixel icon"
    # Its pixels are either fully transparent or fully opaque, and there are both.
    [ "$(alpha_values "$png")" = "gray(0) gray(255) " ] ||
      fail "icon ${size}x${size}: alpha values are not just 0 and 255: $(alpha_values "$png")"
  done
  # The opaque part's width and height in 32ths of the square: alike within one 32th.
  local small large
  small=$(filled "$hicolor/32x32/apps/velsora.png" 32)
  for size in "${ICON_SIZES[@]}"; do
    large=$(filled "$hicolor/${size}x${size}/apps/velsora.png" "$size")
    awk -v a="$small" -v b="$large" 'BEGIN { split(a, s); split(b, l)
      exit !((s[1] - l[1])^2 <= 1 && (s[2] - l[2])^2 <= 1) }' ||
      fail "icon ${size}x${size} fills $large of its square in 32ths, the 32-pixel one $small"
  done
  [ "$(colours "$hicolor/48x48/apps/velsora.png")" = "$(colours "$hicolor/32x32/apps/velsora.png")" ] ||
    fail "the 48-pixel drawing's colours differ from the 32-pixel one's"
}

alpha_values() {
  convert "$1" -alpha extract -format %c histogram:info:- | awk '{print $NF}' | sort | tr '\n' ' '
}

# filled PNG SIZE: the opaque part's bounding box, width and height in 32ths of SIZE.
filled() {
  convert "$1" -alpha extract -trim -format '%w %h' info:- |
    awk -v size="$2" '{ printf "%.1f %.1f", $1 * 32 / size, $2 * 32 / size }'
}

# colours PNG: the opaque colours it uses, sorted.
colours() {
  convert "$1" -alpha off -format %c histogram:info:- | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p' | sort -u | tr '\n' ' '
}
