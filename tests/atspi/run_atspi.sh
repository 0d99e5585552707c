#!/usr/bin/env bash
# Runs a program on a private X display and D-Bus session with Qt's AT-SPI
# bridge on, and reads it through AT-SPI as a screen reader would.
# Usage: run_atspi.sh PROGRAM [WINDOW_TITLE READER APPLICATION_NAME]
#   (by default the demo: Vorlent, read_demo.py, Tessamar)
set -euo pipefail
demo=$(realpath "$1")
title="${2:-Vorlent}"
script="$(cd "$(dirname "$0")" && pwd)/${3:-read_demo.py}"
name="${4:-Tessamar}"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
exec dbus-run-session -- xvfb-run -a -s "-screen 0 640x480x24" bash -c '
    "$1" & demo=$!
    trap "kill $demo 2>/dev/null; wait $demo 2>/dev/null" EXIT
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --name "^$3\$" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    # The window takes the keys: focused, and the pointer over an empty
    # corner of it.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus --sync "$window" || true
    xdotool mousemove $((X + WIDTH - 3)) $((Y + HEIGHT - 3)) click 1
    /usr/bin/python3 "$2" "$4"
' _ "$demo" "$script" "$title" "$name"
