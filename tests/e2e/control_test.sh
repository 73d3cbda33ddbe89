#!/usr/bin/env bash
# The running program driven from outside: hourwick --toggle, --start,
# --stop, --show and --status [--json] against the real program on a private
# desktop with a session bus, the settings file and the log checked after
# each; its D-Bus service and the changes it announces; a command while a
# question is open over the window, and while an error is reported; and the
# paths where no copy runs: the copy that --start starts, the exit status and
# the one-second bound of --stop and --status, also without a bus.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop bus tray
prog=$E2E_TMP/prog
install_program "$binary" "$prog"

service_pid() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:$service | awk '{print $NF}'
}
running_is() { [ "$(bus_property Running)" = "$1" ]; }
settings() { [ ! -f "$1/hourwick.ini" ] || tr -d '\r' <"$1/hourwick.ini"; }
log_lines() { [ -f "$1/log.txt" ] && tr -d '\r' <"$1/log.txt" | sed 1d | wc -l || echo 0; }
# The log's last line with every digit as 0, and the settings with every
# total as N: what a run leaves whatever its length and its date.
log_shape() { tr -d '\r' <"$1/log.txt" | tail -n 1 | tr '0-9' '0'; }
settings_shape() { settings "$1" | sed -E 's/ @ [0-9]+$/ @ N/'; }
stored_total() { settings "$1" | sed -n 's/^Item0=My work @ \([0-9]*\)$/\1/p'; }
logged_run() { tr -d '\r' <"$1/log.txt" | tail -n 1 | awk '{ split($3, t, ":"); print t[1] * 3600 + t[2] * 60 + t[3] }'; }
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
windows_named_are() { [ "$(windows_named "$1")" -eq "$2" ]; }
# Ends the copy that the bus names, and waits until it is gone.
end_copy() {
  local pid
  pid=$(service_pid) || fail "no copy to end"
  kill -TERM "$pid"
  wait_for 10 process_gone "$pid" || fail "the copy did not end"
}

# --- Start and Stop by clicks, then by commands: the same files.
clicked=$E2E_TMP/clicked
install_program "$binary" "$clicked"
run_program "$clicked"
click_at "$(main_window)" 55 111 # Start
sleep 2.2
click_at "$(main_window)" 166 111 # Stop
wait_for 5 test -f "$clicked/log.txt" || fail "Stop by a click wrote no log"
end_copy

run_program "$prog"
wait_for 10 service_up || fail "the service did not come up"
expect_exit 0 --status
[ "$OUT" = stopped ] || fail "--status said '$OUT' while stopped"
expect_exit 0 --status --json
[ "$(jq -r .class <<<"$OUT")" = stopped ] && [ "$(jq -r .text <<<"$OUT")" = stopped ] ||
  fail "--status --json said $OUT while stopped"
[ "$(jq -r .tooltip <<<"$OUT")" = $'My work\nTime: 00:00:00' ] || fail "the stopped tooltip is $OUT"

expect_exit 0 --toggle
running_is true || fail "--toggle started no run"
sleep 2.2
expect_exit 0 --status
[[ "$OUT" =~ ^My\ work:\ 00:0[1-4]$ ]] || fail "--status said '$OUT' during a run"
expect_exit 0 --status --json
[ "$(jq -r .class <<<"$OUT")" = running ] && [ "$(jq -r .text <<<"$OUT")" = "$(jq -r '.tooltip | split("\n")[0]' <<<"$OUT")" ] &&
  [[ "$(jq -r .text <<<"$OUT")" =~ ^My\ work:\ 00:0[1-4]$ ]] || fail "--status --json said $OUT during a run"
[ "$(jq -c . <<<"$OUT")" != "" ] && [ "$(printf '%s\n' "$OUT" | wc -l)" -eq 1 ] || fail "--status --json is no single line"

# Start during a run changes nothing: the run goes on, nothing is written.
elapsed=$(bus_property Elapsed)
before=$(settings "$prog")
expect_exit 0 --start
[ "$(log_lines "$prog")" -eq 0 ] && [ "$(settings "$prog")" = "$before" ] || fail "--start during a run wrote"
[ "$(bus_property Elapsed)" -ge "$elapsed" ] || fail "--start during a run began it again"

