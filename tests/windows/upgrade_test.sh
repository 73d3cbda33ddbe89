#!/usr/bin/env bash
# Upgrades by the installer, from an older package of the same program (its
# program file told apart by bytes after the image). While the installed
# program runs, the upgrade is refused, silently with status 2 and
# interactively by a question in the installer's language that Retry asks
# again and Cancel ends, and so is the uninstall: the older installation stays
# whole, its program runs on and keeps its hours in %APPDATA%\Hourwick. So it
# is for this user's copy run from elsewhere (its semaphore), for another
# user's (the program file or a DLL held), and for an install cancelled on its
# first page. Once the program is closed, the upgrade installs the new files,
# keeps the record and the user's files, and its Start menu speaks the
# language chosen. The licence page is gone; the three languages are offered.
# First, the same over the older version as it was released, from CPack's
# own script, which the upgrade also rids of that script's registry keys.
#   upgrade_test.sh OLDER.exe NEWER.exe NEWER-FILES RELEASED.exe
# where NEWER-FILES is the folder the newer installer was made from.
source "$(dirname "$0")/wine.sh"
older=$1 newer=$2 newer_files=$3 released=$4
[ -f "$older" ] && [ -f "$newer" ] && [ -f "$released" ] || fail "no installers $older $newer $released"
[ -f "$newer_files/hourwick.exe" ] || fail "no folder of the newer installer's files: $newer_files"

record_key='HKLM\Software\Hourwick'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hourwick'

# The C library must know the Ukrainian locale too, for Wine to write the
# Start menu's Cyrillic names under it: it is built for this test.
mkdir -p "$E2E_TMP/locale"
localedef -i uk_UA -f UTF-8 "$E2E_TMP/locale/uk_UA.UTF-8" || fail "cannot build the uk_UA locale"
export LOCPATH=$E2E_TMP/locale

start_wine_desktop wm
forget_installation

# Runs an installer or uninstaller to its end under a locale; STATUS is its exit status.
run() { # locale program arguments...
  local locale=$1
  shift
  STATUS=0
  LC_ALL=$locale wine "$@" >>"$E2E_TMP/installer.log" 2>&1 || STATUS=$?
}
# Starts an installer (the newer one unless told) on the desktop; INSTALLER is its pid.
start_installer() { # locale [program arguments...]
  local locale=$1
  shift
  LC_ALL=$locale wine "${@:-$newer}" >>"$E2E_TMP/installer.log" 2>&1 &
  INSTALLER=$!
  E2E_PIDS+=("$INSTALLER")
}
# The uninstaller run in its folder (_?=), where it waits and its status is
# seen; cmd passes the folder's name unquoted, as the uninstaller wants it.
in_place_uninstall=$E2E_TMP/uninstall.cmd
printf '%s\r\n' '"C:\Program Files\Hourwick\Uninstall.exe" %1 _?=C:\Program Files\Hourwick' \
  'exit /b %errorlevel%' >"$in_place_uninstall"
in_place_uninstall=$(wine winepath -w "$in_place_uninstall" 2>/dev/null | tr -d '\r')
installer_status() {
  wait_for 20 process_gone "$INSTALLER" || fail "the installer did not end"
  STATUS=0
  wait "$INSTALLER" || STATUS=$?
}
# What the windows show, read by window_texts.exe (WINDOW_TEXTS).
texts() { wine "$WINDOW_TEXTS" 2>/dev/null | tr -d '\r'; }
showing() { texts | grep -qF -- "$1"; }
# Waits for a text on screen, then types keys into the window showing it.
answer() { # text keys...
  local text=$1
  shift
  wait_for 30 showing "$text" || fail "no window shows \"$text\": $(texts)"
  TEXTS=$(texts)
  xdotool key --delay 100 "$@"
}

version() { wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | tr -d '\r' | awk '$1 == "DisplayVersion" {print $3}'; }
recorded() { wine reg query "$record_key" /v InstallDir 2>/dev/null | tr -d '\r' | grep -q 'C:\\Program Files\\Hourwick$'; }
older_program() { [ "$(tail -c 17 "$INSTALLED/hourwick.exe")" = "an older Hourwick" ]; }
# The older installation, whole: every file, the Start menu entries, the
# Uninstall key, the record, and the older program file.
older_whole() { # when
  local file
  for file in hourwick.exe hourwick_sound.dll timer.wav Qt6Core.dll platforms/qwindows.dll Uninstall.exe; do
    [ -f "$INSTALLED/$file" ] || fail "$1: $file is gone from the installation"
  done
  [ -f "$START_MENU/Hourwick.lnk" ] && [ -f "$START_MENU/Uninstall.lnk" ] || fail "$1: the Start menu entries are gone: $(ls "$START_MENU" 2>&1)"
  [ "$(version)" = 1.0.0.0 ] || fail "$1: the installed version is \"$(version)\""
  recorded || fail "$1: the record of the installed folder is gone"
  older_program || fail "$1: the program file is not the older one"
}
# A run of the running program, logged in %APPDATA%\Hourwick and not beside it.
logged() { if [ -f "$USER_FILES/log.txt" ]; then lines_of "$USER_FILES/log.txt" | wc -l; else echo 0; fi; }
logs_a_run() { # when
  local before
  before=$(logged)
  start_run
  sleep 1.2
  stop_run
  wait_for 5 test "$(logged)" -gt "$before" ||
    fail "$1: the run was not logged in %APPDATA%\\Hourwick"
  [ ! -e "$INSTALLED/hourwick.ini" ] && [ ! -e "$INSTALLED/log.txt" ] ||
    fail "$1: the program judged itself portable and wrote into its folder"
}

# The version as released, from CPack's own script.
run C.UTF-8 "$released" /S
[ "$STATUS" -eq 0 ] || fail "the released installer failed with status $STATUS"
older_whole "after the released install"
wine reg query 'HKLM\Software\Hourwick Team\Hourwick' >/dev/null 2>&1 ||
  fail "the released installer kept no key under the publisher's name"
PROG=$INSTALLED
start_program
logs_a_run "the released program"
run C.UTF-8 "$newer" /S
[ "$STATUS" -eq 2 ] || fail "the silent upgrade over the running released version ended with status $STATUS"
older_whole "after the silent upgrade over the running released version"
end_program
run C.UTF-8 "$newer" /S
[ "$STATUS" -eq 0 ] || fail "the silent upgrade of the released version ended with status $STATUS"
cmp -s "$INSTALLED/hourwick.exe" "$newer_files/hourwick.exe" || fail "the upgrade of the released version left its program file"
[ "$(version)" = 1.1.0.0 ] || fail "after the upgrade of the released version the installed version is \"$(version)\""
recorded || fail "the upgrade of the released version left no record of the installed folder"
! wine reg query 'HKLM\Software\Hourwick Team' >/dev/null 2>&1 || fail "the upgrade left the released installer's key"
! wine reg query "$uninstall_key" /v StartMenu >/dev/null 2>&1 || fail "the upgrade left the released installer's values in the Uninstall key"

run C.UTF-8 "$older" /S
[ "$STATUS" -eq 0 ] || fail "the older installer failed with status $STATUS"
older_whole "after the older install"
start_program
logs_a_run "the older program"

# The upgrade and the uninstall while the installed program runs.
run C.UTF-8 "$newer" /S
[ "$STATUS" -eq 2 ] || fail "the silent upgrade over a running copy ended with status $STATUS"
older_whole "after the silent upgrade over a running copy"
run C.UTF-8 cmd /c "$in_place_uninstall" /S
[ "$STATUS" -eq 2 ] || fail "the silent uninstall of a running copy ended with status $STATUS"
older_whole "after the silent uninstall of a running copy"
start_installer C.UTF-8 cmd /c "$in_place_uninstall"
answer "window: Installer Language" Return
answer "Hourwick is running, for you or for another user of this computer. Close it and try again." Escape
installer_status
[ "$STATUS" -eq 2 ] || fail "the uninstall of a running copy cancelled at its question ended with status $STATUS"
older_whole "after the interactive uninstall of a running copy"

