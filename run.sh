#!/usr/bin/env bash
# Builds the demo and starts it. Without a display it runs the demo under Xvfb,
# saves a screenshot, prints where, and exits.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth imagemagick
export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/ccache}"
configure_and_build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
demo=build/release/demo/vorlent

if [ -n "${DISPLAY:-}" ]; then
    exec "$demo"
fi

shot="$PWD/build/screenshots/vorlent.png"
mkdir -p "$(dirname "$shot")"
xvfb-run -a -s "-screen 0 400x300x24" bash -c '
    "$1" & demo_pid=$!
    sleep 3
    import -window root "$2"
    kill "$demo_pid"
    wait "$demo_pid" 2>/dev/null || true
' _ "$demo" "$shot"
echo "No display: ran the demo under Xvfb. Screenshot: $shot"
