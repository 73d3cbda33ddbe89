#!/usr/bin/env bash
# `cmake --install --prefix` into a folder whose path has blanks and Cyrillic
# letters gives the installed tree, and that copy is an installed program in
# every way: the menu entry starts it from there, it keeps the settings and
# the log in the user's data folder (made for the user alone at the first
# save), opens the log there, finds its sound and its idle module, and leaves
# its own folder alone.
source "$(dirname "$0")/../e2e/desktop.sh"
build=$1
trap stop_desktop EXIT

prefix="$E2E_TMP/мій облік/installed here"
bindir=$prefix/bin
cmake --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 || fail "cmake --install failed"
entry=$prefix/share/applications/org.example.hourwick.desktop
for file in bin/hourwick bin/hourwick-uninstall share/applications/org.example.hourwick.desktop \
  share/metainfo/org.example.hourwick.metainfo.xml share/man/man1/hourwick.1.gz \
  share/icons/hicolor/16x16/apps/org.example.hourwick.png \
  share/icons/hicolor/256x256/apps/org.example.hourwick.png; do
  [ -f "$prefix/$file" ] || fail "the installed tree lacks $file"
done
grep -qxF "Exec=\"$bindir/hourwick\"" "$entry" || fail "the menu entry says $(grep '^Exec=' "$entry")"
desktop-file-validate "$entry" >"$E2E_TMP/validate.log" 2>&1 && [ ! -s "$E2E_TMP/validate.log" ] ||
  fail "the installed entry does not validate: $(cat "$E2E_TMP/validate.log")"
compgen -G "$prefix/lib*/hourwick/hourwick_sound.so" >/dev/null &&
  compgen -G "$prefix/lib*/hourwick/timer.wav" >/dev/null || fail "no installed sound module or sound"
compgen -G "$prefix/lib*/hourwick/hourwick_idle.so" >/dev/null || fail "no installed idle module"

export HOME=$E2E_TMP/home
unset XDG_DATA_HOME
mkdir -p "$HOME/bin"
data=$HOME/.local/share/hourwick
# The log link goes to the desktop's opener; this one notes what it was given.
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$E2E_TMP/opened" >"$HOME/bin/xdg-open"
chmod +x "$HOME/bin/xdg-open"
export PATH=$HOME/bin:$PATH

mkdir -m 700 "$E2E_TMP/quiet-runtime"
for option in --help --version; do
  XDG_RUNTIME_DIR=$E2E_TMP/quiet-runtime "$bindir/hourwick" $option >"$E2E_TMP/answer" ||
    fail "$option did not exit 0"
  [ "$(wc -l <"$E2E_TMP/answer")" -ge 1 ] || fail "$option printed nothing"
done
[ ! -e "$HOME/.local" ] && [ -z "$(ls -A "$E2E_TMP/quiet-runtime")" ] ||
  fail "--help or --version touched a file"

start_desktop bus wm audio
[ ! -e "$HOME/.local" ] || fail "the data folder exists before the first save"
# Started as the application menu starts it.
gio launch "$entry" >>"$E2E_TMP/program.log" 2>&1 || fail "gio launch failed"
wait_for 10 main_window || fail "the menu entry did not start the program"
id=$(main_window)
E2E_PIDS+=($(xdotool getwindowpid "$id"))
[ "$(readlink "/proc/${E2E_PIDS[-1]}/exe")" = "$bindir/hourwick" ] ||
  fail "the menu entry started $(readlink "/proc/${E2E_PIDS[-1]}/exe")"
click_at "$id" 55 111 # Start, with the tic-tac ticked
sleep 1.5
click_at "$id" 166 111 # Stop
wait_for 5 test -f "$data/log.txt" || fail "no log in $data"
grep -q '^Item0=My work @ [0-9]' "$data/hourwick.ini" || fail "the run was not saved in $data"
[ "$(stat -c %a "$data")" = 700 ] || fail "$data has mode $(stat -c %a "$data")"
[ ! -e "$bindir/hourwick.ini" ] && [ ! -e "$bindir/log.txt" ] ||
  fail "the installed program wrote beside itself"
! grep -q 'sound module is missing' "$E2E_TMP/program.log" ||
  fail "the installed program did not find its sound module"
grep -qxF "hourwick: idle time from the X server's XScreenSaver extension" "$E2E_TMP/program.log" ||
  fail "the installed program did not find its idle module"
# The report reads the same log, beside the running copy, and writes nothing.
XDG_RUNTIME_DIR=$E2E_TMP/quiet-runtime "$bindir/hourwick" --report --csv >"$E2E_TMP/report" ||
  fail "--report did not exit 0"
grep -q $'^[0-9-]*,My work,[0-9]*\r$' "$E2E_TMP/report" ||
  fail "the report did not read $data/log.txt: $(cat "$E2E_TMP/report")"
[ -z "$(ls -A "$E2E_TMP/quiet-runtime")" ] || fail "--report touched a file"

click_at "$id" 300 148 # "Log file"
wait_for 5 grep -qF "$data/log.txt" "$E2E_TMP/opened" ||
  fail "the log link opened $(cat "$E2E_TMP/opened" 2>/dev/null)"
echo "installed test passed"
