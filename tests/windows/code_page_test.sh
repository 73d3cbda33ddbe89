#!/usr/bin/env bash
# The code page of the settings under Wine: under an English locale (ANSI
# code page 1252) a typed Cyrillic name is refused with the characters it
# cannot keep, and the list and the file stay as they were; under a Russian
# one (1251) a settings file from a UTF-8 system keeps its names, is kept as
# it was, and is written in CP1251 at the next save.
source "$(dirname "$0")/wine.sh"
# The C library must know the locales too, for Wine to read the program's
# UTF-8 path under them: they are built for this test.
mkdir -p "$E2E_TMP/locale"
for locale in en_US ru_RU; do
  localedef -i $locale -f UTF-8 "$E2E_TMP/locale/$locale.UTF-8" || fail "cannot build the $locale locale"
done
export LOCPATH=$E2E_TMP/locale

# The program's windows of the main title: the main window and, over it, an
# error report.
titled() { xdotool search --onlyvisible --name "^${MAIN_TITLE}\$" 2>/dev/null | wc -l; }
report_up() { [ "$(titled)" -ge 2 ]; }
report_gone() { [ "$(titled)" -eq 1 ]; }
dismiss_report() {
  wait_for 20 report_up || fail "no error report"
  xdotool key Return
  wait_for 10 report_gone || fail "the error report stayed"
}
box_up() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
settings() { # items...
  printf '[Form1]\r\nComboBoxTask_ItemIndex=0\r\n\r\n[Form1\\ComboBoxTask_Items]\r\nCount=%d\r\n' $#
  local i=0 item
  for item in "$@"; do printf 'Item%d=%s\r\n' $((i++)) "$item"; done
  printf '\r\n'
}
items() { grep -a '^Item\|^Count=' "$PROG/hourwick.ini" | tr -d '\r'; }

start_wine_desktop wm
copy_program

# 1. English: "Звіт їжак" is refused, and "План" after it for its own letters.
export LC_ALL=en_US.UTF-8
settings "Fix @ 60" >"$PROG/hourwick.ini"
start_program
for name in "Звіт їжак" "План"; do
  click_at "$(main_window)" 55 213
  wait_for 10 box_up "New task" || fail "Add opened no box"
  xdotool type --delay 30 "$name"
  xdotool key Return
  dismiss_report
done
import -window root "$ARTIFACTS/windows-code-page-refused.png"
end_program
refusals=$(grep -ac "cannot keep these characters of its name" "$E2E_TMP/program.log" || true)
[ "$refusals" = 2 ] || fail "$refusals refusals in the program's reports, not 2"
grep -aq "code page CP1252 cannot keep" "$E2E_TMP/program.log" || fail "the refusal does not name CP1252"
[ "$(items)" = "$(printf 'Count=1\nItem0=Fix @ 60')" ] || fail "the list is now: $(items)"

# 2. Russian: a file of a UTF-8 system keeps its names.
export LC_ALL=ru_RU.UTF-8
rm -f "$PROG/log.txt"
task="Звіт для клієнта"
settings "$task @ 60" "Fix" >"$PROG/hourwick.ini"
cp "$PROG/hourwick.ini" "$E2E_TMP/moved.ini"
: >"$E2E_TMP/program.log"
start_program
dismiss_report
grep -aq "are in UTF-8, not in this system's code page CP1251" "$E2E_TMP/program.log" ||
  fail "the user is not told of the names read as UTF-8"
start_run
sleep 1.2
stop_run
import -window "$(main_window)" "$ARTIFACTS/windows-code-page-moved.png"
end_program
export LC_ALL=C
cmp -s "$E2E_TMP/moved.ini" "$PROG/hourwick.ini.bak" || fail "the moved file is not kept as it was"
item=$(grep -a '^Item0=' "$PROG/hourwick.ini" | tr -d '\r' | sed 's/^Item0=//')
[[ "$item" =~ ^(.*)\ @\ (6[12])$ ]] || fail "the task line is '$(printf '%s' "$item" | od -c | head -n 3)'"
[ "${BASH_REMATCH[1]}" = "$(printf '%s' "$task" | iconv -f UTF-8 -t CP1251)" ] ||
  fail "the task is not written in CP1251: $(printf '%s' "${BASH_REMATCH[1]}" | od -An -tx1 | head -n 2)"
line=$(lines_of "$PROG/log.txt" | tail -n 1)
[[ "$line" == *"   $task" ]] || fail "the log line is not the task in UTF-8: $(printf '%s' "$line" | od -An -tx1 | tail -n 3)"
echo "windows code page test: a Cyrillic name refused under CP1252; '$task' of a UTF-8 file kept under CP1251"
