#!/usr/bin/env bash
# The real program killed with SIGKILL, then started again; what the window
# shows is read as a screen reader reads it, and the files as they are:
#  1. a first run killed after 75 s shows its 75 s in "My work";
#  2. a task added and run, then killed, comes back with its run;
#  3. a Reset survives a kill, logged once;
#  4. a run whose recovery cannot be saved keeps its record through the close
#     box and the end; the next start that can save it counts it and logs it
#     once;
#  5. a settings file whose Count is missing or too small is kept as .bak,
#     with a message naming it;
#  6. a run whose display goes away (the toolkit then ends the program at
#     once) loses at most a second;
#  7. a run killed in the evening and recovered the next morning is logged,
#     and so reported, at its last tick, on the day it ran;
#  8. a task picked after the last save comes back selected.
# The first run goes on, its window moved aside and its lock in a runtime
# folder of its own, while the others take their turns.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop bus wm a11y

start_program() { # dir [command before the program...]: its pid in $PROGRAM, its window in $WINDOW
  local dir=$1
  shift
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" "$dir/hourwick" >>"$E2E_TMP/program.log" \
    2> >(tee -a "$E2E_TMP/errors.log" >&2) &
  PROGRAM=$!
  E2E_PIDS+=($PROGRAM)
  window_up() { xdotool search --all --pid "$PROGRAM" --onlyvisible --name "^${MAIN_TITLE}\$"; }
  wait_for 10 window_up || fail "the program in $dir did not start"
  WINDOW=$(window_up | head -n 1)
}
kill_program() {
  kill -9 "$PROGRAM"
  wait "$PROGRAM" 2>/dev/null || true
}
# What the windows show: every name a screen reader reads, one a line. The
# first run's window is among them until its end, so what is looked for
# here is what that window cannot show.
shown() { "$A11Y_PRESS" Hourwick --names; }
shows() { shown | grep -qxF "$1"; }
# The boxes of the program's (an error, a question) over the window, by their title.
boxes() { xdotool search --all --pid "$PROGRAM" --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$WINDOW"; }
box_up() { [ -n "$(boxes "$1")" ]; }
box_gone() { [ -z "$(boxes "$1")" ]; }
box_has_focus() { boxes "$1" | grep -qx "$(xdotool getwindowfocus)"; }
# Waits for the box and its focus, types the text if one is given, presses
# Return, and waits for the box to go.
answer_box() { # title [text]
  local title=$1
  wait_for 10 box_up "$title" || fail "no box \"$title\""
  box_has_focus "$title" || xdotool windowfocus --sync "$(boxes "$title" | tail -n 1)"
  wait_for 5 box_has_focus "$title" || fail "the box \"$title\" took no focus"
  [ -z "${2:-}" ] || xdotool type --delay 20 "$2"
  xdotool key Return
  wait_for 10 box_gone "$title" || fail "the box \"$title\" stayed"
}
start_run() { click_at "$WINDOW" 55 111; }
stop_run() { click_at "$WINDOW" 166 111; }
settings() { # file items...: a list of the given lines, the first selected
  local file=$1
  shift
  {
    printf '%s\r\n' "[Form1]" "ComboBoxTask_ItemIndex=0" "" "[Form1\\ComboBoxTask_Items]" "Count=$#"
    local i=0 item
    for item in "$@"; do printf 'Item%d=%s\r\n' $((i++)) "$item"; done
    printf '\r\n'
  } >"$file"
}
log_runs() { tail -n +2 "$1" | tr -d '\r' | cut -c 23-; } # the run, the total, the task

# 1. A first run, killed after 75 s, in a runtime folder of its own.
first=$E2E_TMP/first
install_program "$binary" "$first"
mkdir -m 700 "$E2E_TMP/first-runtime"
start_program "$first" env XDG_RUNTIME_DIR="$E2E_TMP/first-runtime"
first_pid=$PROGRAM
start_run
started=$(date +%s%N)
xdotool windowmove "$WINDOW" 0 0
first_window=$WINDOW

# 2. A task added and run, then killed.
prog=$E2E_TMP/added
install_program "$binary" "$prog"
start_program "$prog"
click_at "$WINDOW" 55 213 # Add
answer_box "New task" Client
start_run
sleep 2.4
kill_program
[ ! -e "$prog/hourwick.ini" ] || fail "the run was saved before its Stop"
start_program "$prog"
shows "Client @ 2" || fail "the added task did not come back with its run: $(shown | tr '\n' '|')"
grep -q $'^Item0=My work\r$' "$prog/hourwick.ini" && grep -q $'^Item1=Client @ 2\r$' "$prog/hourwick.ini" ||
  fail "the list was not saved with the run: $(cat "$prog/hourwick.ini")"
[ "$(log_runs "$prog/log.txt")" = "00:00:02   00:00:02   Client" ] || fail "the run's log: $(cat "$prog/log.txt")"
[ ! -e "$prog/hourwick.run" ] || fail "the record stayed after the run was saved"
kill_program
echo "a task added and run comes back with its run"

# 3. A Reset survives a kill, and is logged once.
prog=$E2E_TMP/reset
install_program "$binary" "$prog"
settings "$prog/hourwick.ini" "Fix @ 500" "Report @ 100"
start_program "$prog"
click_at "$WINDOW" 277 213 # Reset
answer_box "Reset this task."
wait_for 5 grep -q 'Fix    RESET' "$prog/log.txt" || fail "the Reset was not logged"
kill_program
start_program "$prog"
shows "Fix" && ! shows "Fix @ 500" || fail "the Reset did not survive the kill: $(shown | tr '\n' '|')"
grep -q $'^Item0=Fix\r$' "$prog/hourwick.ini" || fail "the Reset was not saved: $(cat "$prog/hourwick.ini")"
[ "$(grep -c RESET "$prog/log.txt")" -eq 1 ] || fail "the Reset was logged again: $(cat "$prog/log.txt")"
kill_program
echo "a Reset survives a kill"

# 4. A record is not removed before its run is saved. The settings cannot be
# written under a file size limit smaller than they are; the log line and
# the record can.
prog=$E2E_TMP/unsaved
install_program "$binary" "$prog"
start_program "$prog"
start_run
sleep 3.4
kill_program
: >"$E2E_TMP/errors.log"
start_program "$prog" prlimit --fsize=200
answer_box "$MAIN_TITLE"
grep -qF "\"$prog/hourwick.ini\": File too large" "$E2E_TMP/errors.log" ||
  fail "the failed save was not told: $(cat "$E2E_TMP/errors.log")"
[ "$(log_runs "$prog/log.txt")" = "00:00:03   00:00:03   My work" ] || fail "the run was not logged: $(cat "$prog/log.txt")"
# The close box, then the end's save, which fails again and says so.
xdotool windowactivate --sync "$WINDOW" key --clearmodifiers alt+F4
answer_box "$MAIN_TITLE"
wait_for 10 process_gone "$PROGRAM" || fail "the program did not end"
grep -q $'^My work @ 3$' "$prog/hourwick.run" || fail "the record went before its run was saved: $(ls "$prog")"
start_program "$prog"
shows "My work @ 3" || fail "the kept run is not in the list: $(shown | tr '\n' '|')"
grep -q $'^Item0=My work @ 3\r$' "$prog/hourwick.ini" || fail "the kept run was not saved: $(cat "$prog/hourwick.ini")"
[ "$(log_runs "$prog/log.txt" | wc -l)" -eq 1 ] || fail "the kept run was logged again: $(cat "$prog/log.txt")"
[ ! -e "$prog/hourwick.run" ] || fail "the record stayed after its run was saved"
kill_program
echo "a record stays until its run is saved"

# 5. A Count that leaves Item lines out.
for damage in "no Count" "a Count too small"; do
  prog=$E2E_TMP/count-${damage// /-}
  install_program "$binary" "$prog"
  settings "$prog/hourwick.ini" "Fix @ 18000" "Report @ 14400"
  case $damage in
    "no Count") sed -i '/^Count=/d' "$prog/hourwick.ini" ;;
    *) sed -i 's/^Count=2/Count=1/' "$prog/hourwick.ini" ;;
  esac
  cp "$prog/hourwick.ini" "$E2E_TMP/damaged.ini"
  : >"$E2E_TMP/errors.log"
  start_program "$prog"
  answer_box "$MAIN_TITLE"
  grep -qF "the file is kept as it is in \"$prog/hourwick.ini.bak\"" "$E2E_TMP/errors.log" ||
    fail "$damage: the message does not name the kept file: $(cat "$E2E_TMP/errors.log")"
  start_run
  sleep 1.2
  stop_run
  wait_for 5 test -e "$prog/log.txt" || fail "$damage: the Stop wrote no log line"
  cmp -s "$prog/hourwick.ini.bak" "$E2E_TMP/damaged.ini" || fail "$damage: the file was not kept whole"
  kill_program
