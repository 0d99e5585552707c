#!/usr/bin/env bash
# Fuzzes the description reader with libFuzzer for a bounded time.
# Usage: tests/fuzz/run_fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev
seconds="${1:-60}"
flags="-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer"
CC=clang CXX=clang++ configure_and_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DTESSAMAR_FUZZ=ON "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address"
corpus=build/fuzz/corpus
mkdir -p "$corpus"
cp -n tests/fuzz/seeds/* "$corpus"/
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"
build/fuzz/tests/fuzz/fuzz_description -max_total_time="$seconds" -print_final_stats=1 -max_len=8192 \
    -dict=tests/fuzz/description.dict "$corpus"
