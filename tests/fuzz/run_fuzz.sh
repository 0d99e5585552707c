#!/usr/bin/env bash
# Fuzzes with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer
# for a bounded time per target.
# Usage: tests/fuzz/run_fuzz.sh [SECONDS] [TARGET...]
#   SECONDS  per target (default 60)
#   TARGET   fuzz_description, fuzz_roundtrip, fuzz_bitmap (default: all three)
# Corpora grow in build/fuzz/corpus/TARGET; anything found is written to
# build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_description fuzz_roundtrip fuzz_bitmap)

export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/ccache}"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ configure_and_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=OFF \
    -DTESSAMAR_FUZZ=ON "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
mkdir -p build/fuzz/findings
for target in "${targets[@]}"; do
    case "$target" in
        fuzz_bitmap) kind=bitmap ;;
        *) kind=description ;;
    esac
    corpus="build/fuzz/corpus/$target"
    mkdir -p "$corpus"
    cp -n tests/fuzz/seeds/"$kind"/* "$corpus"/
    echo "== $target, $seconds s"
    "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=262144 \
        -rss_limit_mb=4096 -timeout=20 -dict="tests/fuzz/$kind.dict" \
        -artifact_prefix="build/fuzz/findings/$target-" "$corpus"
done
