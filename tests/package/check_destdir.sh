#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR), as a distribution's
# package is made, and checks the tree: no path of the build or the sources
# in any installed file (once debugging information is split off, as a
# package's build does), the library with its SONAME and no run path, no run
# path in any program or plugin where the library lies in a folder the system
# searches; and a build with the tests off still has a test target that passes.
# Usage: check_destdir.sh BUILD_DIR SOURCE_DIR LIBDIR_IS_SYSTEM(ON|OFF)
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$2")
libdir_is_system="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
DESTDIR="$root" cmake --install "$build" >/dev/null

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
is_elf() { [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = "177ELF" ]; }

library=$(find "$root" -name 'libTessamar.so.*.*' -type f | head -n 1)
[ -n "$library" ] || { echo "FAIL: no versioned libTessamar installed"; exit 1; }
major=$(sed -n 's/^Version: \([0-9]*\)\..*/\1/p' "$(find "$root" -name Tessamar.pc)")
readelf -d "$library" | grep -q "(SONAME).*\[libTessamar\.so\.$major\]" || fail "$library has no SONAME libTessamar.so.$major"

while IFS= read -r -d '' file; do
    shown="${file#"$root"}"
    checked="$file"
    if is_elf "$file"; then
        run_path=$(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
        if [ -n "$run_path" ]; then
            if [ "$file" = "$library" ]; then
                fail "$shown has the run path $run_path"
            elif [ "$libdir_is_system" = ON ]; then
                fail "$shown has the run path $run_path, though the library lies in a system folder"
            fi
        fi
        # The tree a package is made from holds no debugging information.
        checked="$work/stripped"
        objcopy --strip-debug "$file" "$checked"
    fi
    for path in "$build" "$source_dir"; do
        if grep -qF "$path" "$checked"; then
            fail "$shown names $path"
        fi
    done
done < <(find "$root" -type f -print0)

# A build with the tests off: its test target runs none, and passes.
cmake -S "$source_dir" -B "$work/no-tests" -G Ninja -DBUILD_TESTING=OFF -DTESSAMAR_DEMO=OFF >/dev/null
cmake --build "$work/no-tests" --target test >/dev/null || fail "the test target of a build without tests fails"

[ "$failures" -eq 0 ] || exit 1
echo "staged tree ok: $(find "$root" -type f | wc -l) files"
