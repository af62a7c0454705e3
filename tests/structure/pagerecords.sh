#!/bin/bash
# The page areas set no record by hand: no reply or acknowledgement code of the structures on
# their own commands as a number, no structure id or size assigned, no record byte written by
# position. The codes are named in the protocol library, the records in the structure catalogue
# and the converter tables. Usage: pagerecords.sh <source root>
root=${1:?source root}
areas="calibration assign devpara advanced telemetry mr fw basic"
codes='\b0x(DF|DE|60|61|6A|6B|F1|F0|A5|A6|F3|F2|D5|D4|C7|C6|C9|C8|DA|E4|E5|5F|5B)\b'
idOrSize='\.(id|size)[[:space:]]*=[^=]'
byteWrite='\bbytes\[[0-9]+\][[:space:]]*=[^=]'
status=0
for area in $areas; do
    for file in "$root"/app/"$area"/*.cpp "$root"/app/"$area"/*.h; do
        [ -e "$file" ] || continue
        # Only code: line comments are left out.
        found=$(sed 's#//.*##' "$file" | grep -niE "$codes|$idOrSize|$byteWrite")
        if [ -n "$found" ]; then
            echo "${file#"$root"/}:"
            echo "$found" | sed 's/^/  /'
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "no record set by hand in the page areas"
exit $status
