#!/usr/bin/env bash
# One copy per logon: a second start shows "Hourwick It is already running"
# in a box captioned "Message", creates no window of its own, writes no file
# and ends with status 0 once the box is closed; the first copy goes on. The
# mark is the semaphore "Hourwick_Semaphore", which every version's copies
# hold: held by another program, it refuses a start just the same.
source "$(dirname "$0")/wine.sh"
[ -n "${HOLD_SEMAPHORE:-}" ] || fail "no semaphore holder (HOLD_SEMAPHORE)"

refusal() { xdotool search --onlyvisible --name '^Message$' 2>/dev/null | head -n 1; }
# Waits for the refusal of the copy, closes it and sees the copy end with
# status 0, having written nothing.
expect_refusal() { # pid artifact
  local copy=$1 box status=0
  wait_for 60 refusal || fail "the copy showed no refusal"
  box=$(refusal)
  sleep 0.5
  import -window "$box" "$ARTIFACTS/$2"
  xdotool windowactivate --sync "$box" key Return
  wait_for 10 process_gone "$copy" || fail "the refusing copy did not end after its box"
  wait "$copy" || status=$?
  [ "$status" -eq 0 ] || fail "the refusing copy ended with status $status"
  [ "$(ls -A "$PROG")" = "$before" ] || fail "the refusing copy wrote files: $(ls -A "$PROG")"
}

start_wine_desktop wm
copy_program
start_program
before=$(ls -A "$PROG")
wine "$PROG/hourwick.exe" >>"$E2E_TMP/second.log" 2>&1 &
second=$!
E2E_PIDS+=($second)
wait_for 60 refusal || fail "the second copy showed no refusal"
[ "$(xdotool search --onlyvisible --name "^${MAIN_TITLE}\$" | wc -l)" -eq 1 ] || fail "more than one main window"
expect_refusal "$second" windows-refusal.png
main_window_shown || fail "the first copy is gone"
start_run
stop_run
end_program

before=$(ls -A "$PROG")
wine "$HOLD_SEMAPHORE" Hourwick_Semaphore >"$E2E_TMP/holder.log" 2>&1 &
holder=$!
E2E_PIDS+=($holder)
wait_for 30 grep -q "^held" "$E2E_TMP/holder.log" || fail "the semaphore could not be held"
wine "$PROG/hourwick.exe" >>"$E2E_TMP/held.log" 2>&1 &
third=$!
E2E_PIDS+=($third)
expect_refusal "$third" windows-refusal-held.png
main_window_shown && fail "a copy started while another program held the mark"
kill "$holder"
wait "$holder" 2>/dev/null || true
start_program
end_program
echo "windows guard test: a second copy and a held Hourwick_Semaphore were refused, each ending with status 0"
