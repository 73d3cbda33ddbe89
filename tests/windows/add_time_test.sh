#!/usr/bin/env bash
# hourwick.exe --add-time and --stop --at under Wine: without a copy running
# the command changes the files itself; with one it goes through the pipe,
# and the copy saves and logs. Refusals end with status 1, arguments that do
# not read with 2.
source "$(dirname "$0")/wine.sh"

start_wine_desktop wm
copy_program
command_status() { # args... -> the status of hourwick.exe with them
  local status=0
  wine "$PROG/hourwick.exe" "$@" >>"$E2E_TMP/commands.log" 2>&1 </dev/null || status=$?
  echo "$status"
}
expect_status() { # status args...
  local want=$1 got
  shift
  got=$(command_status "$@")
  [ "$got" = "$want" ] || fail "hourwick.exe $* ended with $got, not $want: $(tail -n 3 "$E2E_TMP/commands.log")"
}
total_line() { lines_of "$PROG/hourwick.ini" | grep '^Item0='; }
last_logged() { lines_of "$PROG/log.txt" | tail -n 1; }

expect_status 0 --add-time "MY WORK" 1:30 --at "2026-12-30 17:30"
[ "$(total_line)" = "Item0=My work @ 5400" ] || fail "the settings hold $(total_line)"
[ "$(last_logged)" = "2026-12-30 17:30:00   01:30:00   01:30:00   My work    ADDED" ] ||
  fail "the log line is '$(last_logged)'"
expect_status 1 --add-time Nothing 10
expect_status 2 --add-time "My work" 1h30
expect_status 1 --stop --at 17:30
echo "without a copy passed"

start_program
expect_status 0 --add-time "my work" -600 --at "2027-01-01 18:00:00"
[ "$(total_line)" = "Item0=My work @ 4800" ] || fail "the copy saved $(total_line)"
[ "$(last_logged)" = "2027-01-01 18:00:00   00:-10:00   01:20:00   My work    ADDED" ] ||
  fail "the copy logged '$(last_logged)'"
start_run
started=$(date +%s)
sleep 3
expect_status 1 --add-time "My work" 60
expect_status 1 --stop --at "$(date -d @$((started - 100)) '+%F %T')"
running || fail "a refused --stop --at ended the run"
at=$(date -d @$((started + 1)) '+%F %T')
expect_status 0 --stop --at "$at"
wait_for 5 stopped || fail "--stop --at left the run on"
[[ "$(last_logged)" =~ ^"$at"\ \ \ 00:00:0[0-3]\ \ \ 01:20:0[0-3]\ \ \ My\ work$ ]] ||
  fail "--stop --at logged '$(last_logged)'"
end_program
echo "windows add time test passed"
