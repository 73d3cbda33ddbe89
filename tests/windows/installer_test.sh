#!/usr/bin/env bash
# The installer, run silently (/S): the program goes into Program Files with
# a Start menu entry and an uninstaller, for every user of the machine; the
# installed program knows itself installed and keeps its settings and log in
# the user's %APPDATA%\Hourwick; the silent uninstall removes the program,
# its entry and its record, and leaves the user's files.
#   installer_test.sh INSTALLER.exe
source "$(dirname "$0")/wine.sh"
installer=$1
[ -f "$installer" ] || fail "no installer $installer"

start_wine_desktop wm
forget_installation
wine "$installer" /S || fail "the installer failed with status $?"
[ -f "$INSTALLED/hourwick.exe" ] && [ -f "$INSTALLED/hourwick_sound.dll" ] &&
  [ -f "$INSTALLED/timer.wav" ] && [ -f "$INSTALLED/platforms/qwindows.dll" ] ||
  fail "the program is not installed: $(ls "$INSTALLED" 2>&1)"
[ -f "$START_MENU/Hourwick.lnk" ] || fail "no Start menu entry for all users: $(ls "$START_MENU" 2>&1)"
[ -f "$INSTALLED/Uninstall.exe" ] || fail "no uninstaller"
wine reg query 'HKLM\Software\Hourwick' /v InstallDir | tr -d '\r' | grep -q 'C:\\Program Files\\Hourwick$' ||
  fail "the installer left no record of its folder"

PROG=$INSTALLED
start_program
start_run
sleep 1.2
stop_run
end_program
[ -f "$USER_FILES/hourwick.ini" ] && [ -f "$USER_FILES/log.txt" ] ||
  fail "the installed program kept no files in %APPDATA%\\Hourwick: $(ls -A "$USER_FILES" 2>&1)"
[ ! -e "$INSTALLED/hourwick.ini" ] && [ ! -e "$INSTALLED/log.txt" ] || fail "the installed program wrote into its own folder"
lines_of "$USER_FILES/log.txt" | tail -n 1 | grep -q '   My work$' || fail "the run was not logged"

# The uninstaller copies itself away and goes on from there: wait for its work.
wine "$INSTALLED/Uninstall.exe" /S
wait_for 30 test ! -e "$INSTALLED/hourwick.exe" || fail "the uninstaller left the program"
wait_for 10 test ! -e "$START_MENU/Hourwick.lnk" || fail "the uninstaller left the Start menu entry"
! wine reg query 'HKLM\Software\Hourwick' >/dev/null 2>&1 || fail "the uninstaller left the record"
[ -f "$USER_FILES/hourwick.ini" ] && [ -f "$USER_FILES/log.txt" ] || fail "the uninstaller took the user's files"
echo "windows installer test: installed, ran with its files in %APPDATA%\\Hourwick, uninstalled, the user's files kept"
