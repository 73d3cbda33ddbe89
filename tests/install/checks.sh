# What the install tests share, sourced first: a temporary folder removed at
# the end, failures told and counted so that one run shows them all, and a
# wait for a condition.
set -uo pipefail
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

wait_until() { # seconds command...
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.05
  done
}

# Ends the test, passed when nothing failed.
finish() { # name
  [ $failures = 0 ] && echo "$1 test passed"
  exit $((failures > 0))
}
