#!/usr/bin/env bash
# Checks the sources' format, builds the project and runs every test: once in a release build with
# warnings as errors, once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# the tests of skins on several threads under ThreadSanitizer, and cross-built
# for 64-bit ARM, where the numbers' tests run under qemu.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages "${BUILD_PACKAGES[@]}" qt6-tools-dev valgrind qt6-svg-dev xvfb xauth xdotool imagemagick \
    dbus-daemon at-spi2-core python3-pyatspi clang-format abigail-tools "${PYTHON_PACKAGES[@]}" "${DOCS_PACKAGES[@]}"

echo "== Every source file in the format of .clang-format"
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort | xargs clang-format --dry-run --Werror

export QT_QPA_PLATFORM=offscreen
export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/ccache}"

echo "== Release build (installed under /usr, as a distribution's package is)"
configure_and_build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAMAR_WERROR=ON -DTESSAMAR_BENCH=ON -DTESSAMAR_DESIGNER=ON \
    -DTESSAMAR_PYTHON=ON -DCMAKE_INSTALL_PREFIX=/usr
ctest --test-dir build/release --output-on-failure

echo "== API reference (a warning, an undocumented public member among them, fails)"
cmake --build build/release --target docs

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
configure_and_build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTESSAMAR_WERROR=ON \
    "-DCMAKE_CXX_FLAGS=$sanitizers" "-DCMAKE_EXE_LINKER_FLAGS=$sanitizers"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/sanitize --output-on-failure

echo "== ThreadSanitizer build of the tests of skins on several threads"
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAMAR_WERROR=ON \
    "-DCMAKE_CXX_FLAGS=-fsanitize=thread" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread" >/dev/null
cmake --build build/tsan --target tst_skinthreads -- -j"$(nproc)"
env -u ASAN_OPTIONS -u LSAN_OPTIONS -u UBSAN_OPTIONS \
    TSAN_OPTIONS="halt_on_error=1:suppressions=$PWD/tests/tsan.supp" \
    ctest --test-dir build/tsan -R '^tst_skinthreads$' --output-on-failure

echo "== 64-bit ARM: cross-built, tests run under qemu"
ensure_foreign_architecture arm64
ensure_packages "${ARM64_PACKAGES[@]}"
configure_and_build build/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release \
    -DTESSAMAR_WERROR=ON -DTESSAMAR_DEMO=OFF -DTESSAMAR_CORE_TESTS=ON
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
ctest --test-dir build/arm64 --output-on-failure