done
echo "a Count that leaves items out keeps the file"

# 6. The display goes away during a run: an X server of its own, taken away.
prog=$E2E_TMP/lost-display
install_program "$binary" "$prog"
exec {lostfd}<> <(:)
Xvfb -displayfd "$lostfd" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_TMP/xvfb-lost.log" 2>&1 &
lost_server=$!
E2E_PIDS+=($lost_server)
read -r -t 10 lost_display <&"$lostfd" || fail "the second X server did not start"
mkdir -m 700 "$E2E_TMP/lost-runtime"
DISPLAY=:$lost_display XDG_RUNTIME_DIR=$E2E_TMP/lost-runtime "$prog/hourwick" >>"$E2E_TMP/program.log" 2>&1 &
lost_program=$!
E2E_PIDS+=($lost_program)
lost_window() { DISPLAY=:$lost_display xdotool search --all --pid "$lost_program" --onlyvisible --name "^${MAIN_TITLE}\$"; }
wait_for 10 lost_window || fail "the program on the second display did not start"
DISPLAY=:$lost_display click_at "$(lost_window)" 55 111
sleep 4.4
kill "$lost_server"
wait_for 10 process_gone "$lost_program" || fail "the program outlived its display"
start_program "$prog"
shows "My work @ 4" || fail "the run whose display went away shows: $(shown | tr '\n' '|')"
[ "$(log_runs "$prog/log.txt")" = "00:00:04   00:00:04   My work" ] || fail "the run's log: $(cat "$prog/log.txt")"
kill_program
echo "a run whose display went away loses less than a second"

