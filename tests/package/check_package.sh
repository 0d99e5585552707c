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
# The mixer example builds against the installed package alone and starts
# (it runs until stopped: still running after two seconds is a good start).
mixer_source=$(realpath "$(dirname "$0")/../../examples/mixer")
cmake -S "$mixer_source" -B "$work/mixer" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
    "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$flags" >/dev/null
cmake --build "$work/mixer" >/dev/null
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$work/mixer/mixer" || status=$?
[ "$status" -eq 124 ] || { echo "the mixer example stopped with status $status"; exit 1; }
# Only the public headers are installed, under include/Tessamar.
installed=$(cd "$work/prefix/include" && find . -type f | sort | tr '\n' ' ')
expected="./Tessamar/Application.h ./Tessamar/Bitmap.h ./Tessamar/Bounds.h ./Tessamar/Canvas.h ./Tessamar/Color.h \
./Tessamar/Cursor.h ./Tessamar/CustomPanel.h ./Tessamar/Events.h ./Tessamar/Exceptions.h ./Tessamar/Messages.h \
./Tessamar/NativeWindow.h ./Tessamar/SkinSlider.h ./Tessamar/SlideBar.h ./Tessamar/SliderSkin.h ./Tessamar/TessamarExport.h ./Tessamar/TessamarPlatformExport.h \
./Tessamar/TessamarVersion.h ./Tessamar/WinControl.h ./Tessamar/WindowClass.h "
[ "$installed" = "$expected" ] || { echo "installed headers: $installed"; exit 1; }
test -f "$work/prefix/share/licenses/Tessamar/LICENSE"
# The installed program runs from its prefix (it finds the libraries there).
libraries=$(ldd "$work/prefix/bin/vorlent")
grep -q "$work/prefix/.*libTessamar.so.1" <<<"$libraries"
test -f "$work/prefix/share/applications/vorlent.desktop"
test -f "$work/prefix/share/icons/hicolor/32x32/apps/vorlent.png"
test -x "$work/prefix/bin/vorlent"
echo "package ok"
