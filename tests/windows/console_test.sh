#!/usr/bin/env bash
# The command-line modes in a console window under a Russian locale (console
# code page 866): Cyrillic texts show as they are, under 866 and after chcp
# 65001, whether the program is given the console as its standard handles or
# attaches itself to it; redirected to a file they are UTF-8. --help names the
# README's reference, not a manual page, and --autostart on writes the
# program's path with backslashes.
source "$(dirname "$0")/wine.sh"
[ -n "${CONSOLE_TEXT:-}" ] || fail "no console reader (CONSOLE_TEXT)"
mkdir -p "$E2E_TMP/locale"
localedef -i ru_RU -f UTF-8 "$E2E_TMP/locale/ru_RU.UTF-8" || fail "cannot build the ru_RU locale"
export LOCPATH=$E2E_TMP/locale LC_ALL=ru_RU.UTF-8

task="Звіт за квартал"
start_wine_desktop wm
copy_program
program=$(winepath -w "$PROG/hourwick.exe")
shown=$E2E_TMP/shown.txt
# Runs the program in a console: CODEPAGE HANDLES ARGUMENTS...; SHOWN holds
# what the console shows, RC the exit status.
in_console() {
  local codepage=$1 handles=$2
  shift 2
  rm -f "$shown"
  RC=0
  wine "$CONSOLE_TEXT" "$codepage" "$handles" "$(winepath -w "$shown")" "$program" "$@" || RC=$?
  [ "$RC" -ne 125 ] || fail "the console could not be read"
  SHOWN=$(cat "$shown")
}

printf 'Stop                  Time       All        Task\r\n%s 10:00:00   00:10:00   00:10:00   %s\r\n' \
  "$(date +%F)" "$task" >"$PROG/log.txt"
wine "$PROG/hourwick.exe" --report all >"$E2E_TMP/report.txt" || fail "--report to a file failed"
grep -aqF "  $task  0:10:00" "$E2E_TMP/report.txt" ||
  fail "the report in a file is not UTF-8: $(od -An -c "$E2E_TMP/report.txt" | head -n 4)"
report=$(tr -d '\r' <"$E2E_TMP/report.txt")
for codepage in 866 65001; do
  for handles in console none; do
    in_console "$codepage" "$handles" --report all
    [ "$RC" -eq 0 ] || fail "--report in a console ($codepage, $handles) ended with $RC"
    [ "$SHOWN" = "$report" ] ||
      fail "the console ($codepage, $handles) shows another report:"$'\n'"$SHOWN"$'\n'"not"$'\n'"$report"
  done
done

in_console 866 none --help
[ "$RC" -eq 0 ] || fail "--help ended with $RC"
grep -qF "See the Reference in the README at " <<<"$SHOWN" || fail "--help names no README: $SHOWN"
grep -qF "hourwick(1)" <<<"$SHOWN" && fail "--help names a manual page on Windows"

# Errors reach the console too.
in_console 866 none --status
[ "$RC" -eq 1 ] && [ "$SHOWN" = "hourwick: Hourwick is not running" ] ||
  fail "--status without a copy ended with $RC and showed '$SHOWN'"
{
  printf '[Form1]\r\nComboBoxTask_ItemIndex=0\r\n\r\n[Form1\\ComboBoxTask_Items]\r\nCount=1\r\nItem0='
  printf '%s' "$task" | iconv -f UTF-8 -t CP1251
  printf '\r\n\r\n'
} >"$PROG/hourwick.ini"
start_program
start_run
for handles in console none; do
  in_console 866 "$handles" --status
  [ "$RC" -eq 0 ] && [[ "$SHOWN" =~ ^"$task: 00:0"[0-9]$ ]] ||
    fail "--status of the run ($handles) ended with $RC and showed '$SHOWN'"
done
stop_run
end_program

wine "$PROG/hourwick.exe" --autostart on || fail "--autostart on failed"
# Exported as regedit writes it, in UTF-16 with its backslashes and quotes escaped.
wine regedit /E "$(winepath -w "$E2E_TMP/run.reg")" 'HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run' ||
  fail "cannot export the Run key"
wine "$PROG/hourwick.exe" --autostart off || fail "--autostart off failed"
run_value=$(iconv -f UTF-16 -t UTF-8 "$E2E_TMP/run.reg" | tr -d '\r' | grep '^"Hourwick"=')
escaped=${program//\\/\\\\}
[ "$run_value" = "\"Hourwick\"=\"\\\"$escaped\\\"\"" ] || fail "the Run value is $run_value, for $program"
echo "windows console test: the report, the help and the status show in consoles of code pages 866 and 65001"
