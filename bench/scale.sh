#!/usr/bin/env bash
# Instructions per operation (callgrind) in a window of N sliders, the skinned
# slider against QSlider, with heap and widgets per slider; writes a CSV and
# draws the chart docs/scale.svg from it.
# Usage: bench/scale.sh BUILD_DIR [N...]   (default N: 10 100 1000 3000)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
ensure_packages valgrind
binary="$1/bench/bench_scale"
shift
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(10 100 1000 3000)
csv=docs/scale.csv
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Inclusive instructions of the named Measure function.
cost() {
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v name="::$2(" '!found && index($0, name) && $1 ~ /^[0-9,]+$/ { gsub(",", "", $1); print $1; found = 1 }'
}

kinds=(slidebar slidebar-alpha slidebar-pixmap slidebar-svg skinslider qslider)

# The counts do not depend on what else runs: every run at once, as many
# as there are processors.
for n in "${sizes[@]}"; do
    for kind in "${kinds[@]}"; do
        echo "$kind $n"
    done
done | xargs -P "$(nproc)" -n 2 sh -c 'QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no \
    --toggle-collect="*Measure*" --callgrind-out-file="$2/$3-$4.out" "$1" --count "$3" "$4" >/dev/null 2>&1' \
    count "$binary" "$out"

echo "n,kind,build_show_paint,key,set_position,drag_move,orientation_switch,later_switch,steady_switch,heap_bytes_per_slider,widgets_per_slider" >"$csv"
for n in "${sizes[@]}"; do
    for kind in "${kinds[@]}"; do
        file="$out/$kind-$n.out"
        build=$(cost "$file" MeasureBuildAndShow)
        key=$(( ($(cost "$file" MeasureKeyEnd) + $(cost "$file" MeasureKeyHome)) / 2 ))
        position=$(( $(cost "$file" MeasureSetPosition) / 2 ))
        drag=$(( $(cost "$file" MeasureDragMove) / 2 ))
        switch=$(( $(cost "$file" MeasureOrientationSwitch) / 2 ))
        later=$(( $(cost "$file" MeasureLaterSwitches) / 10 ))
        steady=$(( $(cost "$file" MeasureSteadySwitches) / 8 ))
        read -r heap widgets < <(QT_QPA_PLATFORM=offscreen "$binary" --footprint "$kind" "$n" | awk '{ print $4, $6 }')
        echo "$n,$kind,$build,$key,$position,$drag,$switch,$later,$steady,$heap,$widgets" | tee -a "$csv"
    done
done
python3 bench/plot_scale.py "$csv" docs/scale.svg
echo "Chart: docs/scale.svg"
