#!/usr/bin/env bash
# Under a Russian locale (Wine's ANSI code page 1251) a Cyrillic task is kept
# in the settings file in that code page and written to the log in UTF-8.
source "$(dirname "$0")/wine.sh"
# The C library must know the locale too, for Wine to read the program's
# UTF-8 path under it: it is built for this test.
mkdir -p "$E2E_TMP/locale"
localedef -i ru_RU -f UTF-8 "$E2E_TMP/locale/ru_RU.UTF-8" || fail "cannot build the ru_RU locale"
export LOCPATH=$E2E_TMP/locale LC_ALL=ru_RU.UTF-8

task="Отчёт за квартал"
cp1251() { printf '%s' "$1" | iconv -f UTF-8 -t CP1251; }
start_wine_desktop wm
copy_program
{
  printf '[Form1]\r\nComboBoxTask_ItemIndex=0\r\n\r\n[Form1\\ComboBoxTask_Items]\r\nCount=1\r\nItem0='
  cp1251 "$task @ 60"
  printf '\r\n\r\n'
} >"$PROG/hourwick.ini"
start_program
start_run
sleep 1.2
stop_run
import -window "$(main_window)" "$ARTIFACTS/windows-cyrillic.png"
end_program
# The files are compared byte for byte.
export LC_ALL=C
item=$(grep -a '^Item0=' "$PROG/hourwick.ini" | tr -d '\r' | sed 's/^Item0=//')
[[ "$item" =~ ^(.*)\ @\ (6[12])$ ]] || fail "the task line is '$(printf '%s' "$item" | od -c | head -n 3)'"
[ "${BASH_REMATCH[1]}" = "$(cp1251 "$task")" ] ||
  fail "the task is not kept in CP1251: $(printf '%s' "${BASH_REMATCH[1]}" | od -An -tx1 | head -n 2)"
total=${BASH_REMATCH[2]}
line=$(lines_of "$PROG/log.txt" | tail -n 1)
[[ "$line" == *"   $(printf '00:01:%02d' $((total - 60)))   $task" ]] ||
  fail "the log line is not the task in UTF-8: $(printf '%s' "$line" | od -An -tx1 | tail -n 3)"
echo "windows cyrillic test: '$task' kept in CP1251 with $total s, logged in UTF-8"