# Interactively, in the system's language: the language page offers the
# three with Ukrainian chosen, the question is Ukrainian; Retry asks again
# while the program runs, Cancel ends.
start_installer uk_UA.UTF-8
answer "window: Installer Language" Return
for language in English Українська Русский; do
  grep -qx "item: $language" <<<"$TEXTS" || fail "the language page does not offer $language: $TEXTS"
done
grep -qx "chosen: Українська" <<<"$TEXTS" || fail "the system's language is not the one chosen: $TEXTS"
question="Hourwick працює у вас або в іншого користувача цього комп’ютера. Закрийте його й спробуйте ще раз."
answer "$question" Return
sleep 1
wait_for 10 showing "$question" || fail "Retry did not ask again while the program runs: $(texts)"
process_gone "$INSTALLER" && fail "the installer ended on Retry"
xdotool key Escape
installer_status
[ "$STATUS" -eq 2 ] || fail "the installer cancelled over a running copy ended with status $STATUS"
older_whole "after the interactive upgrade over a running copy"
main_window_shown || fail "the running program is gone"
logs_a_run "the older program after the refused upgrades"
hours=$E2E_TMP/hours
cp -a "$USER_FILES" "$hours"
end_program

# This user's copy from elsewhere holds the semaphore; another user's copy
# holds the installed program file.
copy_program
start_program
run C.UTF-8 "$newer" /S
[ "$STATUS" -eq 2 ] || fail "the upgrade while a portable copy runs ended with status $STATUS"
older_whole "after the upgrade while a portable copy runs"
end_program
for file in hourwick.exe 'platforms\qwindows.dll'; do
  wine "$HOLD_IMAGE" "C:\\Program Files\\Hourwick\\$file" >"$E2E_TMP/held" 2>&1 &
  holder=$!
  E2E_PIDS+=("$holder")
  wait_for 20 grep -q held "$E2E_TMP/held" || fail "$file could not be held: $(cat "$E2E_TMP/held")"
  run C.UTF-8 "$newer" /S
  [ "$STATUS" -eq 2 ] || fail "the upgrade while another user's copy holds $file ended with status $STATUS"
  older_whole "after the upgrade while another user's copy holds $file"
  kill "$holder"
  wait_for 10 process_gone "$holder" || fail "the holder of $file did not end"
done

# Cancelled on its first page, after choosing Russian on the language page:
# the welcome page and the question on leaving are Russian.
start_installer C.UTF-8
answer "window: Installer Language" Down
wait_for 5 showing "chosen: Русский" || fail "Down did not choose Russian: $(texts)"
xdotool key Return
answer "window: Установка Hourwick" Escape
grep -q "I &Agree\|License\|CPack" <<<"$TEXTS" && fail "a licence page: $TEXTS"
grep -qF "Hourwick 1.1.0.0 © " <<<"$TEXTS" || fail "the program's copyright is not on the page: $TEXTS"
answer "Вы действительно хотите отменить установку Hourwick?" Return
installer_status
older_whole "after the cancelled install"

# An upgrade that cannot write one of its files (a folder stands in the place
# of the style plugin) ends with status 2 and leaves the older version's
# record and entry: the program still knows itself installed, with its hours.
obstacle=$INSTALLED/styles/qwindowsvistastyle.dll
rm "$obstacle"
mkdir "$obstacle"
run C.UTF-8 "$newer" /S
[ "$STATUS" -eq 2 ] || fail "the upgrade that could not write a file ended with status $STATUS"
[ "$(version)" = 1.0.0.0 ] || fail "after the failed upgrade the installed version is \"$(version)\""
recorded || fail "the failed upgrade removed the record of the installed folder"
PROG=$INSTALLED
start_program
logs_a_run "the program after the failed upgrade"
end_program
rmdir "$obstacle"
cp -a "$USER_FILES/." "$hours"

