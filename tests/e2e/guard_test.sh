#!/usr/bin/env bash
# One copy per user session: of twenty copies started at once exactly one runs,
# every other one shows the refusal, exits 0 and writes no file; a copy killed
# with SIGKILL never blocks the next start; a lock of the program's name held
# by another program refuses a start.
source "$(dirname "$0")/desktop.sh"
binary=$1
copies=20

start_desktop
prog=$E2E_TMP/prog
install_program "$binary" "$prog"
before=$(ls -A "$prog")

pids=()
for _ in $(seq $copies); do
  "$prog/hourwick" >/dev/null 2>&1 &
  pids+=($!)
done

refusals() { xdotool search --onlyvisible --name '^Message$' 2>/dev/null | wc -l; }
refusals_are() { [ "$(refusals)" -eq "$1" ]; }
wait_for 20 refusals_are $((copies - 1)) || fail "$(refusals) refusals, not $((copies - 1))"
wait_for 10 main_window || fail "no copy runs"
[ "$(xdotool search --onlyvisible --name "^${MAIN_TITLE}\$" | wc -l)" -eq 1 ] || fail "more than one main window"

for id in $(xdotool search --onlyvisible --name '^Message$'); do
  xdotool windowfocus --sync "$id" key Return
done

running=()
for pid in "${pids[@]}"; do
  if wait_for 5 process_gone "$pid"; then
    wait "$pid" || fail "a refusing copy exited with $?"
  else
    running+=("$pid")
  fi
done
[ ${#running[@]} -eq 1 ] || fail "${#running[@]} copies still run"
[ "$(ls -A "$prog")" = "$before" ] || fail "a copy wrote files: $(ls -A "$prog")"

kill -9 "${running[0]}"
wait "${running[0]}" 2>/dev/null || true
"$prog/hourwick" >/dev/null 2>&1 &
last=$!
E2E_PIDS+=($last)
wait_for 10 main_window || fail "the start after a killed copy did not come up"
[ "$(refusals)" -eq 0 ] || fail "the start after a killed copy was refused"
kill -9 "$last"
wait "$last" 2>/dev/null || true

# The mark is the lock Hourwick_Semaphore.lock in the runtime folder, which
# every version's copies take: held by another program, it refuses a start.
bash -c 'exec 9>"$1" && flock 9 && exec sleep 600' holder "$XDG_RUNTIME_DIR/Hourwick_Semaphore.lock" \
  >/dev/null 2>&1 &
E2E_PIDS+=($!)
locked() { ! flock -n "$XDG_RUNTIME_DIR/Hourwick_Semaphore.lock" true; }
wait_for 10 locked || fail "the lock could not be held"
"$prog/hourwick" >/dev/null 2>&1 &
held=$!
E2E_PIDS+=($held)
wait_for 20 refusals_are 1 || fail "no refusal while another program held the lock"
main_window_shown && fail "a copy started while another program held the lock"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Message$')" key Return
wait_for 5 process_gone "$held" || fail "the refused copy did not end"
wait "$held" || fail "the refused copy exited with $?"
[ "$(ls -A "$prog")" = "$before" ] || fail "the refused copy wrote files: $(ls -A "$prog")"
echo "guard test passed"
