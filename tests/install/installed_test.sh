#!/usr/bin/env bash
# `cmake --install` into the build's own prefix gives the installed tree, and
# the program run from the folder it was built for keeps the settings and the
# log in the user's data folder (made for the user alone at the first save),
# opens the log there, finds its sound, and leaves its own folder alone.
source "$(dirname "$0")/../e2e/desktop.sh"
build=$1 prefix=$2 bindir=$3

# The build's record of its last install is the user's (the uninstall target
# reads it): it comes back when the test ends.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp "$manifest" "$E2E_TMP/install_manifest.txt"
restore_manifest() {
  if [ -f "$E2E_TMP/install_manifest.txt" ]; then cp "$E2E_TMP/install_manifest.txt" "$manifest"; else rm -f "$manifest"; fi
}
trap 'restore_manifest; stop_desktop' EXIT

cmake --install "$build" >"$E2E_TMP/install.log" 2>&1 || fail "cmake --install failed"
for file in bin/hourwick share/applications/org.example.hourwick.desktop \
  share/metainfo/org.example.hourwick.metainfo.xml share/man/man1/hourwick.1.gz \
  share/icons/hicolor/16x16/apps/org.example.hourwick.png \
  share/icons/hicolor/256x256/apps/org.example.hourwick.png ; do
  [ -f "$prefix/$file" ] || fail "the installed tree lacks $file"
done
grep -qx "Exec=$bindir/hourwick" "$prefix/share/applications/org.example.hourwick.desktop" ||
  fail "the menu entry does not start $bindir/hourwick"
compgen -G "$prefix/lib*/hourwick/hourwick_sound.so" >/dev/null &&
  compgen -G "$prefix/lib*/hourwick/timer.wav" >/dev/null || fail "no installed sound module or sound"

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
run_program "$bindir"
id=$(main_window)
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
# The report reads the same log, beside the running copy, and writes nothing.
XDG_RUNTIME_DIR=$E2E_TMP/quiet-runtime "$bindir/hourwick" --report --csv >"$E2E_TMP/report" ||
  fail "--report did not exit 0"
grep -q $'^[0-9-]*,My work,[0-9]*\r$' "$E2E_TMP/report" ||
  fail "the report did not read $data/log.txt: $(cat "$E2E_TMP/report")"
[ -z "$(ls -A "$E2E_TMP/quiet-runtime")" ] || fail "--report touched a file"

click_at "$id" 300 148 # "Log file"
wait_for 5 grep -q "$data/log.txt" "$E2E_TMP/opened" ||
  fail "the log link opened $(cat "$E2E_TMP/opened" 2>/dev/null)"
echo "installed test passed"
