#!/usr/bin/env bash
# The Debian package as lintian sees it, info and pedantic tags included: the
# one line allowed is the program's own word "Stoped", which its English text
# spells so.
set -uo pipefail
deb=$1
allowed='I: hourwick: spelling-error-in-binary [Ss]toped stopped [[]usr/bin/hourwick[]]'
output=$(lintian -I --pedantic "$deb" 2>/dev/null)
rc=$?
unexpected=$(grep -vx "$allowed" <<<"$output")
if [ $rc -ne 0 ] || [ -n "$unexpected" ]; then
  echo "FAIL: lintian (exit $rc) says:" >&2
  echo "$output" >&2
  exit 1
fi
echo "lintian test passed"
