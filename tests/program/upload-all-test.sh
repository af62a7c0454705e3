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
simpid= logpid=
stop_simulator() {
  if [ -n "$simpid" ]; then kill "$simpid" 2>/dev/null || true; wait "$simpid" 2>/dev/null || true; fi
  if [ -n "$logpid" ]; then wait "$logpid" 2>/dev/null || true; fi
  simpid= logpid=
}
cleanup() {
  stop_simulator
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

# The texts the program shows, from the translation file of the language: shown <context> <key>.
shown() {
  perl -e '
    my ($file, $name, $key) = @ARGV;
    open(my $in, "<:encoding(UTF-8)", $file) or die "$file: $!"; local $/; my $ts = <$in>;
    my $text;
    for my $context ($ts =~ m{<context>\s*<name>\Q$name\E</name>(.*?)</context>}sg) {
      ($text) = $context =~ m{<source>\Q$key\E</source>\s*<translation>(.*?)</translation>}s and last;
    }
    defined $text or die "no $key in $name";
    my %e = (amp => "&", lt => "<", gt => ">", quot => "\"", apos => "\x27");
    $text =~ s/&(\w+);/$e{$1}/g;
    binmode(STDOUT, ":encoding(UTF-8)"); print $text;' "$src/translations/keldrovane_$language.ts" "$1" "$2"
}
info=$(shown ZUKVMainWindow MsgInfo)
downloaded=$(shown ZUKVMainWindow MsgDownloadTaskSuccess)
uploaded=$(shown ZUKVMainWindow MsgUploadTaskSuccess)

# The program's local UDP port: it cannot take port 0, so one nothing holds now below the kernel's
# range for port 0 (no socket bound to port 0 takes it in between), never the sample's 6160 and
# 6161. Without room there, the kernel's pick for port 0; a port taken all the same before the
# program binds it is met by a new start on another one.
read -r ephemeral _ </proc/sys/net/ipv4/ip_local_port_range
local_port() {
  perl -MIO::Socket::INET -e '
    my ($ephemeral) = @ARGV; my $low = 10000;
    for (1 .. 1000) {
      last if $ephemeral <= $low + 1000;
      my $port = $low + int(rand($ephemeral - $low));
      next if $port == 6160 || $port == 6161;
      if (IO::Socket::INET->new(Proto => "udp", LocalAddr => "0.0.0.0", LocalPort => $port)) { print "$port\n"; exit 0; }
    }
    my $s = IO::Socket::INET->new(Proto => "udp", LocalAddr => "0.0.0.0", LocalPort => 0) or die "$!";
    print $s->sockport, "\n";' "$ephemeral"
}

# The simulator binds a port of its own choosing (--port 0), answers to the program's port, and
# names its port in the line saying that it listens: read from a FIFO as it comes (its dump of the
# blocks is written before that line), the rest of its output copied to the log after it.
mkfifo "$work/gncsim.out"
start_simulator() {
  : >"$work/gncsim.log"
  "$gncsim" --vehicle "$vehicle" --config "$src/resources/config/sysconfig.xml" --port 0 --peer-port "$localport" \
    --fc-mode standby --telemetry-period 100 --dump-start "$work/served.txt" --dump-stop "$work/held.txt" \
    >"$work/gncsim.out" 2>&1 &
  simpid=$!
  exec 3<"$work/gncsim.out"
  simport=
  local line deadline=$((SECONDS + 120))
  while [ -z "$simport" ]; do
    if ! IFS= read -r -t $((deadline > SECONDS ? deadline - SECONDS : 1)) line <&3; then
      exec 3<&-
      [ $SECONDS -lt $deadline ] || fail "the simulator said nothing of listening within 120 s"
      fail "the simulator did not start"
    fi
    printf '%s\n' "$line" >>"$work/gncsim.log"
    [[ "$line" =~ listening\ on\ udp\ 127\.0\.0\.1:([0-9]+), ]] && simport=${BASH_REMATCH[1]}
  done
  cat <&3 >>"$work/gncsim.log" &
  logpid=$!
  exec 3<&-
}

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
report=$work/report.txt
taken=
for attempt in 1 2 3 4 5; do
  localport=$(local_port)
  start_simulator
  "$src/scripts/lay-out-workdir" "$build" "$work/run" --link "$simport:$localport" --language "$language"
  rm -f "$report"
  # A link that cannot be opened ends the run at the type dialog instead of leaving it open.
  set +e
  (cd "$work/run" && KV_TEST_HOOKS=1 KV_TEST_REPORT="$report" KV_TEST_UPLOAD_ALL=1 KV_TEST_TYPE_DIALOG=cancel \
    timeout -k 5 150 "$program" >"$work/program.log" 2>&1)
  status=$?
  set -e
  # Another program took the local port before the program bound it: a new start.
  if grep -qF "local UDP port $localport is held" "$work/program.log" \
    || { [ -f "$report" ] && grep -qF "cannot bind UDP port $localport:" "$report"; }; then
    echo "attempt $attempt: local port $localport was taken; starting again" >&2
    stop_simulator
    taken=$localport
    continue
  fi
  taken=
  break
done
[ -z "$taken" ] || fail "the program's local port was taken before it bound it, five times (last $taken)"
kill "$simpid"
wait "$simpid" || fail "the simulator ended with an error"
simpid=
wait "$logpid" || true
logpid=
[ $status -eq 0 ] || fail "the program ended with status $status"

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
