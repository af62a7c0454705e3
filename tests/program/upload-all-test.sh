#!/usr/bin/env bash
# The program itself, started in a working directory laid out by scripts/lay-out-workdir (as
# scripts/run lays it out), against the simulator gncsim in standby on two free UDP ports: after
# the automatic download-all and its sync pass, Upload all (pressed by the program's test hooks)
# says that all parameters were uploaded, and the simulator holds every block byte for byte as
# it served it.
#   upload-all-test.sh <source dir> <build dir> <program> <gncsim> <mr|fw|qp> <en_US|zh_CN>
set -euo pipefail
[ $# -eq 6 ] || { echo "usage: $0 <source dir> <build dir> <program> <gncsim> <vehicle> <language>" >&2; exit 2; }
src=$1 build=$2 program=$3 gncsim=$4 vehicle=$5 language=$6
work=$(mktemp -d)
simpid=
cleanup() {
  if [ -n "$simpid" ]; then kill "$simpid" 2>/dev/null || true; wait "$simpid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for f in report.txt gncsim.log program.log; do
    [ -f "$work/$f" ] && { echo "--- $f" >&2; tail -n 60 "$work/$f" >&2; }
  done
  exit 1
}

# Two UDP ports of the loopback that nothing holds now (never the sample's 6160 and 6161).
read -r simport localport < <(perl -MIO::Socket::INET -e '
  my @s = map { IO::Socket::INET->new(Proto => "udp", LocalAddr => "127.0.0.1", LocalPort => 0) or die "$!" } 1 .. 2;
  print join(" ", map { $_->sockport } @s), "\n";')
"$src/scripts/lay-out-workdir" "$build" "$work/run" --link "$simport:$localport" --language "$language"

# The texts the program shows, from the translation file of the language.
shown() {
  perl -e '
    my ($file, $key) = @ARGV;
    open(my $in, "<:encoding(UTF-8)", $file) or die "$file: $!"; local $/; my $ts = <$in>;
    my ($context) = $ts =~ m{<context>\s*<name>ZUKVMainWindow</name>(.*?)</context>}s or die "no context";
    my ($text) = $context =~ m{<source>\Q$key\E</source>\s*<translation>(.*?)</translation>}s or die "no $key";
    my %e = (amp => "&", lt => "<", gt => ">", quot => "\"", apos => "\x27");
    $text =~ s/&(\w+);/$e{$1}/g;
    binmode(STDOUT, ":encoding(UTF-8)"); print $text;' "$src/translations/keldrovane_$language.ts" "$1"
}
info=$(shown MsgInfo)
downloaded=$(shown MsgDownloadTaskSuccess)
uploaded=$(shown MsgUploadTaskSuccess)

"$gncsim" --vehicle "$vehicle" --config "$work/run/sysconfig.xml" --fc-mode standby --telemetry-period 100 \
  --dump-start "$work/served.txt" --dump-stop "$work/held.txt" >"$work/gncsim.log" 2>&1 &
simpid=$!
# Until it says it listens (or ends).
for _ in $(seq 200); do
  grep -q "listening" "$work/gncsim.log" 2>/dev/null && break
  kill -0 "$simpid" 2>/dev/null || fail "the simulator did not start"
  sleep 0.05
done
grep -q "listening" "$work/gncsim.log" || fail "the simulator does not listen"

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
set +e
(cd "$work/run" && KV_TEST_HOOKS=1 KV_TEST_REPORT="$work/report.txt" KV_TEST_UPLOAD_ALL=1 \
  timeout -k 5 150 "$program" >"$work/program.log" 2>&1)
status=$?
set -e
kill "$simpid"
wait "$simpid" || fail "the simulator ended with an error"
simpid=
[ $status -eq 0 ] || fail "the program ended with status $status"

report=$work/report.txt
[ -f "$report" ] || fail "the program reported nothing"
grep -qxF "vehicle $(case $vehicle in mr) echo 1 ;; fw) echo 2 ;; qp) echo 3 ;; esac)" "$report" \
  || fail "the window is not the $vehicle one"
grep -qxF "download-all 1" "$report" || fail "the automatic download-all did not succeed"
grep -qxF "download-line $downloaded" "$report" || fail "the download-all's line does not say '$downloaded'"
grep -qxF "upload-all pressed" "$report" || fail "Upload all was not pressed"
grep -qxF "upload-all 1" "$report" || fail "upload-all did not succeed"
# The box is an information box whose text is the one line: the report's next line is the run's end.
[ "$(grep -A1 -xF "box informationblue $info|$uploaded" "$report" | sed -n 2p)" = "upload-all 1" ] \
  || fail "no box says '$uploaded' and nothing more"
[ -s "$work/served.txt" ] || fail "the simulator wrote no blocks"
if ! cmp -s "$work/served.txt" "$work/held.txt"; then
  echo "blocks held otherwise than served (served, then held):" >&2
  diff "$work/served.txt" "$work/held.txt" | grep '^[<>]' | cut -c1-200 >&2 || true
  fail "the simulator holds blocks otherwise than it served them"
fi
echo "$vehicle $language: download-all, upload-all, $(wc -l <"$work/served.txt") blocks as served"
