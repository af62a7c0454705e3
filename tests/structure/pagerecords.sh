#!/bin/bash
# The page areas (every area of app/ but the kit and the parameters) set no record by hand:
# - no record, reply or acknowledgement id as a number: none of the protocol class's ids, no
#   `...Id = <number>` of their own, no `case 0x..:`, no record's first byte compared with one;
# - no structure or channel wire id worked out by hand (channel ids 176-239 added to, compared
#   with or chosen between), no structure id or size assigned or given in a brace initialiser;
# - no record byte written by position (`bytes[2] = `, a hand-made little-endian write, a named
#   byte position `kXxxAt = 9`).
# The codes are named in the protocol library, the records in the structure catalogue and the
# converter tables. Usage: pagerecords.sh <source root>
root=${1:?source root}
areas="advanced assign basic calibration core devpara fw mainwindow mr sync telemetry telemetrydata widgets"

# The ids of the protocol class's enum, and those every tree must name (older trees lack them).
header="$root/lib/ZUKVProtocol/zufcsprotocolbase.h"
named=$(sed -n 's/^[[:space:]]*[A-Za-z]*Id = 0x\([0-9A-Fa-f]*\),.*/\1/p' "$header" 2>/dev/null)
fixed="DF DE 60 61 6A 6B F1 F0 A5 A6 F3 F2 D5 D4 C7 C6 C9 C8 DA E4 E5 5F 5B 6D 6C D0 D1 E2 E3 DB 2A 2B C0 C1 C2 CB CC BB FD FC FA"
# The heartbeat's 0x10 is a common bit mask; it is left out.
ids=$(printf '%s\n' $named $fixed | tr 'a-f' 'A-F' | grep -vx 10 | sort -u | paste -sd'|')
# A protocol id not used as a bit operand.
codes="(?<![&|^~])(?<![&|^~] )\\b0x(?i:$ids)\\b"
ownIds='\b\w*Id\s*=\s*(0x[0-9A-Fa-f]+|[1-9][0-9]*)\b'
caseCode='\bcase\s+0x[0-9A-Fa-f]+\s*:'
firstByte='\[0\]\s*[!=]=\s*0x[0-9A-Fa-f]+'
ch='(?:17[6-9]|1[89][0-9]|2[0-3][0-9])'
idWords='\b\w*(?:id|Id|ID|index|Index)\b'
channelIds="$idWords\s*(?:[-+]|[<>]=?|[!=]=)\s*$ch\b|\b$ch\s*\+\s*$idWords|\?\s*$ch\s*:\s*$ch\b"
idOrSize='\.(?:id|size)\s*=\s*(?:[0-9]|k[A-Z]|\w+\s*[-+]\s*[0-9])'
braceRecord='\bZuParaStruct\s+\w+\s*\{\s*[^,{}]+,\s*(?:[0-9]+|[^,{}]+,\s*[0-9]+)\s*,'
bytesName='\b(?:bytes|b|buf|data|record|rec|block|payload|copy|reply|answer)'
byteWrite="$bytesName\[[0-9]+\]\s*=[^=]|$bytesName\[\w+\s*\+\s*[0-9]+\]\s*=[^=]"
bytePlace='\bk\w*At\s*=\s*[0-9]+'
all="$codes|$ownIds|$caseCode|$firstByte|$channelIds|$idOrSize|$braceRecord|$byteWrite|$bytePlace"

status=0
for area in $areas; do
    for file in "$root"/app/"$area"/*.cpp "$root"/app/"$area"/*.h; do
        [ -e "$file" ] || continue
        # Only code: line comments are left out.
        found=$(sed 's#//.*##' "$file" | grep -nP "$all")
        if [ -n "$found" ]; then
            echo "${file#"$root"/}:"
            echo "$found" | sed 's/^/  /'
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "no record set by hand in the page areas"
exit $status
