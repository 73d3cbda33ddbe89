#!/usr/bin/env bash
# The window as a screen reader finds it, through AT-SPI with the screen
# reader's switch on (Debian's pyatspi, tests/e2e/screen_reader.py):
#  1. every control by its role and its name;
#  2. Tab moves through the fields only, in their order, as the reader hears it;
#  3. Start and Stop pressed by their actions; the display and the total read;
#     the display not announced while it counts; a spin edit stepped by its
#     actions, its new value told;
#  4. the two links followed by their press actions;
#  5. the language menu opened by the display's action, a language chosen
#     there by the reader's press and another by the keys, and the new names.
source "$(dirname "$0")/desktop.sh"
binary=$1
here=$(dirname "$0")

start_desktop bus wm a11y
# What the links open is written down instead of being opened.
mkdir "$E2E_TMP/bin"
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$E2E_TMP/opened.txt" >"$E2E_TMP/bin/xdg-open"
chmod +x "$E2E_TMP/bin/xdg-open"
install_program "$binary" "$E2E_TMP/prog"
PATH=$E2E_TMP/bin:$PATH "$E2E_TMP/prog/hourwick" >>"$E2E_TMP/program.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 10 main_window || fail "the main window did not appear"

reader() { /usr/bin/python3 "$here/screen_reader.py" "$1" Hourwick "${@:2}"; }
wait_for 10 reader names || fail "the program is not on the accessibility bus"

# Every role and name of a language, role and name a tab apart.
names_en=("label	Run time" "check box	Enable tic-tac" "push button	Start" "push button	Stop"
  "push button	Hide" "label	Time:" "link	Log file" "combo box	My work" "push button	Add"
  "push button	Delete" "push button	Reset" "spin button	Timeout (seconds)" "check box	Inactive"
  "spin button	Reminder time (seconds)" "check box	Notification" "link	Hourwick Team")
names_uk=("label	Час роботи" "check box	Включити тiк-так" "push button	Старт" "push button	Стоп"
  "push button	Сховати" "label	Час:" "link	Лог-файл" "push button	Додати" "push button	Видалити"
  "push button	Скинути" "spin button	Таймаут (секунди)" "check box	Неактивність"
  "spin button	Період нагадування (секунди)" "check box	Повідомлення" "link	Hourwick Team")
names_ru=("label	Время работы" "check box	Включить тик-так" "push button	Старт" "push button	Стоп"
  "push button	Скрыть" "label	Время:" "link	Лог-файл" "push button	Добавить" "push button	Удалить"
  "push button	Сбросить" "spin button	Таймаут (секунды)" "check box	Неактивность"
  "spin button	Период напоминания (секунды)" "check box	Уведомления" "link	Hourwick Team")
finds_all() { # role-and-name...
  local shown wanted
  shown=$(reader names)
  for wanted in "$@"; do
    grep -qxF "$wanted" <<<"$shown" || fail "no \"${wanted/	/ }\" among: $(tr '\t\n' ' |' <<<"$shown")"
  done
}

# 1. Every control, in English.
finds_all "${names_en[@]}"
[ "$(reader read label "Run time")" = "00:00" ] || fail "the display reads $(reader read label "Run time")"
[ "$(reader labelled "Time:")" = "00:00:00" ] || fail "the total reads $(reader labelled "Time:")"
[ "$(reader read "spin button" "Timeout (seconds)")" = 120 ] || fail "the timeout reads otherwise"
echo "every control is found by its role and name"

# 2. Tab, as the reader hears the focus move: the six fields and nothing else.
reader events 4 >"$E2E_TMP/focus.txt" &
listener=$!
wait_for 5 grep -qx listening "$E2E_TMP/focus.txt" || fail "the reader did not listen"
xdotool windowfocus --sync "$(main_window)"
for _ in 1 2 3 4 5 6 7; do
  xdotool key Tab
  sleep 0.2
done
wait "$listener"
focused=$(awk -F'\t' '$3 == "object:state-changed:focused" && $4 == 1 { print $2 }' "$E2E_TMP/focus.txt" |
  tail -n 6 | sort | tr '\n' '|')
[ "$focused" = "Enable tic-tac|Inactive|My work|Notification|Reminder time (seconds)|Timeout (seconds)|" ] ||
  fail "Tab took the focus to: $(awk -F'\t' '$4 == 1 { print $2 }' "$E2E_TMP/focus.txt" | tr '\n' '|')"
order=$(awk -F'\t' '$3 == "object:state-changed:focused" && $4 == 1 { print $2 }' "$E2E_TMP/focus.txt" |
  tail -n 7 | tr '\n' '|')
cycle="My work|Enable tic-tac|Inactive|Notification|Timeout (seconds)|Reminder time (seconds)|"
[[ "$cycle$cycle" == *"${order#*|}"* ]] || fail "Tab went in the order $order"
echo "Tab moves through the six fields in their order"

