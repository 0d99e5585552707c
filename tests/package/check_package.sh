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
consumer_says=$(QT_QPA_PLATFORM=offscreen "$work/consumer/consumer")
echo "$consumer_says"
# The mixer example builds against the installed package alone and starts
# (it runs until stopped: still running after two seconds is a good start).
mixer_source=$(realpath "$(dirname "$0")/../../examples/mixer")
cmake -S "$mixer_source" -B "$work/mixer" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
    "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$flags" >/dev/null
cmake --build "$work/mixer" >/dev/null
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$work/mixer/mixer" || status=$?
[ "$status" -eq 124 ] || { echo "the mixer example stopped with status $status"; exit 1; }
# The components split the package: Runtime holds the versioned library and
# no header; Development the headers, the library's link and the CMake and
# pkg-config files, and no versioned library.
cmake --install "$build" --prefix "$work/runtime" --component Runtime >/dev/null
cmake --install "$build" --prefix "$work/development" --component Development >/dev/null
libdir=$(cd "$work/prefix" && dirname "$(find . -name 'libTessamar.so.*.*' -type f | head -n 1)")
test -f "$work/runtime/$libdir/$(basename "$(find "$work/prefix/$libdir" -name 'libTessamar.so.*.*' -type f | head -n 1)")"
[ ! -e "$work/runtime/include" ] || { echo "the Runtime component installs headers"; exit 1; }
test -f "$work/development/include/Tessamar/SkinSlider.h"
test -f "$work/development/$libdir/cmake/Tessamar/TessamarConfig.cmake"
test -f "$work/development/$libdir/pkgconfig/Tessamar.pc"
test -L "$work/development/$libdir/libTessamar.so"
[ -z "$(find "$work/development" -name 'libTessamar.so.*' -type f)" ] ||
    { echo "the Development component installs the versioned library"; exit 1; }
# Only the public headers are installed, under include/Tessamar.
installed=$(cd "$work/prefix/include" && find . -type f | sort | tr '\n' ' ')
expected="./Tessamar/Application.h ./Tessamar/Bitmap.h ./Tessamar/Bounds.h ./Tessamar/Canvas.h ./Tessamar/Color.h \
./Tessamar/Cursor.h ./Tessamar/CustomPanel.h ./Tessamar/Drag.h ./Tessamar/Event.h ./Tessamar/Events.h ./Tessamar/Exceptions.h ./Tessamar/Form.h \
./Tessamar/Label.h ./Tessamar/Messages.h ./Tessamar/NativeWindow.h ./Tessamar/SkinDial.h ./Tessamar/SkinRangeSlider.h ./Tessamar/SkinSlider.h ./Tessamar/SlideBar.h \
./Tessamar/SliderSkin.h ./Tessamar/StoredWindows.h ./Tessamar/TessamarExport.h \
./Tessamar/TessamarVersion.h ./Tessamar/ValueScale.h ./Tessamar/WheelPolicy.h ./Tessamar/WinControl.h ./Tessamar/WindowClass.h "
[ "$installed" = "$expected" ] || { echo "installed headers: $installed"; exit 1; }
test -f "$work/prefix/share/doc/Tessamar/LICENSE"
# The installed program links the installed library, as any program would
# (no copy of its own), and runs from its prefix: found through its run path
# where the build's prefix is outside the system's folders, through the
# library path here otherwise.
test -x "$work/prefix/bin/vorlent"
readelf -d "$work/prefix/bin/vorlent" | grep -q 'NEEDED.*\[libTessamar\.so\.[0-9]*\]' ||
    { echo "the installed vorlent does not link libTessamar"; exit 1; }
status=0
QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$work/prefix/$libdir" timeout 2 "$work/prefix/bin/vorlent" || status=$?
[ "$status" -eq 124 ] || { echo "the installed vorlent stopped with status $status"; exit 1; }
test -f "$work/prefix/share/applications/vorlent.desktop"
# The desktop entry says what the program is, and the program has its manual page.
grep -q '^Keywords=' "$work/prefix/share/applications/vorlent.desktop"
grep -q '^\.TH VORLENT 1 ' "$work/prefix/share/man/man1/vorlent.1"
test -f "$work/prefix/share/icons/hicolor/32x32/apps/vorlent.png"
# A program built with the compiler and pkg-config alone.
pkgconfig_dir=$(dirname "$(find "$work/prefix" -name Tessamar.pc)")
# shellcheck disable=SC2046,SC2086
g++ -std=c++17 $flags "$(dirname "$0")/pkgconfig/app.cpp" -o "$work/app" \
    $(PKG_CONFIG_PATH="$pkgconfig_dir" pkg-config --cflags --libs Tessamar)
QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$(dirname "$pkgconfig_dir")" "$work/app"
# One version everywhere: the header's (which the program prints), the
# pkg-config file's, the library file's, the manual page's and the desktop
# entry's version record (the same with a fourth part, the build).
version=$(PKG_CONFIG_PATH="$pkgconfig_dir" pkg-config --modversion Tessamar)
grep -q "^Tessamar $version\$" <<<"$consumer_says" || { echo "the header's version is not $version"; exit 1; }
test -f "$work/prefix/$libdir/libTessamar.so.$version"
grep -q "^X-Tessamar-Version=$version\.0\$" "$work/prefix/share/applications/vorlent.desktop" ||
    { echo "the desktop entry's version is not $version.0"; exit 1; }
grep -q "\"Tessamar $version\"" "$work/prefix/share/man/man1/vorlent.1" ||
    { echo "the manual page's version is not $version"; exit 1; }
# The installed Python package imports and makes a control, from its prefix
# (where the build has the bindings).
package_init=$(find "$work/prefix" -path '*/Tessamar/__init__.py' | head -n 1)
if [ -n "$package_init" ]; then
    QT_QPA_PLATFORM=offscreen PYTHONPATH="$(dirname "$(dirname "$package_init")")" LD_LIBRARY_PATH="$work/prefix/$libdir" \
        /usr/bin/python3 -c "from PyQt6.QtWidgets import QApplication; from Tessamar import SkinSlider; app = QApplication([]); SkinSlider().setValue(1)" ||
        { echo "the installed Python package does not import"; exit 1; }
fi
# Every exported symbol belongs to a class or function of an installed header.
python3 "$(dirname "$0")/../abi/check_abi.py" "$(find "$work/prefix" -name libTessamar.so)" "$work/prefix/include/Tessamar"
# The binary interface is the committed baseline's (checked on the build that
# is shipped; a sanitizer's build is not).
case "$flags" in
    *-fsanitize*) ;;
    *) "$(dirname "$0")/../abi/check_baseline.sh" "$(find "$work/prefix" -name 'libTessamar.so.*.*' -type f)" ;;
esac
echo "package ok"
