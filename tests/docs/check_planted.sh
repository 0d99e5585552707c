#!/usr/bin/env bash
# The reference refuses an undocumented public member: a copy of a public
# header with one planted (a function, a property, a class, an enum value,
# each on its own) fails the reference's build, naming it; the header as it
# is passes.
# Usage: check_planted.sh DOXYFILE HEADER (one of the reference's own)
set -euo pipefail
doxyfile=$(realpath "$1")
header=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Builds the whole reference with the project's settings, the header given
# in place of the project's; prints the warnings, fails as the docs target does.
input=$(sed -n 's/^INPUT *= *//p' "$doxyfile")
enum_check="$(dirname "$0")/../../docs/reference/check_enum_values.py"
reference_of() {
    rm -rf "$work/out"
    (
        cat "$doxyfile"
        echo "INPUT = ${input//$header/$1}"
        echo "OUTPUT_DIRECTORY = $work/out"
    ) | doxygen - 2>&1 >/dev/null && python3 "$enum_check" "$work/out/xml"
}
grep -qF "$header" <<<"$input" || { echo "$header is not in the reference"; exit 1; }

reference_of "$header" >"$work/clean.log" || { echo "the header as it is fails:"; cat "$work/clean.log"; exit 1; }

plant() {
    local name=$1 after=$2 line=$3
    local planted="$work/$name/$(basename "$header")"
    mkdir -p "$(dirname "$planted")"
    # The planted line goes after the first line that matches `after`.
    awk -v after="$after" -v line="$line" '{ print } !done && $0 ~ after { print line; done = 1 }' "$header" >"$planted"
    grep -qF "$line" "$planted" || { echo "nothing to plant after /$after/"; exit 1; }
    if reference_of "$planted" >"$work/$name.log"; then
        echo "an undocumented $name passed"
        exit 1
    fi
    grep -q "$4" "$work/$name.log" || { echo "the failure does not name the planted $name:"; cat "$work/$name.log"; exit 1; }
}
plant function '^public:' '    void plantedFunction();' 'plantedFunction'
plant property 'Q_OBJECT' '    Q_PROPERTY(int plantedProperty READ plantedProperty)' 'plantedProperty'
plant class '^namespace Tessamar' 'class TESSAMAR_EXPORT PlantedClass { public: int planted; };' 'PlantedClass'
plant enum_value 'enum [A-Za-z]* {$' '        PlantedValue,' 'PlantedValue'
echo "undocumented members fail the reference"
