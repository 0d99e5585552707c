#!/usr/bin/env bash
# Builds the demo and starts it; `./run.sh mixer` builds the mixer example
# against the installed library and starts that. Without a display the
# program runs under Xvfb, a screenshot is saved, its path printed, and the
# script exits.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

program_name=${1:-vorlent}
case "$program_name" in
    vorlent | demo) program_name=vorlent ;;
    mixer) ;;
    *) echo "usage: ./run.sh [mixer]" >&2; exit 2 ;;
esac

ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth imagemagick
export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/ccache}"
configure_and_build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo

if [ "$program_name" = mixer ]; then
    # The example uses the library as any program would: installed.
    prefix="$PWD/build/release-install"
    cmake --install build/release --prefix "$prefix" >/dev/null
    cmake -S examples/mixer -B build/mixer -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -UTessamar_DIR \
        -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build build/mixer
    program=build/mixer/mixer
    screen="900x340x24"
else
    program=build/release/demo/vorlent
    screen="400x300x24"
fi

if [ -n "${DISPLAY:-}" ]; then
    exec "$program"
fi

shot="$PWD/build/screenshots/$program_name.png"
mkdir -p "$(dirname "$shot")"
xvfb-run -a -s "-screen 0 $screen" bash -c '
    "$1" & program_pid=$!
    sleep 3
    import -window root "$2"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
' _ "$program" "$shot"
# The window alone, without the empty screen around it.
[ "$program_name" = mixer ] && convert "$shot" -trim +repage "$shot"
echo "No display: ran $program_name under Xvfb. Screenshot: $shot"
