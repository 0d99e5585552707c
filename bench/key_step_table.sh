#!/usr/bin/env bash
# What dial_instructions.sh and range_instructions.sh share: a benchmark
# with --count KIND keys|startup N and --footprint KIND N, counted by
# callgrind for each kind (the first is the one the others are held
# against), printed as a table of instructions per key step, start-up of N
# and heap per control, each with its ratio to the first kind's.
# Usage: bench/key_step_table.sh BINARY STEPS N KIND...
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
ensure_packages valgrind
binary="$1"
steps="$2"
count="$3"
shift 3
kinds=("$@")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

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

base="${kinds[0]}"
q_keys=$(cost "$out/$base-keys.out" MeasureKeySteps)
q_startup=$(cost "$out/$base-startup.out" MeasureStartup)
q_heap=$("$binary" --footprint "$base" "$count" | awk '{ print $4 }')
printf '%-11s %10s %6s %14s %6s %12s %6s\n' kind key_step ratio startup ratio heap/control ratio
for kind in "${kinds[@]}"; do
    keys=$(cost "$out/$kind-keys.out" MeasureKeySteps)
    startup=$(cost "$out/$kind-startup.out" MeasureStartup)
    heap=$("$binary" --footprint "$kind" "$count" | awk '{ print $4 }')
    awk -v k="$kind" -v v="$keys" -v qv="$q_keys" -v s="$startup" -v qs="$q_startup" -v h="$heap" -v qh="$q_heap" \
        -v n="$steps" 'BEGIN { printf "%-11s %10d %6.2f %14d %6.2f %12d %6.2f\n", k, v / n, v / qv, s, s / qs, h, h / qh }'
done
