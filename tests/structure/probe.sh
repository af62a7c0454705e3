#!/bin/bash
# One compile probe: builds its target and passes only when the build fails with the error the
# form exists for and no other: every error names the source's line marked "// refused" in the
# form's block (#elif defined(KV_PROBE_<form>)) and matches the message pattern. A build that
# succeeds, an error elsewhere (another line, another file, a fatal one) or with another message
# fails. Usage: probe.sh <build dir> <target> <source> <form> <message pattern (grep -E)>
build=${1:?build dir}
target=${2:?target}
source=${3:?source}
form=${4:?form}
pattern=${5:?message pattern}

# Fails the probe: the build's output, then why, then the lines it is about.
refuse() {
    printf '%s\n' "$output"
    echo "probe $form: $1"
    [ -n "$2" ] && printf '%s\n' "$2"
    exit 1
}

# The marked line of the form's block.
line=$(awk -v form="KV_PROBE_$form" '
    /^#(el)?if / { inside = index($0, "defined(" form ")") > 0 }
    /^#endif/ { inside = 0 }
    inside && /\/\/ refused$/ { print NR; exit }' "$source")
[ -n "$line" ] || refuse "no line marked \"// refused\" in its block of $source"

# In the C locale GCC quotes with ' as clang does.
output=$(LC_ALL=C cmake --build "$build" --target "$target" 2>&1) && refuse "compiled, but it must be refused at line $line"

name=$(basename "$source")
errors=$(printf '%s\n' "$output" | grep -E '(^|[^A-Za-z])(fatal )?error:')
[ -n "$errors" ] || refuse "the build failed without a compiler error"
expected="(^|/)${name//./\\.}:$line:[0-9]+: error: "
others=$(printf '%s\n' "$errors" | grep -Ev "$expected")
[ -z "$others" ] || refuse "errors other than at $name:$line:" "$others"
unmatched=$(printf '%s\n' "$errors" | grep -Ev "$expected.*($pattern)")
[ -z "$unmatched" ] || refuse "at $name:$line, another message than /$pattern/:" "$unmatched"
echo "probe $form: refused at $name:$line as expected"
