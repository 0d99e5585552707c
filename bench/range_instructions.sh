#!/usr/bin/env bash
# Instructions (callgrind) of range sliders against QSlider, in a warm
# process: a handle's key step of one slider alone in its window (counted
# over STEPS), and N sliders built and shown, with heap bytes per slider.
# Usage: bench/range_instructions.sh BUILD_DIR [STEPS] [N]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
ensure_packages valgrind
binary="$1/bench/bench_range"
steps="${2:-200}"
count="${3:-1000}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
kinds=(qslider range range-skin)

cost() {
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v name="::$2(" '!found && index($0, name) && $1 ~ /^[0-9,]+$/ { gsub(",", "", $1); print $1; found = 1 }'
}

for kind in "${kinds[@]}"; do
    echo "$kind keys $steps"
    echo "$kind startup $count"
done | xargs -P "$(nproc)" -n 3 sh -c 'valgrind --tool=callgrind --collect-atstart=no \
    --toggle-collect="*Measure*" --callgrind-out-file="$2/$3-$4.out" "$1" --count "$3" "$4" "$5" >/dev/null 2>&1' \
    count "$binary" "$out"

q_keys=$(cost "$out/qslider-keys.out" MeasureKeySteps)
q_startup=$(cost "$out/qslider-startup.out" MeasureStartup)
q_heap=$("$binary" --footprint qslider "$count" | awk '{ print $4 }')
printf '%-10s %10s %6s %14s %6s %10s %6s\n' kind key_step ratio startup ratio heap/slider ratio
for kind in "${kinds[@]}"; do
    keys=$(cost "$out/$kind-keys.out" MeasureKeySteps)
    startup=$(cost "$out/$kind-startup.out" MeasureStartup)
    heap=$("$binary" --footprint "$kind" "$count" | awk '{ print $4 }')
    awk -v k="$kind" -v v="$keys" -v qv="$q_keys" -v s="$startup" -v qs="$q_startup" -v h="$heap" -v qh="$q_heap" \
        -v n="$steps" 'BEGIN { printf "%-10s %10d %6.2f %14d %6.2f %10d %6.2f\n", k, v / n, v / qv, s, s / qs, h, h / qh }'
done
