#!/usr/bin/env bash
# Instructions (callgrind) of a value change through a logarithmic value
# scale against the same change without one, for each control: a key step
# of one control alone in its window, counted over STEPS in a warm process,
# and N controls built and shown. Each pair is one table (the plain control
# first, the ratio of the scaled one to it).
# Usage: bench/valuescale_instructions.sh BUILD_DIR [STEPS] [N]
set -euo pipefail
binary="$(realpath "$1")/bench/bench_valuescale"
for control in slider knob range; do
    "$(dirname "$0")/key_step_table.sh" "$binary" "${2:-200}" "${3:-1000}" "$control" "$control-log"
done
