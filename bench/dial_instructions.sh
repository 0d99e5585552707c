#!/usr/bin/env bash
# Instructions (callgrind) of knobs against QDial under Fusion, in a warm
# process with every value drawn once before: a key step of one knob alone
# in its window (counted over STEPS), and N knobs sharing one skin built and
# shown, with heap bytes per knob.
# Usage: bench/dial_instructions.sh BUILD_DIR [STEPS] [N]
set -euo pipefail
exec "$(dirname "$0")/key_step_table.sh" "$(realpath "$1")/bench/bench_dial" "${2:-200}" "${3:-1000}" \
    qdial filmstrip turned svg
