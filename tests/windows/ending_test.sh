#!/usr/bin/env bash
# The ends a run may meet. The session ends (wineboot --end-session) during
# a run: the run is kept as Stop keeps it, folded, saved and logged, and the
# program ends. The program is killed during a run: the next start keeps the
# run from its record, with the ticks it had counted, as its window shows.
source "$(dirname "$0")/wine.sh"

start_wine_desktop wm
copy_program
start_program
start_run
sleep 2.2
wineboot --end-session
wait_for 20 process_gone "$PROGRAM" || fail "the program did not end with the session"
[ -f "$PROG/log.txt" ] || fail "the run at the session's end was not logged"
line=$(lines_of "$PROG/log.txt" | tail -n 1)
[[ "$line" =~ \ \ \ 00:00:0([23])\ \ \ 00:00:0[23]\ \ \ My\ work$ ]] || fail "the log line at the session's end is '$line'"
ended=${BASH_REMATCH[1]}
grep -aqx $'Item0=My work @ '"$ended"$'\r' "$PROG/hourwick.ini" || fail "the run at the session's end was not folded: $(grep -a Item0 "$PROG/hourwick.ini")"
[ ! -e "$PROG/hourwick.run" ] || fail "the record of the run stayed after the session's end"

start_program
start_run
sleep 3.3
kill -9 "$PROGRAM"
wait "$PROGRAM" 2>/dev/null || true
wait_for 10 main_window_gone || fail "the killed program's window stayed"
[ -f "$PROG/hourwick.run" ] || fail "the killed run left no record"
start_program
# The run is taken in once the window is shown.
record_gone() { [ ! -e "$PROG/hourwick.run" ]; }
wait_for 5 record_gone || fail "the record of the killed run is still there"
[ "$(lines_of "$PROG/log.txt" | wc -l)" -eq 3 ] || fail "the killed run was not logged: $(lines_of "$PROG/log.txt")"
# The count goes into the record at every tick and outlives the program
# however it ends: the killed run is kept with the ticks it had counted.
line=$(lines_of "$PROG/log.txt" | tail -n 1)
[[ "$line" =~ \ \ \ 00:00:0([234])\ \ \ 00:00:0([0-9])\ \ \ My\ work$ ]] || fail "the kept run's log line is '$line'"
kept=${BASH_REMATCH[1]}
[ "${BASH_REMATCH[2]}" -eq $((ended + kept)) ] || fail "the kept run's total is not the earlier total and its ticks: '$line'"
grep -aqx $'Item0=My work @ '"$((ended + kept))"$'\r' "$PROG/hourwick.ini" || fail "the kept run was not folded into the total: $(grep -a Item0 "$PROG/hourwick.ini")"
end_program
echo "windows ending test: the session's end kept $ended s, the start after a kill kept the killed run's $kept s"