# 7. The evening's kill and the next morning's start: a change of the time
# zone stands in for the night. The zones are 26 hours apart, so the start is
# on a later day than the run.
prog=$E2E_TMP/next-morning
install_program "$binary" "$prog"
evening=EVE+12 morning=MOR-14
start_program "$prog" env TZ=$evening
start_run
sleep 2.4
killed=$(date +%s)
kill_program
start_program "$prog" env TZ=$morning
shows "My work @ 2" || fail "the run killed in the evening shows: $(shown | tr '\n' '|')"
ran_on=$(TZ=$evening date -d "@$killed" +%F)
[ "$ran_on" != "$(TZ=$morning date +%F)" ] || fail "the two zones give one day"
# At the last tick: within the second before the kill.
logged_at=$(tail -n 1 "$prog/log.txt" | cut -c 1-19)
[ "$logged_at" = "$(TZ=$evening date -d "@$killed" '+%F %T')" ] ||
  [ "$logged_at" = "$(TZ=$evening date -d "@$((killed - 1))" '+%F %T')" ] ||
  fail "the run killed at $(TZ=$evening date -d "@$killed" '+%F %T') is logged at: $(cat "$prog/log.txt")"
[ "$(log_runs "$prog/log.txt")" = "00:00:02   00:00:02   My work" ] || fail "the run's log: $(cat "$prog/log.txt")"
kill_program
report=$(TZ=$morning "$prog/hourwick" --report --csv | tr -d '\r')
[ "$report" = $'date,task,seconds\n'"$ran_on,My work,2" ] || fail "the report of the run: $report"
report=$(TZ=$morning "$prog/hourwick" --report today --csv | tr -d '\r')
[ "$report" = "date,task,seconds" ] || fail "the run is reported on the morning it was recovered: $report"
echo "a run recovered the next morning is logged on the day it ran"

# 8. Another task picked after a Stop saved the list, then a kill: the list
# comes back with the task picked, whose total shows under the display.
prog=$E2E_TMP/picked
install_program "$binary" "$prog"
settings "$prog/hourwick.ini" "Fix @ 500" "Report @ 100"
start_program "$prog"
start_run
sleep 1.2
stop_run
wait_for 5 test -e "$prog/log.txt" || fail "the Stop wrote no log line"
click_at "$WINDOW" 166 173 # the list
sleep 0.5
xdotool key Down Return
wait_for 5 grep -qx "Selected=1" "$prog/hourwick.run" || fail "the task picked is not in the record"
kill_program
start_program "$prog"
shows "00:01:40" && ! shows "00:08:21" || fail "the task picked did not come back: $(shown | tr '\n' '|')"
grep -q $'^ComboBoxTask_ItemIndex=1\r$' "$prog/hourwick.ini" || fail "the task picked was not saved: $(cat "$prog/hourwick.ini")"
[ ! -e "$prog/hourwick.run" ] || fail "the record stayed after the task picked was saved"
kill_program
echo "a task picked after the last save survives a kill"

# 1, on: the kill after 75 s, and the next start.
PROGRAM=$first_pid WINDOW=$first_window
until [ $(($(date +%s%N) - started)) -ge 75300000000 ]; do sleep 0.05; done
kill_program
start_program "$first" env XDG_RUNTIME_DIR="$E2E_TMP/first-runtime"
# 75 s, within a second.
seconds=$(shown | sed -n 's/^My work @ \(7[456]\)$/\1/p' | head -n 1)
[ -n "$seconds" ] || fail "the first run killed after 75 s shows: $(shown | tr '\n' '|')"
# The selected task's total, under the display.
shows "00:01:$((seconds - 60))" || fail "the total shown is not $seconds s: $(shown | tr '\n' '|')"
grep -q "^Item0=My work @ $seconds"$'\r$' "$first/hourwick.ini" || fail "the first run was not saved: $(cat "$first/hourwick.ini")"
[ "$(log_runs "$first/log.txt")" = "00:01:$((seconds - 60))   00:01:$((seconds - 60))   My work" ] ||
  fail "the first run's log: $(cat "$first/log.txt")"
[ ! -e "$first/hourwick.run" ] || fail "the record stayed after the first run was saved"
kill_program
echo "a first run killed after 75.3 s shows its $seconds s"
echo "crash test passed"
