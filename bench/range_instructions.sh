#!/usr/bin/env bash
# Instructions (callgrind) of range sliders against QSlider, in a warm
# process: a handle's key step of one slider alone in its window (counted
# over STEPS), and N sliders built and shown, with heap bytes per slider.
# Usage: bench/range_instructions.sh BUILD_DIR [STEPS] [N]
set -euo pipefail
exec "$(dirname "$0")/key_step_table.sh" "$(realpath "$1")/bench/bench_range" "${2:-200}" "${3:-1000}" \
    qslider range range-skin
