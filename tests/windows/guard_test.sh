#!/usr/bin/env bash
# One copy per logon: a second start shows "Hourwick It is already running"
# in a box captioned "Message", creates no window of its own, writes no file
# and ends with status 0 once the box is closed; the first copy goes on.
source "$(dirname "$0")/wine.sh"

start_wine_desktop wm
copy_program
start_program
before=$(ls -A "$PROG")
wine "$PROG/hourwick.exe" >>"$E2E_TMP/second.log" 2>&1 &
second=$!
E2E_PIDS+=($second)
refusal() { xdotool search --onlyvisible --name '^Message$' 2>/dev/null | head -n 1; }
wait_for 60 refusal || fail "the second copy showed no refusal"
box=$(refusal)
sleep 0.5
import -window "$box" "$ARTIFACTS/windows-refusal.png"
[ "$(xdotool search --onlyvisible --name "^${MAIN_TITLE}\$" | wc -l)" -eq 1 ] || fail "more than one main window"
xdotool windowactivate --sync "$box" key Return
wait_for 10 process_gone "$second" || fail "the refusing copy did not end after its box"
status=0
wait "$second" || status=$?
[ "$status" -eq 0 ] || fail "the refusing copy ended with status $status"
[ "$(ls -A "$PROG")" = "$before" ] || fail "the refusing copy wrote files: $(ls -A "$PROG")"
main_window_shown || fail "the first copy is gone"
start_run
stop_run
end_program
echo "windows guard test: the second copy was refused and ended with status 0"