expect_exit 0 --stop
running_is false || fail "--stop left the run on"
[ "$(log_lines "$prog")" -eq 1 ] || fail "--stop wrote $(log_lines "$prog") log lines"
total=$(stored_total "$prog")
[ -n "$total" ] && [ "$total" -ge 2 ] && [ "$total" = "$(logged_run "$prog")" ] ||
  fail "the stored total '$total' and the logged run '$(logged_run "$prog")' differ"
[ "$(settings_shape "$prog")" = "$(settings_shape "$clicked")" ] || fail "the settings after --stop are not those after a click"
[ "$(log_shape "$prog")" = "$(log_shape "$clicked")" ] || fail "the log line after --stop is not that after a click"

# A Stop while none runs would count the run twice: it changes nothing.
before=$(settings "$prog")
expect_exit 0 --stop
[ "$(log_lines "$prog")" -eq 1 ] && [ "$(settings "$prog")" = "$before" ] || fail "a second --stop wrote"
echo "toggle, start, stop and status passed"

# --- The announcements, with their times: a run, and a second one started
# soon after the first stopped. What one command changes goes out in one
# announcement; the count is never announced, the moment it started from is,
# with each Start, so a tick sends nothing.
dbus-monitor --session "type='signal',sender='$service',path='$object',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged'" \
  >"$E2E_TMP/monitor.txt" 2>&1 &
E2E_PIDS+=($!)
sleep 0.5
expect_exit 0 --toggle
sleep 2.6
# Read during the run, the origin and the count agree with the clock.
origin=$(bus_property ElapsedOrigin)
elapsed=$(bus_property Elapsed)
now_us=$(date +%s%6N)
awk -v o="$origin" -v e="$elapsed" -v n="$now_us" 'BEGIN { d = (n - o) / 1e6 - e; exit !(e >= 2 && d >= 0 && d < 1.5) }' ||
  fail "ElapsedOrigin $origin and Elapsed $elapsed read at $now_us"
