#!/usr/bin/env bash
# Writes the ABI baseline (tests/abi/Tessamar-1.abi.gz) from a release build
# (RelWithDebInfo: the types come from its debug information). Only at a
# deliberate change of the binary interface, which a new major version
# (a new SOVERSION) goes with; see the README.
# Usage: tests/abi/renew_baseline.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
library=$(find "$prefix" -name 'libTessamar.so.*.*' -type f | head -n 1)
abidw --headers-dir "$prefix/include/Tessamar" --drop-private-types --drop-undefined-syms --no-show-locs \
    --no-corpus-path --no-comp-dir-path --type-id-style hash "$library" | gzip -9 -n >"$here/Tessamar-1.abi.gz"
echo "wrote $here/Tessamar-1.abi.gz from $library"
