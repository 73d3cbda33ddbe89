#!/usr/bin/env bash
# hourwick --add-time and --stop --at against the real program: without a
# copy running (the files changed by the command itself) and with one (the
# change made in the copy and seen on its bus at once), the refusals and
# their exit status, the log lines and the report of the days they name; the
# D-Bus methods AddTime and StopAt called directly.
source "$(dirname "$0")/desktop.sh"
binary=$1

# The log and the arguments name local times: one clock for the test and the program.
export TZ=UTC
start_desktop bus tray
prog=$E2E_TMP/prog
install_program "$binary" "$prog"

expect_said() { [ "$ERR" = "hourwick: $1" ] || fail "the command said '$ERR', not 'hourwick: $1'"; }
total_line() { tr -d '\r' <"$prog/hourwick.ini" | grep '^Item0='; }
last_logged() { tr -d '\r' <"$prog/log.txt" | tail -n 1; }
log_lines() { tr -d '\r' <"$prog/log.txt" | sed 1d | wc -l; }
report_csv() { "$prog/hourwick" --report --from 2026-12-29 --to 2027-01-03 --csv | tr -d '\r'; }

# --- No copy runs: the command changes the files itself and starts none.
expect_exit 0 --add-time "MY WORK" 1:30 --at "2026-12-30 17:30"
[ "$(total_line)" = "Item0=My work @ 5400" ] || fail "the settings hold $(total_line)"
[ "$(last_logged)" = "2026-12-30 17:30:00   01:30:00   01:30:00   My work    ADDED" ] ||
  fail "the log line is '$(last_logged)'"
[ ! -e "$prog/hourwick.run" ] || fail "a crash record was left"
! service_up || fail "--add-time started a copy"
# The date and the time as two arguments; no total goes below zero.
expect_exit 0 --add-time "My work" -2h --at 2026-12-31 09:00:05
[ "$(total_line)" = "Item0=My work @ 0" ] || fail "taking back more than there was left $(total_line)"
[ "$(last_logged)" = "2026-12-31 09:00:05   -01:-30:00   00:00:00   My work    ADDED" ] ||
  fail "the log line of time taken back is '$(last_logged)'"
expect_exit 1 --add-time Nothing 10m
expect_said "there is no task Nothing in the list"
expect_exit 2 --add-time "My work" 1h30
expect_exit 2 --add-time "My work" 10 --at 24:00
expect_exit 2 --start --at 17:30
expect_exit 1 --stop --at 17:30
expect_said "Hourwick is not running"
[ "$(log_lines)" -eq 2 ] || fail "the refusals wrote to the log"
report=$(report_csv)
grep -qx "2026-12-30,My work,5400" <<<"$report" && grep -qx "2026-12-31,My work,-5400" <<<"$report" ||
  fail "the report of the added time is: $report"
echo "without a copy passed"

# --- A copy runs: the command goes through it.
run_program "$prog"
wait_for 10 service_up || fail "the service did not come up"
expect_exit 0 --add-time "My work" 600 --at "2027-01-01 18:00"
[ "$(bus_property Total)" = 600 ] || fail "the copy's total is $(bus_property Total)"
[ "$(total_line)" = "Item0=My work @ 600" ] || fail "the copy saved $(total_line)"
[ "$(last_logged)" = "2027-01-01 18:00:00   00:10:00   00:10:00   My work    ADDED" ] ||
  fail "the copy logged '$(last_logged)'"

expect_exit 0 --start
started=$(date +%s)
sleep 4
expect_exit 1 --add-time "My work" 60
expect_said "a run on My work is on; stop it first"
expect_exit 1 --stop --at "$(date -d @$((started - 100)) '+%F %T')"
[[ "$ERR" == "hourwick: the run started later, at "* ]] || fail "a moment before the run: $ERR"
expect_exit 1 --stop --at "$(date -d @$(($(date +%s) + 100)) '+%F %T')"
expect_said "that moment is still to come"
[ "$(bus_property Running)" = true ] || fail "a refused --stop --at ended the run"
at=$(date -d @$((started + 2)) '+%F %T')
expect_exit 0 --stop --at "$at"
[ "$(bus_property Running)" = false ] || fail "--stop --at left the run on"
logged=$(last_logged)
[[ "$logged" =~ ^"$at"\ \ \ 00:00:0([123])\ \ \ 00:10:0[123]\ \ \ My\ work$ ]] ||
  fail "--stop --at logged '$logged'"
