#!/usr/bin/env bash
# Starts the real demo program under Xvfb, drives it with real key presses
# and a real drag through xdotool, and checks thumbs and labels from
# screenshots. Usage: demo_under_xvfb.sh DEMO_BINARY SCREENSHOT_FOLDER
set -euo pipefail
demo=$(realpath "$1")
shots=$(realpath -m "$2")
mkdir -p "$shots"

if [ -z "${INSIDE_XVFB:-}" ]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 400x300x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM

"$demo" &
demo_pid=$!
trap 'kill "$demo_pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Vorlent$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window titled Vorlent"; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
failures=0

shot() { import -window root "$shots/$1.png"; }
# The colour at a point of the window, as r,g,b.
pixel() {
    convert "$shots/$1.png" -format "%[fx:int(255*p{$((X + $2)),$((Y + $3))}.r+0.5)],%[fx:int(255*p{$((X + $2)),$((Y + $3))}.g+0.5)],%[fx:int(255*p{$((X + $2)),$((Y + $3))}.b+0.5)]" info:
}
# The width of the text in a label's area (up to the slider at 32): all that
# is not the maroon background.
text_width() {
    convert "$shots/$1.png" -crop "23x13+$((X + $2))+$((Y + $3))" +repage -fuzz 25% -fill black -opaque '#800000' \
        -trim -format '%w' info: 2>/dev/null
}
expect() {
    if [ "$2" = "$3" ]; then
        echo "ok: $1"
    else
        echo "FAIL: $1: expected $3, found $2"
        failures=$((failures + 1))
    fi
}
# Takes the screenshot again until the point shows the colour (the program,
# or a loaded machine, may be slow to repaint), for at most 10 seconds.
shot_until() {
    for _ in $(seq 50); do
        shot "$1"
        [ "$(pixel "$1" "$2" "$3")" = "$4" ] && return 0
        sleep 0.2
    done
}
expect_more() {
    if [ "$2" -gt "$3" ]; then echo "ok: $1"; else echo "FAIL: $1: $2 is not above $3"; failures=$((failures + 1)); fi
}

knob_edge="236,240,244" # the knob's light left edge
olive="150,150,30"      # the needle's olive bar
shot_until start $((32 + 30)) $((8 + 5)) "$knob_edge"
expect "window is 234 x 114" "${WIDTH}x${HEIGHT}" "234x114"
expect "knob of SlideBar1 at 30" "$(pixel start $((32 + 30)) $((8 + 5)))" "$knob_edge"
expect "needle of SlideBar2 at 38" "$(pixel start $((32 + 38 + 2)) $((32 + 6)))" "$olive"
expect "background is maroon" "$(pixel start 2 2)" "128,0,0"
narrow=$(text_width start 8 8)

# A click on the knob focuses SlideBar1; End moves it to its maximum.
xdotool mousemove $((X + 32 + 35)) $((Y + 8 + 6)) click 1
xdotool key End
shot_until end $((32 + 59)) $((8 + 5)) "$knob_edge"
expect "knob of SlideBar1 at 59 after End" "$(pixel end $((32 + 59)) $((8 + 5)))" "$knob_edge"
expect_more "Label1 grew for 100" "$(text_width end 8 8)" "$narrow"

# Drag the needle of SlideBar2 twenty pixels to the right.
xdotool mousemove $((X + 32 + 40)) $((Y + 32 + 6)) mousedown 1
xdotool mousemove $((X + 32 + 50)) $((Y + 32 + 7))
xdotool mousemove $((X + 32 + 60)) $((Y + 32 + 7)) mouseup 1
shot_until drag $((32 + 58 + 2)) $((32 + 6)) "$olive"
expect "needle of SlideBar2 dragged to 58" "$(pixel drag $((32 + 58 + 2)) $((32 + 6)))" "$olive"
expect_more "Label2 shows a two-digit position" "$(text_width drag 8 32)" 8

echo "screenshots in $shots"
[ "$failures" -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$failures"
