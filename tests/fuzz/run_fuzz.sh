#!/usr/bin/env bash
# Fuzzes with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer
# for a bounded time per target. Every target runs, whatever the ones before
# it found; a line per target says what it did, and the script fails when any
# target found something.
# Usage: tests/fuzz/run_fuzz.sh [SECONDS] [TARGET...]
#   SECONDS  per target (default 60)
#   TARGET   fuzz_description, fuzz_roundtrip, fuzz_bitmap, fuzz_svg, fuzz_skin, fuzz_skinsvg,
#            fuzz_skinini, fuzz_skinpicture, fuzz_valuetext
#            (default: all)
# FUZZ_PARALLEL=1 runs the targets side by side.
# Corpora grow in build/fuzz/corpus/TARGET; anything found is written to
# build/fuzz/findings/, and each target's log to build/fuzz/logs/TARGET.log.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/common.sh
ensure_packages "${BUILD_PACKAGES[@]}" qt6-svg-dev clang libclang-rt-14-dev
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_description fuzz_roundtrip fuzz_bitmap fuzz_svg fuzz_skin fuzz_skinsvg fuzz_skinini
    fuzz_skinpicture fuzz_valuetext)

export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/ccache}"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ configure_and_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=OFF \
    -DTESSAMAR_FUZZ=ON "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
mkdir -p build/fuzz/findings build/fuzz/logs
kind_of() {
    case "$1" in
        fuzz_bitmap) echo bitmap ;;
        fuzz_svg) echo svg ;;
        fuzz_skin) echo skin ;;
        fuzz_skinsvg) echo skinsvg ;;
        fuzz_skinini) echo skinini ;;
        fuzz_skinpicture) echo skinpicture ;;
        fuzz_valuetext) echo valuetext ;;
        *) echo description ;;
    esac
}

# One target for the given time; its exit status is libFuzzer's.
fuzz_one() {
    local target=$1 kind
    kind=$(kind_of "$target")
    local corpus="build/fuzz/corpus/$target"
    mkdir -p "$corpus"
    cp -n tests/fuzz/seeds/"$kind"/* "$corpus"/
    "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=262144 \
        -rss_limit_mb=4096 -timeout=20 -dict="tests/fuzz/$kind.dict" \
        -artifact_prefix="build/fuzz/findings/$target-" "$corpus" >"build/fuzz/logs/$target.log" 2>&1
}

# With FUZZ_PARALLEL=1 the targets run side by side (a processor each is
# best), else one after another.
pids=()
for target in "${targets[@]}"; do
    echo "== $target, $seconds s (log: build/fuzz/logs/$target.log)"
    if [ "${FUZZ_PARALLEL:-0}" = 1 ]; then
        fuzz_one "$target" &
        pids+=($!)
    else
        status=0
        fuzz_one "$target" || status=$?
        pids+=("done:$status")
    fi
done

summary=()
failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    log="build/fuzz/logs/$target.log"
    corpus="build/fuzz/corpus/$target"
    status=0
    case "${pids[$i]}" in
        done:*) status=${pids[$i]#done:} ;;
        *) wait "${pids[$i]}" || status=$? ;;
    esac
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    peak=$(grep -o 'stat::peak_rss_mb: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    files=$(find "$corpus" -type f | wc -l)
    if [ "$status" -eq 0 ]; then
        summary+=("$target: no finding, $runs runs in $seconds s, corpus $files files, peak $peak MB")
    else
        failed=1
        summary+=("$target: FINDING (exit $status), see $log and build/fuzz/findings/$target-*")
        tail -n 40 "$log"
    fi
done
printf '%s\n' "${summary[@]}"
exit "$failed"
