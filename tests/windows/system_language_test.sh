#!/usr/bin/env bash
# The message boxes' buttons are in the system's language, the program's
# texts in its own: with the program in Russian, the Delete question reads
# "Удалить эту задачу?" under a Ukrainian, a Russian and an English system
# alike, over buttons that differ with the system. The toolkit's translation
# of that language, and that file only, is read from the folder
# "translations" beside the program, at the first box and not before; the
# refusal of a second copy reads it too.
source "$(dirname "$0")/wine.sh"

mkdir -p "$E2E_TMP/locale"
for locale in uk_UA ru_RU; do
  localedef -i "$locale" -f UTF-8 "$E2E_TMP/locale/$locale.UTF-8" || fail "cannot build the $locale locale"
done
export LOCPATH=$E2E_TMP/locale
question='^Удалить эту задачу\?$'
box() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
# The toolkit's translation files the program opened, from Wine's trace.
translations_read() { # trace
  grep -a 'trace:file:CreateFileW' "$1" | grep -ao 'translations\\\\qtbase_[A-Za-z_]*\.qm' | sort -u |
    sed 's/.*\\//'
}
# A hash of a strip of a window: its text (all but the lowest 45 pixels) or its buttons.
strip_hash() { # window text|buttons
  local x y w h
  read -r x y w h < <(window_geometry "$1")
  if [ "$2" = text ]; then area_hash "$x" "$y" "$w" $((h - 45)); else area_hash "$x" $((y + h - 45)) "$w" 45; fi
}

declare -A texts buttons
start_wine_desktop wm
for case in uk_UA.UTF-8:qtbase_uk.qm ru_RU.UTF-8:qtbase_ru.qm C.UTF-8:qtbase_en.qm; do
  export LC_ALL=${case%%:*}
  expected=${case#*:}
  # Each Wine process takes its language from the locale it starts in.
  wineserver -k 2>/dev/null || true
  wineserver -w
  rm -rf "$E2E_TMP/Мої програми"
  copy_program
  printf '%s\r\n' "[Form1]" "LangEn_Checked=FALSE" "LangUk_Checked=FALSE" "LangRu_Checked=TRUE" \
    "ComboBoxTask_ItemIndex=0" "" >"$PROG/hourwick.ini"
  trace=$E2E_TMP/trace-$LC_ALL.txt
  WINEDEBUG=trace+file wine "$PROG/hourwick.exe" >"$E2E_TMP/program.log" 2>"$trace" &
  PROGRAM=$!
  E2E_PIDS+=($PROGRAM)
  wait_for 60 main_window || fail "the main window did not appear under $LC_ALL"
  sleep 0.5
  [ -z "$(translations_read "$trace")" ] || fail "translations read at start under $LC_ALL: $(translations_read "$trace")"

  click_at "$(main_window)" 166 213
  wait_for 10 box "$question" || fail "no Delete question under $LC_ALL"
  id=$(box "$question")
  xdotool mousemove 0 0
  sleep 0.5
  import -window "$id" "$ARTIFACTS/windows-delete-$LC_ALL.png"
  [ "$(translations_read "$trace")" = "$expected" ] ||
    fail "under $LC_ALL the program read '$(translations_read "$trace")', not $expected"
  texts[$LC_ALL]=$(strip_hash "$id" text)
  buttons[$LC_ALL]=$(strip_hash "$id" buttons)
  xdotool windowactivate --sync "$id" key Escape
  wait_for 10 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '$question')\" ]" || fail "the question stayed"

  second_trace=$E2E_TMP/second-$LC_ALL.txt
  WINEDEBUG=trace+file wine "$PROG/hourwick.exe" >"$E2E_TMP/second.log" 2>"$second_trace" &
  second=$!
  E2E_PIDS+=($second)
  wait_for 60 box '^Message$' || fail "no refusal under $LC_ALL"
  [ "$(translations_read "$second_trace")" = "$expected" ] ||
    fail "the refusal under $LC_ALL read '$(translations_read "$second_trace")', not $expected"
  xdotool windowactivate --sync "$(box '^Message$')" key Return
  wait_for 10 process_gone "$second" || fail "the refusing copy did not end"
  end_program
done

[ "${texts[uk_UA.UTF-8]}" = "${texts[ru_RU.UTF-8]}" ] && [ "${texts[uk_UA.UTF-8]}" = "${texts[C.UTF-8]}" ] ||
  fail "the question's text changed with the system's language"
[ "${buttons[uk_UA.UTF-8]}" != "${buttons[ru_RU.UTF-8]}" ] &&
  [ "${buttons[uk_UA.UTF-8]}" != "${buttons[C.UTF-8]}" ] &&
  [ "${buttons[ru_RU.UTF-8]}" != "${buttons[C.UTF-8]}" ] ||
  fail "the buttons are the same under two systems' languages"
echo "windows system language test: the buttons follow the system (uk, ru, en), the question the program"
