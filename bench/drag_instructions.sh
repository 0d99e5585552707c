#!/usr/bin/env bash
# Instructions per drag move (with its repaint), counted by callgrind: the
# skinned slider against QSlider. Usage: bench/drag_instructions.sh BUILD_DIR [MOVES]
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
ensure_packages valgrind
binary="$1/bench/bench_drag"
moves="${2:-200}"
out=$(mktemp -d)
count() {
    valgrind --tool=callgrind --toggle-collect="$2" --callgrind-out-file="$out/$1.out" \
        "$binary" --count "$1" "$moves" >/dev/null 2>&1
    callgrind_annotate "$out/$1.out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}
slidebar=$(count slidebar '*CountSlideBarMoves*')
qslider=$(count qslider '*CountQSliderMoves*')
echo "TSlideBar: $((slidebar / moves)) instructions per move"
echo "QSlider:   $((qslider / moves)) instructions per move"
awk -v a="$slidebar" -v b="$qslider" 'BEGIN { printf "ratio TSlideBar / QSlider: %.2f\n", a / b }'
rm -rf "$out"
