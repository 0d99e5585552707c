#!/usr/bin/env bash
# Runs the demo on a private X display and D-Bus session with Qt's AT-SPI
# bridge on, and reads it through AT-SPI as a screen reader would.
# Usage: run_atspi.sh PATH_TO_VORLENT
set -euo pipefail
demo=$(realpath "$1")
script="$(cd "$(dirname "$0")" && pwd)/read_demo.py"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
exec dbus-run-session -- xvfb-run -a -s "-screen 0 640x480x24" bash -c '
    "$1" & demo=$!
    trap "kill $demo 2>/dev/null; wait $demo 2>/dev/null" EXIT
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --name "^Vorlent$" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    # The window takes the keys: focused, and the pointer over an empty
    # corner of it.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus --sync "$window" || true
    xdotool mousemove $((X + WIDTH - 3)) $((Y + HEIGHT - 3)) click 1
    /usr/bin/python3 "$2" Tessamar
' _ "$demo" "$script"
