#!/usr/bin/env bash
# scripts/install-deps: which package states count as there to use, what it
# asks apt-get for, and how it waits for another apt-get. dpkg-query, apt-get
# and id are stand-ins that answer from this test's tables and note their calls.
source "$(dirname "$0")/checks.sh"
script=$1

source "$script"
set +e # the script's own settings came with it

# dpkg-query's "want flag status" -> whether the package is there to use.
status_cases=(
  "install ok installed|yes"
  "hold ok installed|yes"
  "deinstall ok installed|yes"
  "install ok triggers-pending|yes"
  "install ok triggers-awaited|yes"
  "install ok unpacked|no"
  "install ok half-configured|no"
  "install ok half-installed|no"
  "deinstall ok config-files|no"
  "unknown ok not-installed|no"
  "install reinstreq half-installed|no"
  "install reinstreq installed|no"
)
for case in "${status_cases[@]}"; do
  status=${case%|*} expected=${case#*|}
  got=$(echo "pkg $status" | usable_packages)
  if [ "$expected" = yes ]; then want=pkg; else want=; fi
  [ "$got" = "$want" ] || fail "status '$status' gave '$got', expected '$want'"
done
[ "$(printf 'a install ok installed\nb install ok unpacked\nc hold ok triggers-pending\n' |
  usable_packages | tr '\n' ' ')" = "a c " ] || fail "several lines are not read one by one"

# The stand-ins. The status table holds "name want flag status" lines; a
# name not in it is unknown to dpkg. apt-get fails its update with the lock
# message as many times as the file update-locked says, or with another
# error when update-broken exists.
mkdir "$tmp/bin"
cat >"$tmp/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
shift 2 # -W -f=...
rc=0
for name in "$@"; do
  line=$(grep "^$name " "$STATUS_TABLE") && echo "$line" || { echo "dpkg-query: no packages found matching $name" >&2; rc=1; }
done
exit $rc
EOF
cat >"$tmp/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >>"$CALLS"
if [[ " $* " == *" update "* ]]; then
  if [ -e "$STATE/update-broken" ]; then echo "E: The repository is not signed." >&2; exit 100; fi
  locked=$(cat "$STATE/update-locked" 2>/dev/null || echo 0)
  if [ "$locked" -gt 0 ]; then
    echo $((locked - 1)) >"$STATE/update-locked"
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 7 (apt-get)" >&2
    exit 100
  fi
fi
exit 0
EOF
printf '#!/bin/sh\necho "$USER_ID"\n' >"$tmp/bin/id"
# A wait that would never end fails after a few turns instead.
cat >"$tmp/bin/sleep" <<'EOF'
#!/usr/bin/env bash
echo >>"$STATE/sleeps"
[ "$(wc -l <"$STATE/sleeps")" -le 10 ]
EOF
chmod +x "$tmp/bin/"*
export STATUS_TABLE=$tmp/status CALLS=$tmp/calls STATE=$tmp/state

# Runs the script on a machine where every package of the lists is installed
# but for the "name status" pairs given; "name -" makes a package unknown.
# LOCKED_UPDATES and BROKEN_UPDATE set up apt-get's answers to the update.
# Leaves its exit code in $rc, its error output in $tmp/err.
run_with() { # user-id options changes...
  local user=$1 options=$2
  shift 2
  rm -rf "$CALLS" "$STATE" && mkdir "$STATE"
  echo "${LOCKED_UPDATES:-0}" >"$STATE/update-locked"
  [ -z "${BROKEN_UPDATE:-}" ] || touch "$STATE/update-broken"
  printf '%s install ok installed\n' "${program_packages[@]}" "${package_packages[@]}" \
    "${test_packages[@]}" >"$STATUS_TABLE"
  local change name
  for change in "$@"; do
    name=${change%% *}
    sed -i "/^$name /d" "$STATUS_TABLE"
    [ "${change#* }" = - ] || echo "$change" >>"$STATUS_TABLE"
  done
  USER_ID=$user PATH=$tmp/bin:$PATH bash "$script" $options >"$tmp/out" 2>"$tmp/err"
  rc=$?
}
calls() { cat "$CALLS" 2>/dev/null; }

run_with 1000 "" "qt6-wayland install ok triggers-pending"
[ $rc = 0 ] && [ -z "$(calls)" ] || fail "a package with pending triggers was taken for missing: rc $rc, $(calls)"

run_with 1000 "" "qt6-wayland install ok half-configured" "cmake -" "lintian -"
[ $rc = 1 ] || fail "a user without root was not stopped (rc $rc)"
grep -qx '  sudo apt-get install -y --no-install-recommends cmake qt6-wayland' "$tmp/err" ||
  fail "the line for the user is not the missing program packages alone: $(cat "$tmp/err")"
[ -z "$(calls)" ] || fail "apt-get ran without root: $(calls)"

# Each list adds to the one before it.
for options in "" --package --tests; do
  run_with 1000 "$options" "cmake -" "dpkg-dev -" "lintian -" "dex install ok unpacked"
  case $options in
    "") want="cmake" ;;
    --package) want="cmake dpkg-dev" ;;
    --tests) want="cmake dpkg-dev dex lintian" ;;
  esac
  grep -qx "  sudo apt-get install -y --no-install-recommends $want" "$tmp/err" ||
    fail "with '$options' the missing packages named were: $(cat "$tmp/err")"
done

run_with 0 "" "cmake -" "lintian -"
[ $rc = 0 ] || fail "the install as root failed (rc $rc): $(cat "$tmp/err")"
[ "$(calls)" = "apt-get update
apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends cmake" ] ||
  fail "root's apt-get calls were: $(calls)"

LOCKED_UPDATES=2 run_with 0 "" "cmake -"
[ $rc = 0 ] && [ "$(grep -c update "$CALLS")" = 3 ] && grep -q ' install .* cmake$' "$CALLS" ||
  fail "a locked package list was not waited for: rc $rc, $(calls)"
grep -q 'Waiting for another apt-get' "$tmp/err" || fail "the wait was not told: $(cat "$tmp/err")"

BROKEN_UPDATE=yes run_with 0 "" "cmake -"
[ $rc != 0 ] && [ "$(calls)" = "apt-get update" ] ||
  fail "a failed update was retried or followed by an install: rc $rc, $(calls)"
grep -q 'not signed' "$tmp/err" || fail "the update's error was not shown: $(cat "$tmp/err")"

finish install-deps
