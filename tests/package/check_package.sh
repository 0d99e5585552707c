#!/usr/bin/env bash
# Installs the build into a fresh prefix, then builds and runs a program
# outside the tree against the installed package.
# Usage: check_package.sh BUILD_DIR [CXX_FLAGS]
set -euo pipefail
build=$(realpath "$1")
flags="${2:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$(dirname "$0")/consumer" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
    "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$flags" >/dev/null
cmake --build "$work/consumer" >/dev/null
QT_QPA_PLATFORM=offscreen "$work/consumer/consumer"
test -f "$work/prefix/share/applications/vorlent.desktop"
test -f "$work/prefix/share/icons/hicolor/32x32/apps/vorlent.png"
test -x "$work/prefix/bin/vorlent"
echo "package ok"
