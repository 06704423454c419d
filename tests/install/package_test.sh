#!/usr/bin/env bash
# The Debian package CPack makes from the build tree: its control fields, and its files
# checked like an installed tree. Packages into a temporary directory; installs nothing.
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
TABLE

# Depends: what dpkg-shlibdeps found in the program, and the menu bar's font.
depends=$(field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libasound2 libc6 fonts-liberation; do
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
echo "package $(basename "$deb") OK"
