#!/usr/bin/env bash
# Compares an installed libTessamar with the committed ABI baseline by
# libabigail's abidiff: a class of an installed header whose size, layout or
# vtable changed, or a symbol removed, fails. New functions are allowed; so
# are changes behind a private pointer, which no program sees.
# Usage: tests/abi/check_baseline.sh LIBRARY
set -euo pipefail
here=$(dirname "$(realpath "$0")")
baseline=$(mktemp)
report=$(mktemp)
trap 'rm -f "$baseline" "$report"' EXIT
gunzip -c "$here/Tessamar-1.abi.gz" >"$baseline"
status=0
abidiff --no-added-syms "$baseline" "$1" >"$report" || status=$?
if [ "$status" -ne 0 ]; then
    cat "$report"
    echo "the binary interface differs from tests/abi/Tessamar-1.abi.gz (abidiff status $status);"
    echo "at a deliberate change, renew it: tests/abi/renew_baseline.sh BUILD_DIR (see the README)"
    exit 1
fi
echo "ABI as the baseline"
