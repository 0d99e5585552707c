#!/usr/bin/env bash
# Instructions (callgrind) of each kind of skin against QSlider, in a warm
# process with every value drawn once before: a value change of one slider
# alone in its window (a jump between two values, and a step of one, each
# counted over CHANGES), and N sliders sharing one skin built
# and shown, with heap bytes per slider. BENCH_SLIDER_SIZE=WxH and
# BENCH_NO_FOCUS=1 as for bench_formats.
# Usage: bench/formats_instructions.sh BUILD_DIR [CHANGES] [N]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
ensure_packages valgrind
binary="$1/bench/bench_formats"
changes="${2:-200}"
count="${3:-1000}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
kinds=(qslider plain frames ninepatch imagine scales svg)

# Inclusive instructions of the named Measure function.
cost() {
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v name="::$2(" '!found && index($0, name) && $1 ~ /^[0-9,]+$/ { gsub(",", "", $1); print $1; found = 1 }'
}

for kind in "${kinds[@]}"; do
    echo "$kind values $changes"
    echo "$kind steps $changes"
    echo "$kind startup $count"
done | xargs -P "$(nproc)" -n 3 sh -c 'valgrind --tool=callgrind --collect-atstart=no \
    --toggle-collect="*Measure*" --callgrind-out-file="$2/$3-$4.out" "$1" --count "$3" "$4" "$5" >/dev/null 2>&1' \
    count "$binary" "$out"

q_values=$(cost "$out/qslider-values.out" MeasureValueChanges)
q_steps=$(cost "$out/qslider-steps.out" MeasureValueSteps)
q_startup=$(cost "$out/qslider-startup.out" MeasureStartup)
q_heap=$("$binary" --footprint qslider "$count" | awk '{ print $4 }')
printf '%-10s %10s %6s %10s %6s %14s %6s %12s %6s\n' kind jump ratio step ratio startup ratio heap/slider ratio
for kind in "${kinds[@]}"; do
    values=$(cost "$out/$kind-values.out" MeasureValueChanges)
    steps=$(cost "$out/$kind-steps.out" MeasureValueSteps)
    startup=$(cost "$out/$kind-startup.out" MeasureStartup)
    heap=$("$binary" --footprint "$kind" "$count" | awk '{ print $4 }')
    awk -v k="$kind" -v v="$values" -v qv="$q_values" -v t="$steps" -v qt="$q_steps" -v s="$startup" -v qs="$q_startup" \
        -v h="$heap" -v qh="$q_heap" -v n="$changes" \
        'BEGIN { printf "%-10s %10d %6.2f %10d %6.2f %14d %6.2f %12d %6.2f\n", k, v / n, v / qv, t / n, t / qt, s, s / qs, h, h / qh }'
done
