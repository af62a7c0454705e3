#!/usr/bin/env bash
# scripts/check-format on a scratch repository: a badly formatted file fails the check whether
# git tracks it or not yet; an ignored one and a deleted tracked one are left alone.
set -u
src=$1
command -v clang-format-14 >/dev/null || command -v clang-format >/dev/null || { echo "no clang-format"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/scripts" "$dir/app" "$dir/build"
cp "$src/scripts/check-format" "$dir/scripts/"
cp "$src/.clang-format" "$dir/"
cd "$dir" || exit 1
git init -q . && git config user.email t@t && git config user.name t
printf '/build/\n' >.gitignore
printf 'int f();\n' >app/kept.cpp
printf 'int g();\n' >app/gone.cpp
git add -A && git commit -qm base
printf 'int  h( ) ;\n' >build/ignored.cpp
fail=0
out=$(scripts/check-format) || { echo "formatted tree refused: $out"; fail=1; }
printf 'int  h( ) ;\n' >app/new.cpp
out=$(scripts/check-format) && { echo "untracked app/new.cpp passed"; fail=1; }
case $out in *app/new.cpp*) ;; *) echo "untracked file not named: $out"; fail=1 ;; esac
scripts/check-format --fix
out=$(scripts/check-format) || { echo "after --fix: $out"; fail=1; }
grep -q 'int  h' build/ignored.cpp || { echo "--fix touched an ignored file"; fail=1; }
rm app/gone.cpp
out=$(scripts/check-format) || { echo "with a tracked file deleted: $out"; fail=1; }
exit $fail
