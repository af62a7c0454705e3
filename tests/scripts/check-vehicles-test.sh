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
# Compared, switched or held as a number, the compiler refuses a vehicle (structure.probe.*);
# these are the forms that reach a number first.
check bad "cast, compared" 'bool f(PROTOCOL_TYPE vehicle) { return int(vehicle) == 2; }'
check bad "switch over a cast" 'int f(PROTOCOL_TYPE vehicle) {
    switch (int(vehicle)) { case 2: return 1; default: return 0; }
}'
check bad "static cast of the kit's type" 'int f() { return static_cast<int>(kit()->vehicleType()); }'
check bad "C cast" 'bool f() { return (int)m_vehicleType > 1; }'
check bad "narrow cast" 'quint8 f() { return quint8(getProtocolType()); }'
check bad "code compared" 'bool f(PROTOCOL_TYPE vehicle) { return protocolTypeCode(vehicle) == 2; }'
check bad "number first" 'bool f() { return 3 != protocolTypeCode(m_vehicleType); }'
check bad "over two lines" 'bool f(PROTOCOL_TYPE vehicle) {
    return protocolTypeCode(kit()->vehicleType())
        >= 2;
}'
check bad "code switched over" 'int f(PROTOCOL_TYPE v) {
    switch (protocolTypeCode(v)) {
    case 2:
        return 1;
    }
    return 0;
}'
check bad "code held under another name" 'void f() {
    const int t = protocolTypeCode(vehicleType());
    if (t == 2) g();
}'
check ok "names" 'bool f(PROTOCOL_TYPE vehicle) { return vehicle == PROTOCOL_FCS_FW; }'
check ok "the code for a file name" 'QString f() { return QStringLiteral("%1.xml").arg(protocolTypeCode(vehicle())); }'
check ok "the code as a bit" 'int f() { return 1 << protocolTypeCode(PROTOCOL_FCS_MR); }'
check ok "a cast of something else" 'int f(ESCAdjustType type, int page) { return int(type) + static_cast<int>(page); }'
check ok "a held code not compared" 'void f() {
    const int code = protocolTypeCode(vehicleType());
    log(code);
}'
check ok "a comment" '// int(vehicle) == 2 used to be written here
int f();'
exit $fail
