#!/usr/bin/env bash
# With "Inactive" ticked and a 10 s timeout, input keeps a run going under
# Wine: pointer movement over the window, then key presses to it, each every
# 2 s, carry the run well past 10 s; left alone, it stops by itself about
# 10 s after the last input, and the log keeps the whole run.
source "$(dirname "$0")/wine.sh"

start_wine_desktop wm
copy_program
printf '%s\r\n' "[Form1]" "CheckBInactive_Checked=TRUE" "ComboBoxTask_ItemIndex=0" \
  "SpinEditInactive_Value=00000000000000A00240" "" \
  "[Form1\\ComboBoxTask_Items]" "Count=1" "Item0=Work" "" >"$PROG/hourwick.ini"
start_program
id=$(main_window)
read -r x y _ _ < <(window_geometry "$id")
start_run
started=$(now_ms)
# Input every 2 s for 16 s: the run must be on after each.
keep_going() { # what
  local i
  for i in $(seq 8); do
    sleep 2
    case $1 in
      pointer) xdotool mousemove $((x + 100 + i % 2 * 30)) $((y + 250)) ;;
      keys) xdotool windowactivate --sync "$id" key shift ;;
    esac
    running || fail "the run stopped $(($(now_ms) - started)) ms after Start despite $1 input"
  done
}
keep_going pointer
keep_going keys
last_input=$(now_ms)
wait_for 30 stopped || fail "the run left alone did not stop"
alone=$(($(now_ms) - last_input))
echo "stopped ${alone} ms after the last input, $(($(now_ms) - started)) ms after Start"
[ "$alone" -ge 9000 ] && [ "$alone" -le 16000 ] || fail "stopped ${alone} ms after the last input, not about 10 s"
run=$(lines_of "$PROG/log.txt" | tail -n 1 | cut -c23-30)
[[ "$run" =~ ^00:00:([0-9]{2})$ ]] && [ "${BASH_REMATCH[1]#0}" -ge 40 ] ||
  fail "the log line does not hold the whole run: $(lines_of "$PROG/log.txt" | tail -n 1)"
end_program
echo "windows idle test: input kept the run for 32 s; left alone it stopped after ${alone} ms, logged $run"
