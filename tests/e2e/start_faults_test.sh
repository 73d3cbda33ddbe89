#!/usr/bin/env bash
# Starts where the desktop fails the program. A session bus that takes
# connections and never answers: the window is shown within 2 s, the program
# says in one line that it goes on without the bus, and a signal still ends
# it within 5 s with the run kept; --status and --stop end within a second
# with status 1, --start, --toggle and --show well within their 10 s, also
# many at once, as a status bar polls. A bus that stops answering during a
# run: a signal ends the program within 5 s, with the run kept. No display: the program, and a
# --start that starts it, say at once in one line that Hourwick needs a
# desktop session, with status 1.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop bus
prog=$E2E_TMP/prog
install_program "$binary" "$prog"
bus=$DBUS_SESSION_BUS_ADDRESS

# Runs the program with arguments, and ends it if it hangs: RC, ERR and MS
# (milliseconds) tell how it went.
hw() {
  local start
  start=$(now_ms)
  RC=0
  timeout 15 "$prog/hourwick" "$@" >/dev/null 2>"$E2E_TMP/err" </dev/null || RC=$?
  MS=$(($(now_ms) - start))
  ERR=$(cat "$E2E_TMP/err")
}
one_line() { [ -n "$1" ] && [ "$(printf '%s\n' "$1" | wc -l)" -eq 1 ]; }
settings_total() { tr -d '\r' <"$prog/hourwick.ini" | sed -n 's/^Item0=My work @ \([0-9]*\)$/\1/p'; }

# --- A bus that hangs.
silent=$E2E_TMP/runtime/silent-bus
"$SILENT_BUS" "$silent" &
E2E_PIDS+=($!)
wait_for 5 test -S "$silent" || fail "the silent bus did not come up"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$silent

for mode in --status "--status --json" --stop; do
  # shellcheck disable=SC2086
  hw $mode
  [ "$RC" = 1 ] || fail "hourwick $mode on a silent bus exited with $RC"
  [ "$MS" -lt 1000 ] || fail "hourwick $mode on a silent bus took $MS ms"
  [ "$ERR" = "hourwick: no running Hourwick can be reached: the session bus does not answer" ] ||
    fail "hourwick $mode on a silent bus said: $ERR"
done
for mode in --start --toggle --show; do
  hw $mode
  [ "$RC" = 1 ] && [ "$MS" -lt 10000 ] && one_line "$ERR" ||
    fail "hourwick $mode on a silent bus exited with $RC after $MS ms, saying: $ERR"
done
# A status bar that asks every second piles nothing up: ten at once all end within the second.
start=$(now_ms)
pids=()
for _ in $(seq 10); do
  timeout 15 "$prog/hourwick" --status --json >/dev/null 2>&1 &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  rc=0
  wait "$pid" || rc=$?
  [ "$rc" = 1 ] || fail "a --status of ten at once exited with $rc"
done
[ $(($(now_ms) - start)) -lt 1500 ] || fail "ten --status at once took $(($(now_ms) - start)) ms"
echo "commands on a silent bus passed"

start=$(now_ms)
"$prog/hourwick" >"$E2E_TMP/program.log" 2>&1 &
program=$!
E2E_PIDS+=("$program")
wait_for 10 main_window || fail "no window on a silent bus"
shown=$(($(now_ms) - start))
[ "$shown" -lt 2000 ] || fail "the window on a silent bus was shown after $shown ms"
wait_for 2 grep -q 'session bus' "$E2E_TMP/program.log" || fail "the program did not say it goes without the bus"
[ "$(grep -c 'session bus' "$E2E_TMP/program.log")" -eq 1 ] ||
  fail "the program said more than one line of the bus: $(cat "$E2E_TMP/program.log")"
click_at "$(main_window)" 55 111 # Start
sleep 2.2
start=$(now_ms)
kill -TERM "$program"
wait_for 5 process_gone "$program" || fail "SIGTERM did not end the program on a silent bus within 5 s"
rc=0
wait "$program" || rc=$?
[ "$rc" = 0 ] || fail "the program on a silent bus exited with $rc after SIGTERM: $(cat "$E2E_TMP/program.log")"
total=$(settings_total)
[ -n "$total" ] && [ "$total" -ge 2 ] || fail "the run was not kept at SIGTERM: total '$total'"
[ "$(tr -d '\r' <"$prog/log.txt" | sed 1d | wc -l)" -eq 1 ] || fail "the run was not logged at SIGTERM"
echo "the program on a silent bus passed (window after $shown ms, ended $(($(now_ms) - start)) ms after SIGTERM)"

# --- A bus that stops answering while the program runs: the end waits on
# none of its calls for long.
export DBUS_SESSION_BUS_ADDRESS=$bus
rm -f "$prog/hourwick.ini" "$prog/log.txt"
"$prog/hourwick" >"$E2E_TMP/program.log" 2>&1 &
program=$!
E2E_PIDS+=("$program")
wait_for 10 main_window || fail "no window on a working bus"
wait_for 10 dbus-send --session --print-reply --dest=org.example.hourwick /org/example/hourwick \
  org.freedesktop.DBus.Peer.Ping || fail "the service did not come up"
daemon=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.DBus | awk '{print $NF}')
click_at "$(main_window)" 55 111 # Start
sleep 2.2
kill -STOP "$daemon"
start=$(now_ms)
kill -TERM "$program"
ended=0
wait_for 5 process_gone "$program" && ended=1
kill -CONT "$daemon"
[ "$ended" = 1 ] || fail "SIGTERM did not end the program within 5 s while the bus hung"
rc=0
wait "$program" || rc=$?
[ "$rc" = 0 ] || fail "the program exited with $rc when the bus hung: $(cat "$E2E_TMP/program.log")"
total=$(settings_total)
[ -n "$total" ] && [ "$total" -ge 2 ] || fail "the run was not kept when the bus hung: total '$total'"
echo "a bus that hangs during a run passed (ended $(($(now_ms) - start)) ms after SIGTERM)"

# --- No display: neither the program nor a --start that starts it waits or
# aborts; each says why in one line. The --start reaches a bus that works.
for display in "" ":$((RANDOM % 1000 + 5000))"; do
  for mode in "" --start; do
    start=$(now_ms)
    rc=0
    # shellcheck disable=SC2086
    env DISPLAY="$display" timeout 15 "$prog/hourwick" $mode >/dev/null 2>"$E2E_TMP/err" </dev/null || rc=$?
    ms=$(($(now_ms) - start))
    err=$(cat "$E2E_TMP/err")
    [ "$rc" = 1 ] || fail "hourwick $mode with DISPLAY='$display' exited with $rc: $err"
    [ "$ms" -lt 3000 ] || fail "hourwick $mode with DISPLAY='$display' took $ms ms"
    one_line "$err" && [[ "$err" == "hourwick: Hourwick needs a desktop session"* ]] ||
      fail "hourwick $mode with DISPLAY='$display' said: $err"
  done
done
echo "starts with no display passed"
echo "start faults test passed"
