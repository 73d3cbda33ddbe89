#!/usr/bin/env bash
# Left alone, a run stops by itself after the idle timeout, keeping the whole
# run; balloons reach the desktop's notification daemon cut to their limits
# and are closed 5000 ms after the latest; a click on a balloon brings the
# window back; pointer movement keeps a run going; and the tic-tac plays
# exactly while a run is on.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop bus notifications tray audio
prog=$E2E_TMP/prog
install_program "$binary" "$prog"
task="A task whose name is much longer than any balloon title may be shown"
[ ${#task} -gt 63 ] || fail "the task name is too short for the test"
printf '%s\r\n' "[Form1]" "CheckBInactive_Checked=TRUE" "CheckBoxTictac_Checked=TRUE" \
  "ComboBoxTask_ItemIndex=0" "CheckBNotification_Checked=TRUE" \
  "SpinEditInactive_Value=00000000000000A00240" "SpinEditNotification_Value=00000000000000A00240" "" \
  "[Form1\\ComboBoxTask_Items]" "Count=1" "Item0=$task" "" >"$prog/hourwick.ini"

dbus-monitor --session "interface='org.freedesktop.Notifications'" >"$E2E_TMP/bus.log" 2>&1 &
E2E_PIDS+=($!)
run_program "$prog"
wait_for 10 tray_icon || fail "no icon in the tray"
read -r x y _ _ < <(window_geometry "$(main_window)")
px=$((x + 320)) py=$((y + 78))
running() { [ "$(pixel $px $py)" = 017e26 ]; }
stopped() { [ "$(pixel $px $py)" = 758a7c ]; }
streams() { pactl list sink-inputs short | wc -l; }
sound_on() { [ "$(streams)" -gt 0 ]; }
sound_off() { [ "$(streams)" -eq 0 ]; }

# 1. A run left alone stops by itself once the idle time passes 10 s.
click_at "$(main_window)" 55 111 # Start; the click is the last input
start=$(now_ms)
wait_for 3 running || fail "the run did not start"
wait_for 5 sound_on || fail "no sound stream while running"
wait_for 30 stopped || fail "the idle run did not stop"
took=$(($(now_ms) - start))
echo "idle run stopped after ${took} ms"
[ "$took" -ge 10500 ] && [ "$took" -le 16000 ] || fail "stopped after ${took} ms, not about 11 s"
wait_for 5 sound_off || fail "the sound went on after the stop"
main_window_shown || fail "the window is not shown after the stop"
logged=$(tail -n 1 "$prog/log.txt" | tr -d '\r')
run=$(cut -c23-30 <<<"$logged")
[[ "$run" =~ ^00:00:1[1-4]$ ]] || fail "the log line does not hold the whole run: $logged"
[[ "$logged" == *"   $task" ]] || fail "the log line names another task: $logged"
seconds=$((10#${run:6:2}))
grep -q "^Item0=$task @ $seconds"$'\r'"$" "$prog/hourwick.ini" || fail "the total in hourwick.ini is not the run"

# The daemon got the notification at second 10 and the inactivity balloon,
# and both were closed about 5000 ms after the latest.
notify_times() { awk '/member=Notify/ {split($3, t, "="); print t[2]}' "$E2E_TMP/bus.log"; }
close_times() { awk '/member=CloseNotification/ {split($3, t, "="); print t[2]}' "$E2E_TMP/bus.log"; }
two_closed() { [ "$(close_times | wc -l)" -ge 2 ]; }
wait_for 10 two_closed || fail "the balloons were not closed: $(cat "$E2E_TMP/bus.log")"
grep -qF "string \"${task:0:63}\"" "$E2E_TMP/bus.log" || fail "no balloon titled with the cut task name"
grep -qF "string \"${task:0:64}\"" "$E2E_TMP/bus.log" && fail "the balloon title is not cut to 63 characters"
grep -qF 'string "Time: 00:10"' "$E2E_TMP/bus.log" || fail "no notification at second 10"
grep -qF 'string "Stoped - inactive"' "$E2E_TMP/bus.log" || fail "no inactivity balloon"
last=$(notify_times | tail -n 1)
for closed in $(close_times); do
  gap=$(awk -v a="$last" -v b="$closed" 'BEGIN { printf "%d", (b - a) * 1000 }')
  echo "balloon closed ${gap} ms after the latest"
  [ "$gap" -ge 4990 ] && [ "$gap" -le 5100 ] || fail "a balloon was closed ${gap} ms after the latest"
done
import -window root "$ARTIFACTS/attention-stopped.png"

# 2. Pointer movement keeps a run going past the timeout.
click_at "$(main_window)" 55 111 # Start
wait_for 3 running || fail "the second run did not start"
for _ in $(seq 8); do
  sleep 2
  xdotool mousemove_relative -- 1 1
done
running || fail "the run stopped although the pointer moved"

# 3. A click on a balloon brings the hidden window back. The inactivity stop
# is switched off first, so that only the balloon can bring it back.
click_at "$(main_window)" 62 253 # untick "Inactive"
click_at "$(main_window)" 276 111 # Hide
wait_for 5 main_window_gone || fail "Hide left the window on screen"
balloon() { xdotool search --onlyvisible --class Dunst 2>/dev/null | head -n 1; }
restored=false
for _ in 1 2 3; do
  wait_for 15 balloon || fail "no balloon on screen"
  read -r bx by bw bh < <(window_geometry "$(balloon)")
  # dunst as it comes acts on a middle click; a left click only closes.
  xdotool mousemove $((bx + bw / 2)) $((by + bh / 2)) click 2
  if wait_for 5 main_window_shown; then
    restored=true
    break
  fi
done
$restored || fail "a click on the balloon did not bring the window back"
running || fail "the run stopped while the window was away"
click_at "$(main_window)" 166 111 # Stop
wait_for 3 stopped || fail "Stop did not stop the run"
wait_for 5 sound_off || fail "the sound went on after Stop"
echo "attention test passed"
