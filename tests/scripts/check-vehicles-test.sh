#!/usr/bin/env bash
# scripts/check-vehicles on a scratch tree: each case is one source file under app/; the check
# must fail on the ones marked "bad" and name their line, and pass the ones marked "ok".
set -u
src=$1
command -v perl >/dev/null || { echo "no perl"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/scripts"
cp "$src/scripts/check-vehicles" "$dir/scripts/"
cd "$dir" || exit 1
fail=0
# check <ok|bad> <what> <source>
check() {
  local want=$1 what=$2
  rm -rf app && mkdir -p app/page
  printf '%s\n' "$3" >app/page/case.cpp
  if out=$(scripts/check-vehicles 2>&1); then got=ok; else got=bad; fi
  if [ "$got" != "$want" ]; then
    echo "$what: expected $want, got $got: $out"
    fail=1
  elif [ "$want" = bad ] && ! grep -q 'app/page/case.cpp:[0-9]' <<<"$out"; then
    echo "$what: the line is not named: $out"
    fail=1
  fi
}
check bad "comparison" 'bool f(int vehicle) { return vehicle == 2; }'
check bad "number first" 'bool f() { return 3 != m_vehicleType; }'
check bad "kit call" 'bool f() { return kit()->vehicleType() >= 2; }'
check bad "held under another name" 'void f() {
    const int t = vehicleType();
    if (t == 2) g();
}'
check bad "held, braced" 'void f() {
    int kind { getProtocolType() };
    if (kind != 1) g();
}'
check bad "case lines" 'int f(int vehicle) {
    switch (vehicle) {
    case PROTOCOL_FCS_MR:
        return 0;
    case 2:
        return 1;
    }
    return 2;
}'
check bad "switch on one line" 'int f(int vehicle) { switch (vehicle) { case 2: return 1; default: return 0; } }'
check bad "switch line with the first case" 'int f(int vehicle) {
    switch (vehicle) { case 3: return 1;
    default: return 0;
    }
}'
check bad "switch over a held name" 'int f() {
    const auto v = kit()->vehicleType();
    switch (v) { case 1: return 1; default: return 0; }
}'
check bad "two cases on a line" 'int f(int vehicle) {
    switch (vehicle) {
    case PROTOCOL_FCS_FW: case 3:
        return 1;
    }
    return 0;
}'
check bad "gate list" 'auto g = ZuGate::onVehicles({ PROTOCOL_FCS_MR, 2 });'
check ok "names" 'bool f(int vehicle) { return vehicle == PROTOCOL_FCS_FW; }'
check ok "an event type" 'bool f(QEvent* event) { return event->type() == 2; }'
check ok "a switch over something else" 'int f(int page) { switch (page) { case 2: return 1; default: return 0; } }'
check ok "a name not held" 'void f() {
    const int t = rowCount();
    if (t == 2) g();
}'
check ok "a held name compared by name" 'void f() {
    const int t = vehicleType();
    if (t == PROTOCOL_FCS_QP) g();
}'
check ok "after a one-line switch" 'int f(int vehicle, int page) {
    switch (vehicle) { case PROTOCOL_FCS_MR: return 1; default: break; }
    switch (page) {
    case 2:
        return 2;
    }
    return 0;
}'
check ok "a comment" '// vehicle == 2 used to be written here
int f();'
exit $fail
