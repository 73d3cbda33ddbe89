#!/usr/bin/env bash
# The real program and the code page of its settings on Linux:
#  1. under an 8-bit locale (uk_UA.CP1251, built for the test) a typed "任务"
#     is refused with a message naming its characters and the code page, the
#     list and the file stay as they were, and a Cyrillic name is kept in
#     CP1251;
#  2. under a UTF-8 locale a settings file written in CP1251 keeps its names:
#     the user is told, the file is kept as .bak, and the next save writes
#     them in UTF-8.
source "$(dirname "$0")/desktop.sh"
binary=$1

mkdir -p "$E2E_TMP/locale"
localedef -i uk_UA -f CP1251 "$E2E_TMP/locale/uk_UA.CP1251" || fail "cannot build the uk_UA.CP1251 locale"
start_desktop wm
prog=$E2E_TMP/prog
install_program "$binary" "$prog"

start_program() { # environment...: its pid in $PROGRAM, its window in $WINDOW
  env "$@" "$prog/hourwick" >>"$E2E_TMP/program.log" 2> >(cat >>"$E2E_TMP/errors.log") &
  PROGRAM=$!
  E2E_PIDS+=($PROGRAM)
  wait_for 10 main_window || fail "the program did not start"
  local id
  # The window, not an error box over it (a box is transient for the window).
  for id in $(titled); do
    xprop -id "$id" WM_TRANSIENT_FOR | grep -q 'not found' && WINDOW=$id
  done
  [ -n "${WINDOW:-}" ] || fail "no main window among $(titled)"
}
titled() { xdotool search --onlyvisible --name "^${MAIN_TITLE}\$" 2>/dev/null; }
box_count_is() { [ "$(titled | grep -vxc "$WINDOW")" -eq "$1" ]; }
dismiss_report() {
  wait_for 10 box_count_is 1 || fail "no error report"
  local try
  # A box that has only just appeared may not take keys yet: press again.
  for try in $(seq 10); do
    xdotool windowfocus --sync "$(titled | grep -vx "$WINDOW" | head -n 1)" key Return 2>/dev/null || true
    wait_for 1 box_count_is 0 && return 0
  done
  fail "the error report stayed"
}
new_task_box() { xdotool search --onlyvisible --name '^New task$' 2>/dev/null | head -n 1; }
add_task() { # name
  click_at "$WINDOW" 55 213
  wait_for 10 new_task_box || fail "Add opened no box"
  xdotool windowfocus --sync "$(new_task_box)"
  xdotool type --delay 30 "$1"
  xdotool key Return
  wait_for 10 no_new_task_box || fail "the Add box stayed"
}
no_new_task_box() { [ -z "$(new_task_box)" ]; }
display_is() { # colour: the display band's, away from its text
  local x y
  read -r x y _ _ < <(window_geometry "$WINDOW")
  [ "$(pixel $((x + 320)) $((y + 78)))" = "$1" ]
}
run_and_end() {
  local try
  # The first click after a box has closed may only bring the window back to the front.
  for try in 1 2 3; do
    click_at "$WINDOW" 55 111
    wait_for 2 display_is 017e26 && break
  done
  display_is 017e26 || fail "Start did not start a run"
  sleep 1.2
  click_at "$WINDOW" 166 111
  wait_for 5 display_is 758a7c || fail "Stop did not stop the run"
  kill "$PROGRAM"
  wait_for 10 process_gone "$PROGRAM" || fail "the program did not end"
}
settings() { # items...
  printf '[Form1]\r\nComboBoxTask_ItemIndex=0\r\n\r\n[Form1\\ComboBoxTask_Items]\r\nCount=%d\r\n' $#
  local i=0 item
  for item in "$@"; do printf 'Item%d=%s\r\n' $((i++)) "$item"; done
  printf '\r\n'
}
cp1251() { printf '%s' "$1" | iconv -f UTF-8 -t CP1251; }
items() { grep -a '^Item\|^Count=' "$prog/hourwick.ini" | tr -d '\r'; }

# 1. uk_UA.CP1251.
settings "Fix @ 60" >"$prog/hourwick.ini"
start_program LOCPATH="$E2E_TMP/locale" LC_ALL=uk_UA.CP1251
add_task "任务"
dismiss_report
grep -qF "cannot keep these characters of its name: 任 务" "$E2E_TMP/errors.log" ||
  fail "the refusal does not name the characters: $(cat "$E2E_TMP/errors.log")"
grep -qF "code page CP1251 cannot" "$E2E_TMP/errors.log" || fail "the refusal does not name CP1251"
add_task "Звіт"
box_count_is 0 || fail "Звіт was refused too"
run_and_end
# The run went to the added line, which Add selects.
for total in 1 2 ''; do
  [ -n "$total" ] || fail "the list is now: $(items | od -c | head -n 8)"
  [ "$(items)" = "$(printf 'Count=2\nItem0=Fix @ 60\nItem1=%s @ %d' "$(cp1251 "Звіт")" "$total")" ] && break
done

# 2. A CP1251 file under a UTF-8 locale.
task="Звіт для клієнта"
rm -f "$prog/log.txt"
: >"$E2E_TMP/errors.log"
{ settings "$(cp1251 "$task") @ 60" "Fix"; } >"$prog/hourwick.ini"
cp "$prog/hourwick.ini" "$E2E_TMP/moved.ini"
start_program LC_ALL=C.UTF-8
dismiss_report
grep -qF "\"$task\". They were read as Cyrillic in CP1251" "$E2E_TMP/errors.log" ||
  fail "the user is not told of the names read as CP1251: $(cat "$E2E_TMP/errors.log")"
run_and_end
cmp -s "$E2E_TMP/moved.ini" "$prog/hourwick.ini.bak" || fail "the moved file is not kept as it was"
items | grep -qE "^Item0=$task @ 6[12]\$" || fail "the task is not written in UTF-8: $(items | od -c | head -n 6)"
tr -d '\r' <"$prog/log.txt" | tail -n 1 | grep -qF "   $task" || fail "the log line is not the task: $(tail -n 1 "$prog/log.txt")"
echo "code page test: 任务 refused under uk_UA.CP1251, Звіт kept in CP1251; a CP1251 file read under UTF-8"