# The silent upgrade of the closed program, then the interactive one in
# Ukrainian (over the older version again): the new files, the record, the
# user's hours, no licence page on the way.
run C.UTF-8 "$newer" /S
[ "$STATUS" -eq 0 ] || fail "the silent upgrade of a closed copy ended with status $STATUS"
cmp -s "$INSTALLED/hourwick.exe" "$newer_files/hourwick.exe" || fail "the silent upgrade left the older program file"
[ "$(version)" = 1.1.0.0 ] || fail "after the silent upgrade the installed version is \"$(version)\""
recorded || fail "the silent upgrade left no record of the installed folder"
diff -r "$hours" "$USER_FILES" >/dev/null || fail "the silent upgrade changed the user's files"
run C.UTF-8 "$older" /S
older_whole "after the older install again"
start_installer uk_UA.UTF-8
answer "window: Installer Language" Return
answer "window: Hourwick Встановлення" Return
answer "Button: &Кінець" Return
grep -q "I &Agree\|License\|CPack" <<<"$TEXTS" && fail "a licence page: $TEXTS"
installer_status
[ "$STATUS" -eq 0 ] || fail "the interactive upgrade ended with status $STATUS"
cmp -s "$INSTALLED/hourwick.exe" "$newer_files/hourwick.exe" || fail "the interactive upgrade left the older program file"
[ "$(version)" = 1.1.0.0 ] || fail "after the interactive upgrade the installed version is \"$(version)\""
recorded || fail "the interactive upgrade left no record of the installed folder"
[ "$(ls "$START_MENU")" = "$(printf '%s\n' Hourwick.lnk Видалити.lnk)" ] ||
  fail "the Start menu is not the Ukrainian one: $(ls "$START_MENU")"
diff -r "$hours" "$USER_FILES" >/dev/null || fail "the interactive upgrade changed the user's files"
start_program
logs_a_run "the upgraded program"
end_program

# An uninstall that cannot remove the program (a folder in its place), and
# one told to empty another folder, keep the record and the entry, and end
# with status 2.
rm "$INSTALLED/hourwick.exe"
mkdir "$INSTALLED/hourwick.exe"
run C.UTF-8 cmd /c "$in_place_uninstall" /S
[ "$STATUS" -eq 2 ] || fail "the uninstall that could not remove the program ended with status $STATUS"
recorded || fail "the uninstall that could not remove the program removed the record"
[ "$(version)" = 1.1.0.0 ] || fail "the uninstall that could not remove the program removed its entry"
rmdir "$INSTALLED/hourwick.exe"
cp "$newer_files/hourwick.exe" "$INSTALLED/"
run C.UTF-8 "$INSTALLED/Uninstall.exe" /S '_?=C:\Elsewhere'
[ "$STATUS" -eq 2 ] || fail "the uninstall of another folder ended with status $STATUS"
recorded || fail "the uninstall of another folder removed the record"

run C.UTF-8 "$INSTALLED/Uninstall.exe" /S
wait_for 30 test ! -e "$INSTALLED/hourwick.exe" || fail "the uninstaller left the program"
wait_for 10 test ! -e "$START_MENU" || fail "the uninstaller left the Start menu folder: $(ls "$START_MENU")"
wait_for 10 eval '! wine reg query "$record_key" >/dev/null 2>&1' || fail "the uninstaller left the record"
[ -f "$USER_FILES/log.txt" ] || fail "the uninstaller took the user's files"
echo "windows upgrade test: refused over a running copy, silently and interactively; cancelled and upgraded, with the hours kept"
