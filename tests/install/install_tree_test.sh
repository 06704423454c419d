#!/usr/bin/env bash
# `cmake --install` of the build tree into a temporary prefix puts every file where the
# desktop looks for it, and the desktop's own validators accept them.
# Usage: install_tree_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
SOURCE_DIR=$1
build=$2
source "$SOURCE_DIR/tests/install/lib.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
check_tree "$prefix"
echo "install tree OK"
