#!/usr/bin/env bash
# Instructions per fader move (with its repaints) in the mixer example's
# window, counted by callgrind, against the same window of QSliders; and the
# example's faders with every part of SkinSlider's feel against none of it.
# Usage: bench/mixer_instructions.sh BUILD_DIR [MOVES]
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
ensure_packages valgrind
binary="$1/bench/bench_mixer"
moves="${2:-200}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() {
    valgrind --tool=callgrind --toggle-collect='*CountMoves*' --callgrind-out-file="$out/$1.out" \
        "$binary" --count "$1" "$moves" 2>/dev/null | sed 's/^/  /' >&2
    callgrind_annotate "$out/$1.out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}
mixer=$(count mixer)
qslider=$(count qslider)
none=$(count mixer-none)
all=$(count mixer-all)
echo "Mixer:               $((mixer / moves)) instructions per move"
echo "QSlider:             $((qslider / moves)) instructions per move"
echo "Mixer, no feel:      $((none / moves)) instructions per move"
echo "Mixer, all the feel: $((all / moves)) instructions per move"
awk -v a="$mixer" -v b="$qslider" 'BEGIN { printf "ratio mixer / QSlider: %.2f\n", a / b }'
awk -v a="$all" -v b="$none" 'BEGIN { printf "ratio all the feel / none: %.2f\n", a / b }'