expect_exit 0 --stop
expect_exit 0 --start
sleep 1.6
expect_exit 0 --stop
sleep 1.2
# One line per announcement: its time, then Running, Elapsed, Total and
# ElapsedOrigin, "-" for those it does not carry; the monitor's own signals
# carry none of them.
awk 'function flush() { if (n) print t, p["Running"], p["Elapsed"], p["Total"], p["ElapsedOrigin"] }
  /^signal time=/ { flush(); t = substr($2, 6); n = 0; p["Running"] = p["Elapsed"] = p["Total"] = p["ElapsedOrigin"] = "-" }
  /string "(Running|Elapsed|Total|Task|ElapsedOrigin)"/ { key = $2; gsub(/"/, "", key) }
  /variant/ && key != "" { p[key] = $NF; key = ""; n++ }
  END { flush() }' "$E2E_TMP/monitor.txt" >"$E2E_TMP/announced.txt"
announced=$(tr '\n' '|' <"$E2E_TMP/announced.txt")
[ "$(awk '{ printf "%s ", $2 }' "$E2E_TMP/announced.txt")" = "true false true false " ] ||
  fail "the commands were announced as: $announced"
awk '$3 != "-" { exit 1 }' "$E2E_TMP/announced.txt" || fail "Elapsed was announced: $announced"
# Each Start with the moment it started, each Stop with the total it made.
awk '$2 == "true" && ($5 == "-" || $1 * 1e6 - $5 < 0 || $1 * 1e6 - $5 > 500000) { exit 1 }
  $2 == "false" && ($4 == "-" || $5 != "-") { exit 1 }' "$E2E_TMP/announced.txt" ||
  fail "a command's changes were split or wrong: $announced"
total=$(stored_total "$prog")
# The Timer's properties are its own: another interface's are unknown, to GetAll as to Get.
for method in "GetAll string:$interface.Other" "Get string:$interface.Other string:Running"; do
  # shellcheck disable=SC2086
  reply=$(dbus-send --session --print-reply --dest=$service $object org.freedesktop.DBus.Properties.$method 2>&1 || true)
  [[ "$reply" == *org.freedesktop.DBus.Error.UnknownInterface* ]] || fail "Properties.${method%% *} of another interface answered: $reply"
done
[[ "$(dbus-send --session --print-reply --dest=$service $object org.freedesktop.DBus.Properties.GetAll string:$interface)" == *'"Total"'* ]] ||
  fail "GetAll of the Timer does not give its properties"
echo "property announcements passed"

# --- Show is the click on the tray icon: the hidden window comes back.
click_at "$(main_window)" 276 111 # Hide
wait_for 5 main_window_gone || fail "Hide did not hide the window"
expect_exit 0 --show
wait_for 5 main_window_shown || fail "--show did not bring the window back"
echo "show passed"

# --- A question open over the window: Add's. Start would let Add change
# the selected line during the run; it is refused, and nothing changes.
before=$(settings "$prog")
lines=$(log_lines "$prog")
click_at "$(main_window)" 55 213 # Add
wait_for 5 windows_named_are "New task" 1 || fail "Add asked nothing"
# Stop too, though no run is on: every command the question blocks is refused alike.
for command in --start --toggle --stop; do
  expect_exit 1 "$command"
  [[ "$ERR" == *"waits for an answer"* ]] || fail "hourwick $command under a question said: $ERR"
done
running_is false || fail "a command under the question started a run"
expect_exit 0 --status
[ "$OUT" = stopped ] || fail "--status under a question said $OUT"
expect_exit 0 --show
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^New task$' | head -n 1)" key Escape
wait_for 5 windows_named_are "New task" 0 || fail "the question did not close"
[ "$(settings "$prog")" = "$before" ] && [ "$(log_lines "$prog")" -eq "$lines" ] || fail "the refused commands wrote"
expect_exit 0 --start
running_is true || fail "--start after the question started no run"
echo "commands under a question passed"

# --- Stop whose log cannot be written: the command says why at once, while
# the error box waits for the user; the run is counted in the settings.
sleep 1.2
rm "$prog/log.txt"
mkdir "$prog/log.txt"
expect_exit 1 --stop
[[ "$ERR" == *log.txt* ]] || fail "the failed --stop said: $ERR"
[ "$MS" -lt 3000 ] || fail "the failed --stop took $MS ms"
wait_for 5 windows_named_are "$MAIN_TITLE" 2 || fail "no error box over the window"
[ "$(stored_total "$prog")" -gt "$total" ] || fail "the failed Stop did not keep the run"
expect_exit 1 --start
[[ "$ERR" == *"waits for an answer"* ]] || fail "--start under the error box said: $ERR"
running_is false || fail "--start under the error box started a run"
for id in $(xdotool search --onlyvisible --name "^${MAIN_TITLE}\$"); do
  xdotool windowfocus --sync "$id" key Return 2>/dev/null || true
done
wait_for 5 windows_named_are "$MAIN_TITLE" 1 || fail "the error box did not close"
rmdir "$prog/log.txt"
echo "a failing stop passed"

# --- A plain second start keeps its refusal.
"$prog/hourwick" >/dev/null 2>&1 &
second=$!
wait_for 10 windows_named_are Message 1 || fail "a second plain start was not refused"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Message$' | head -n 1)" key Return
wait_for 5 process_gone "$second" || fail "the refused copy did not end"
wait "$second" || fail "the refused copy exited with $?"
echo "plain second start passed"

# --- No copy runs: --stop and --status say so within a second, exit 1.
end_copy
for mode in --stop --status "--status --json"; do
  # shellcheck disable=SC2086
  expect_exit 1 $mode
  [ "$ERR" = "hourwick: Hourwick is not running" ] || fail "hourwick $mode said: $ERR"
  [ "$MS" -lt 1000 ] || fail "hourwick $mode took $MS ms"
done
# On a busy machine too: commands two at a time on one processor each say
# just that, with nothing of the toolkit's after it as they end.
cpu=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
for i in $(seq 40); do
  taskset -c "$cpu" "$prog/hourwick" --stop 2>"$E2E_TMP/err-$i" &
  taskset -c "$cpu" "$prog/hourwick" --status >/dev/null 2>&1 || true
  wait $! || true
  [ "$(cat "$E2E_TMP/err-$i")" = "hourwick: Hourwick is not running" ] ||
    fail "a --stop beside another command said: '$(tr '\n' '|' <"$E2E_TMP/err-$i")'"
done
# Nor without a bus: none named, or one named that is not there.
empty=$E2E_TMP/no-bus
mkdir -m 700 "$empty"
for address in "" unix:path=$empty/gone; do
  for mode in --stop --status --start --toggle; do
    start=$(now_ms)
    rc=0
    env DBUS_SESSION_BUS_ADDRESS="$address" XDG_RUNTIME_DIR="$empty" "$prog/hourwick" $mode \
      >/dev/null 2>"$E2E_TMP/err" || rc=$?
    ms=$(($(now_ms) - start))
    [ "$rc" = 1 ] || fail "hourwick $mode without a bus ('$address') exited with $rc"
    [ "$ms" -lt 1000 ] || fail "hourwick $mode without a bus took $ms ms"
    grep -q 'no session bus' "$E2E_TMP/err" || fail "hourwick $mode without a bus said: $(cat "$E2E_TMP/err")"
  done
done
! service_up || fail "a copy was started without a bus"
echo "no copy running passed"

# --- --start with no copy starts one, detached (a reader of its output does
# not wait for the copy), and its run.
lines=$(log_lines "$prog")
start=$(now_ms)
rc=0
out=$(timeout 20 "$prog/hourwick" --start 2>"$E2E_TMP/err") || rc=$?
ms=$(($(now_ms) - start))
[ "$rc" = 0 ] || fail "--start with no copy exited with $rc: $(cat "$E2E_TMP/err")"
[ -z "$out" ] && [ "$ms" -lt 10000 ] || fail "--start with no copy took $ms ms and said '$out'"
E2E_PIDS+=("$(service_pid)")
wait_for 10 main_window || fail "the copy --start started shows no window"
running_is true || fail "--start with no copy started no run"
sleep 1.2
expect_exit 0 --stop
[ "$(log_lines "$prog")" -eq $((lines + 1)) ] || fail "the started copy's Stop was not logged"
end_copy

# --toggle and --show start a copy too; --toggle starts its run, --show does not.
expect_exit 0 --toggle
E2E_PIDS+=("$(service_pid)")
running_is true || fail "--toggle with no copy started no run"
end_copy
expect_exit 0 --show
E2E_PIDS+=("$(service_pid)")
running_is false || fail "--show with no copy started a run"
wait_for 10 main_window || fail "--show with no copy shows no window"
end_copy

# Two commands at once with no copy: one copy, no refusal, both done.
pids=()
for _ in 1 2 3; do
  "$prog/hourwick" --start >/dev/null 2>>"$E2E_TMP/together.err" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || fail "a --start of three at once failed: $(cat "$E2E_TMP/together.err")"
done
E2E_PIDS+=("$(service_pid)")
running_is true || fail "three --start at once started no run"
[ "$(windows_named Message)" -eq 0 ] || fail "three --start at once started a refused copy"
[ "$(windows_named "$MAIN_TITLE")" -eq 1 ] || fail "three --start at once show $(windows_named "$MAIN_TITLE") windows"
end_copy

# A copy started as at login offers its service a moment after its window is
# mapped: a --start sent the moment the window is there waits for that copy
# rather than starting another, and starts its run.
"$prog/hourwick" >>"$E2E_TMP/program.log" 2>&1 &
starting=$!
E2E_PIDS+=("$starting")
wait_for 10 main_window || fail "the copy started as at login shows no window"
expect_exit 0 --start
running_is true || fail "a --start as the window came started no run"
[ "$(service_pid)" = "$starting" ] || fail "a --start as the window came reached another copy"
[ "$(windows_named Message)" -eq 0 ] || fail "a --start as the window came started a refused copy"
[ "$(windows_named "$MAIN_TITLE")" -eq 1 ] || fail "a --start as the window came shows $(windows_named "$MAIN_TITLE") windows"
echo "commands with no copy passed"
echo "control test passed"