run=${BASH_REMATCH[1]}
[ "$(total_line)" = "Item0=My work @ $((600 + run))" ] || fail "--stop --at saved $(total_line) for a run of $run"
expect_exit 1 --stop --at "$at"
expect_said "no run is on"

# The bus's own methods, as a launcher would call them.
dbus-send --session --print-reply --dest=$service $object $interface.AddTime \
  string:"my work" int32:-60 int64:"$(date -d '2027-01-02 08:00' +%s)" >/dev/null ||
  fail "AddTime over the bus failed"
[ "$(bus_property Total)" = $((540 + run)) ] || fail "AddTime over the bus left the total $(bus_property Total)"
[ "$(last_logged)" = "2027-01-02 08:00:00   00:-01:00   00:09:0${run}   My work    ADDED" ] ||
  fail "AddTime over the bus logged '$(last_logged)'"
dbus-send --session --print-reply --dest=$service $object $interface.Start >/dev/null
sleep 2
if dbus-send --session --print-reply --dest=$service $object $interface.StopAt \
  int64:$(($(date +%s) + 3600)) >/dev/null 2>"$E2E_TMP/stopat.err"; then
  fail "StopAt of a moment to come was not refused"
fi
dbus-send --session --print-reply --dest=$service $object $interface.StopAt int64:"$(date +%s)" >/dev/null ||
  fail "StopAt over the bus failed"
[ "$(bus_property Running)" = false ] || fail "StopAt over the bus left the run on"

report=$(report_csv)
grep -qx "2027-01-01,My work,600" <<<"$report" && grep -q "^2027-01-02,My work," <<<"$report" ||
  fail "the report with the copy's additions is: $report"
echo "with a copy passed"

# --- A copy that holds the single-instance mark but cannot be reached (it
# has no bus): the command waits for it, then changes nothing.
copy=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.GetConnectionUnixProcessID string:$service | awk '{print $NF}')
kill -TERM "$copy"
wait_for 10 process_gone "$copy" || fail "the copy did not end"
DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_TMP/no-bus "$prog/hourwick" >>"$E2E_TMP/busless.log" 2>&1 &
busless=$!
E2E_PIDS+=("$busless")
wait_for 10 main_window || fail "the copy without a bus shows no window"
before=$(tr -d '\r' <"$prog/hourwick.ini")
lines=$(log_lines)
expect_exit 1 --add-time "My work" 60
expect_said "Hourwick runs but does not answer within 10 seconds; nothing was changed"
[ "$(tr -d '\r' <"$prog/hourwick.ini")" = "$before" ] && [ "$(log_lines)" = "$lines" ] ||
  fail "the command wrote beside a copy that holds the mark"
kill -TERM "$busless"
wait_for 10 process_gone "$busless" || fail "the copy without a bus did not end"
echo "beside a copy out of reach passed"

# --- A copy killed during a run: the command takes the run from the crash
# record first, as a start does, so that neither total is lost.
run_program "$prog"
wait_for 10 service_up || fail "the service did not come up"
expect_exit 0 --start
sleep 3
before=$(bus_property Total)
copy=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.GetConnectionUnixProcessID string:$service | awk '{print $NF}')
kill -KILL "$copy"
wait_for 10 process_gone "$copy" || fail "the killed copy did not end"
[ -e "$prog/hourwick.run" ] || fail "the killed copy left no crash record"
lines=$(log_lines)
expect_exit 0 --add-time "My work" 60
[ ! -e "$prog/hourwick.run" ] || fail "the crash record was left"
[ "$(log_lines)" = $((lines + 2)) ] || fail "the log got $(($(log_lines) - lines)) lines, not the run's and the added"
recovered=$(tr -d '\r' <"$prog/log.txt" | tail -n 2 | head -n 1 | awk '{ split($3, t, ":"); print t[1] * 3600 + t[2] * 60 + t[3] }')
[ "$recovered" -ge 2 ] || fail "the recovered run is $recovered seconds"
[ "$(total_line)" = "Item0=My work @ $((before + recovered + 60))" ] ||
  fail "the settings hold $(total_line), not $before + $recovered + 60"
echo "after a crash passed"
echo "add time test passed"
