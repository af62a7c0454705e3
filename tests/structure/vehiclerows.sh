#!/bin/bash
# Compile probe of the vehicle table: a copy of the protocol header with a type added after the
# last one compiles when the type has its row in kVehicleNames and is refused, with the table's
# own static assertion and no other error, when it has none. The header as it stands compiles.
# Usage: vehiclerows.sh <C++ compiler> <zukvprotocol_global.h> <include dir>...
compiler=${1:?compiler}
header=${2:?header}
shift 2
includes=()
for dir in "$@"; do includes+=("-I$dir"); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "vehicle rows probe: $1"
    [ -n "$2" ] && printf '%s\n' "$2"
    exit 1
}

# Builds the copy in <dir>: LC_ALL=C, so GCC quotes as clang does.
build() {
    LC_ALL=C "$compiler" -std=c++17 -fPIC -fsyntax-only "-I$1" "${includes[@]}" -x c++ - 2>&1 <<<'#include "zukvprotocol_global.h"'
}

variant() {
    mkdir -p "$work/$1"
    cp "$header" "$work/$1/zukvprotocol_global.h"
    printf '%s\n' "$work/$1/zukvprotocol_global.h"
}

plain=$(variant plain)
output=$(build "$work/plain") || fail "the header as it stands does not compile" "$output"

# A type after the last one; the last type is the enumerator before End.
added=$(variant added)
sed -i -E 's/^( *)End,$/\1Probe,\n\1End,/' "$added"
grep -q '^ *Probe,$' "$added" || fail "no enumerator End to add a type before"
rowed=$(variant rowed)
cp "$added" "$rowed"
sed -i -E 's/^( *)(\{ PROTOCOL_TYPE::Sbus, .*\},)$/\1\2\n\1{ PROTOCOL_TYPE::Probe, "probe", "", "", "", "" },/' "$rowed"
grep -q 'PROTOCOL_TYPE::Probe, "probe"' "$rowed" || fail "no row of Sbus to add a row after"

output=$(build "$work/rowed") || fail "a type added with its row does not compile" "$output"

line=$(grep -n 'static_assert(inCodeOrder()' "$added" | cut -d: -f1)
[ -n "$line" ] || fail "the header holds no static_assert(inCodeOrder()"
output=$(build "$work/added") && fail "a type added without its row compiles"
errors=$(printf '%s\n' "$output" | grep -E '(^|[^A-Za-z])(fatal )?error:')
[ -n "$errors" ] || fail "the build failed without a compiler error" "$output"
expected="zukvprotocol_global\\.h:$line:[0-9]+: error: static.assert(ion)? failed.*one row of vehicle names a type"
others=$(printf '%s\n' "$errors" | grep -Ev "$expected")
[ -z "$others" ] || fail "errors other than the table's assertion at line $line:" "$output"
printf '%s\n' "$errors"
echo "vehicle rows probe: a type without its row refused at zukvprotocol_global.h:$line as expected"
