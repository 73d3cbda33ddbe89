#!/usr/bin/env bash
# The README's report examples are what the program prints for the README's
# example log: each indented block after a "<!-- example: ARGUMENTS -->" line
# is the output of `hourwick ARGUMENTS --log LOG`, LOG being the block after
# "<!-- example: log -->".
#   readme_examples_test.sh PROGRAM README
set -euo pipefail
program=$1 readme=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The indented block after the marker line, without its indent.
block() { # marker
  awk -v marker="<!-- example: $1 -->" '
    $0 == marker { inside = 1; next }
    inside && /^    / { for (; blanks > 0; blanks--) print ""; print substr($0, 5); seen = 1; next }
    inside && /^$/ && seen { blanks++; next }
    inside && seen { exit }' "$readme"
}

fail() { echo "FAIL: $*" >&2; exit 1; }

block log | sed 's/$/\r/' >"$scratch/log.txt"
[ "$(wc -l <"$scratch/log.txt")" -gt 1 ] || fail "the README has no example log"
# The JSON names the log where the README's reader keeps it.
shown_log=/home/me/.local/share/hourwick/log.txt
checked=0
while IFS= read -r arguments; do
  read -ra words <<<"$arguments"
  HOME=$scratch XDG_DATA_HOME=$scratch TZ=UTC LC_ALL=C.UTF-8 \
    "$program" "${words[@]}" --log "$scratch/log.txt" >"$scratch/out" 2>"$scratch/err" ||
    fail "hourwick $arguments ended with status $?: $(cat "$scratch/err")"
  tr -d '\r' <"$scratch/out" | sed "s|$scratch/log.txt|$shown_log|" >"$scratch/printed"
  block "$arguments" >"$scratch/shown"
  diff -u "$scratch/shown" "$scratch/printed" >&2 ||
    fail "the README shows another output of hourwick $arguments than the program prints"
  checked=$((checked + 1))
done < <(sed -nE 's/^<!-- example: (--[^>]*[^ ]) -->$/\1/p' "$readme")
[ "$checked" -gt 0 ] || fail "the README shows no report of its example log"
echo "the README's $checked report examples are what the program prints"
