#!/usr/bin/env bash
# The Debian package CPack makes from the build tree: its control fields, its files
# checked like an installed tree, and lintian's verdict. Packages into a temporary
# directory; installs nothing. scripts/test runs it on the release build of
# scripts/package too.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR VERSION PREFIX
set -euo pipefail
SOURCE_DIR=$1
build=$2
version=$3
prefix=$4
source "$SOURCE_DIR/tests/install/lib.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" ||
  fail "cpack failed: $(cat "$out/cpack.log")"
arch=$(dpkg --print-architecture)
deb=$out/velsora_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$out")"

field() { dpkg-deb --field "$deb" "$1"; }
while IFS='|' read -r name expected; do
  [ "$(field "$name")" = "$expected" ] || fail "$name is '$(field "$name")', expected '$expected'"
done <<TABLE
Package|velsora
Version|$version
Architecture|$arch
Maintainer|Velsora authors <info@example.org>
Section|utils
Recommends|libasound2-plugins | pipewire-alsa
Homepage|https://example.org/
TABLE

# Depends: what dpkg-shlibdeps found in the program (Qt's D-Bus module for the
# notification among it), the menu bar's font, ALSA's library, which the program may
# load only when it first plays a tone, and Qt's Wayland platform plugin.
depends=$(field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6dbus6 libasound2 libc6 fonts-liberation qt6-wayland; do
  grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
description=$(field Description)
[ "$(head -n 1 <<<"$description")" = "stopwatch, countdown timer and alarm clock" ] ||
  fail "the Description's first line is '$(head -n 1 <<<"$description")'"
[ "$(wc -l <<<"$description")" -gt 1 ] || fail "the Description has no long text"

# Every file lies under the configured prefix, and there it forms a valid tree.
outside=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|' |
  grep -v -e "^$prefix/" -e '/$' || true)
[ -z "$outside" ] || fail "files outside $prefix: $outside"
dpkg-deb -x "$deb" "$out/root"
check_tree "$out/root$prefix"
# The program looks for its help file in the data directory it was built for; that is
# where the package puts it. The path may be kept as 8-bit or as UTF-16 text.
binary=$out/root$prefix/bin/velsora
grep -qF "$prefix/share/velsora" <(strings "$binary"; strings -e l "$binary") ||
  fail "bin/velsora does not look for its help file in $prefix/share/velsora"

# Debian's own checker: no error and no warning. A Debian package installs under /usr;
# a build tree for another prefix is packed for /usr once more to be checked. An
# optimised build is hardened and stripped as Debian's packages are, so there the hints
# about that are gone too. The package carries no overrides.
checked=$deb
if [ "$prefix" != /usr ]; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out/usr" -D CPACK_PACKAGING_INSTALL_PREFIX=/usr \
    >"$out/cpack-usr.log" || fail "cpack for /usr failed: $(cat "$out/cpack-usr.log")"
  checked=$out/usr/$(basename "$deb")
fi
if dpkg-deb --contents "$checked" | grep -q lintian; then fail "the package carries lintian overrides"; fi
lintian --display-info --tag-display-limit 0 --fail-on none --no-cfg "$checked" >"$out/lintian.log" \
  2>"$out/lintian.err" || fail "lintian failed: $(cat "$out/lintian.err")"
if grep -E '^[EW]: ' "$out/lintian.log"; then fail "lintian reports errors or warnings (above)"; fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "$build_type" = Release ] &&
  grep -E '^I: .*(hardening-|binary-has-unneeded-section)' "$out/lintian.log"; then
  fail "lintian finds the release build unhardened or not fully stripped (above)"
fi
echo "package $(basename "$deb") OK; lintian ($build_type build): no E or W tag, $(grep -c '^I: ' "$out/lintian.log" || true) I tags"
