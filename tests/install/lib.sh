# Checks of an installed Velsora tree, shared by the install test and the package test.
# Source it from a script run with `set -euo pipefail`.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The icon theme's sizes; each is the 32-pixel icon enlarged by the largest whole factor
# that fits, centred on a transparent square.
ICON_SIZES=(32 48 64 128 256)

# check_tree ROOT: ROOT is the installation prefix (bin/, share/ under it).
check_tree() {
  local root=$1
  [ -x "$root/bin/velsora" ] || fail "no executable bin/velsora"
  file -L "$root/bin/velsora" | grep -q 'ELF.*executable' || fail "bin/velsora is no ELF program"
  for f in share/applications/velsora.desktop share/metainfo/org.example.Velsora.metainfo.xml \
    share/velsora/VELSORA.HLP share/doc/velsora/copyright; do
    [ -s "$root/$f" ] || fail "missing or empty: $f"
  done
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

# check_icons HICOLOR: every size is there, and pixel for pixel the 32-pixel icon
# enlarged by whole pixels (ImageMagick's -sample repeats each pixel factor x factor
# times; any smoothing or off-grid scaling would show as differing pixels).
check_icons() {
  local hicolor=$1 small=$1/32x32/apps/velsora.png size png expected
  for size in "${ICON_SIZES[@]}"; do
    png=$hicolor/${size}x${size}/apps/velsora.png
    [ -f "$png" ] || fail "missing icon ${size}x${size}"
    [ "$(identify -format '%m %w %h %[channels]' "$png")" = "PNG $size $size srgba" ] ||
      fail "icon ${size}x${size} is not a ${size}-pixel PNG with alpha: $(identify "$png")"
    expected=$(mktemp --suffix=.png)
    local factor=$((size / 32))
    convert "$small" -sample "$((32 * factor))x$((32 * factor))" -background none \
      -gravity center -extent "${size}x${size}" "PNG32:$expected"
    local differing
    differing=$(compare -metric AE "$png" "$expected" null: 2>&1) || true
    rm -f "$expected"
    [ "$differing" = 0 ] || fail "icon ${size}x${size}: $differing pixels differ from the enlarged 32-pixel icon"
  done
  # The icon's mask survives: its pixels are either fully transparent or fully opaque,
  # and there are both.
  local alpha
  alpha=$(convert "$small" -alpha extract -format %c histogram:info:- | awk '{print $NF}' | sort | tr '\n' ' ')
  [ "$alpha" = "gray(0) gray(255) " ] || fail "the 32-pixel icon's alpha values are not just 0 and 255: $alpha"
}