# 3. Start and Stop by their actions; the display while it counts.
[ -z "$(reader actions "push button" Stop)" ] || fail "Stop can be pressed before a run"
reader do "push button" Start Press || fail "Start could not be pressed"
can_stop() { reader actions "push button" Stop | grep -qx Press; }
wait_for 5 can_stop || fail "Stop did not become pressable"
reader events 3 >"$E2E_TMP/run.txt" &
listener=$!
wait_for 5 grep -qx listening "$E2E_TMP/run.txt" || fail "the reader did not listen"
sleep 1
# Events the reader must hear, so that hearing none of the display means something.
reader do "check box" Notification Toggle || fail "Notification could not be ticked"
reader do "spin button" "Timeout (seconds)" Increase || fail "the timeout could not be increased"
wait "$listener"
grep -q $'^check box\tNotification\tobject:state-changed:checked' "$E2E_TMP/run.txt" ||
  fail "the reader heard no tick of Notification: $(tr '\t\n' ' |' <"$E2E_TMP/run.txt")"
grep -q $'^spin button\tTimeout (seconds)\tobject:property-change:accessible-value' "$E2E_TMP/run.txt" ||
  fail "the reader heard no new timeout: $(tr '\t\n' ' |' <"$E2E_TMP/run.txt")"
[ "$(reader read "spin button" "Timeout (seconds)")" = 121 ] || fail "Increase did not step the timeout by 1"
reader do "spin button" "Timeout (seconds)" Decrease || fail "the timeout could not be decreased"
[ "$(reader read "spin button" "Timeout (seconds)")" = 120 ] || fail "Decrease did not step the timeout by 1"
! grep -q $'^label\tRun time\t' "$E2E_TMP/run.txt" && ! grep -q $'^label\t[0-9:]*\t' "$E2E_TMP/run.txt" ||
  fail "the display was announced as it counted: $(grep $'^label\t' "$E2E_TMP/run.txt" | tr '\t\n' ' |')"
reader do "check box" Notification Toggle
counted=$(reader read label "Run time")
[[ "$counted" =~ ^00:0[3-9]$ ]] || fail "the display reads $counted after three seconds of a run"
reader do "push button" Stop Press || fail "Stop could not be pressed"
can_start() { reader actions "push button" Start | grep -qx Press; }
wait_for 5 can_start || fail "Start did not become pressable again"
run=$(reader read label "Run time")
[ "$(reader labelled "Time:")" = "00:$run" ] || fail "the total reads $(reader labelled "Time:") after a run of $run"
wait_for 5 grep -q "00:$run   00:$run   My work" "$E2E_TMP/prog/log.txt" || fail "the run was not logged"
finds_all "combo box	My work @ $((10#${run#00:}))"
echo "Start and Stop were pressed by their actions; the display and the total read $run"

# 4. The links, by their press actions.
reader do link "Log file" Press || fail "the log link could not be followed"
wait_for 5 grep -qx "file://$E2E_TMP/prog/log.txt" "$E2E_TMP/opened.txt" ||
  fail "the log link opened: $(cat "$E2E_TMP/opened.txt" 2>/dev/null)"
reader do link "Hourwick Team" Press || fail "the footer could not be followed"
wait_for 5 grep -qx "https://hourwick.example.org/" "$E2E_TMP/opened.txt" ||
  fail "the footer opened: $(cat "$E2E_TMP/opened.txt")"
echo "both links were followed by their actions"

# 5. The language menu from the display's action: Ukrainian pressed by the
# reader once the keys have moved the focus to it, then Russian by the keys.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
windows_are() { [ "$(visible_windows)" -eq "$1" ]; }
alone=$(visible_windows)
reader choose "menu item" "Українська" Press 10 >"$E2E_TMP/choose.txt" &
chooser=$!
wait_for 5 grep -qx listening "$E2E_TMP/choose.txt" || fail "the reader did not listen"
reader do label "Run time" ShowMenu || fail "the display's menu could not be opened"
wait_for 5 windows_are $((alone + 1)) || fail "the display's action opened no menu"
for _ in 1 2; do
  xdotool key Down
  sleep 0.2
done
wait "$chooser" || fail "Українська was not chosen: $(cat "$E2E_TMP/choose.txt")"
wait_for 5 windows_are "$alone" || fail "the menu stayed open after Українська was pressed"
finds_all "${names_uk[@]}"
[ "$(reader labelled "Час:")" = "00:$run" ] || fail "the total reads otherwise in Ukrainian"
[ "$(reader read label "Час роботи")" = "$run" ] || fail "the display reads otherwise in Ukrainian"
echo "the display's action opened the menu; Ukrainian chosen by the reader's press"

reader do label "Час роботи" ShowMenu || fail "the display's menu could not be opened again"
wait_for 5 windows_are $((alone + 1)) || fail "the display's action opened no menu again"
xdotool key Down Down Down Return
wait_for 5 windows_are "$alone" || fail "the menu stayed open after Return"
finds_all "${names_ru[@]}"
echo "Russian chosen by the keys"
echo "accessibility test passed"
