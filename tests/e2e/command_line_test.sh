#!/usr/bin/env bash
# The command line's modes as a user meets them: --help lists every one and
# the manual page documents them; arguments that do not read end with status
# 2 and one line saying why; --autostart on|off|status writes and removes a
# valid autostart entry in a scratch config folder, which a launcher reads
# back to start the program, from a folder whose name needs quoting too, and
# the status tells an entry whose program was moved away.
source "$(dirname "$0")/desktop.sh"
binary=$1
manual=$2

run_captured "$binary" --help
[ "$RC" = 0 ] || fail "--help exited with $RC"
page=$(MANWIDTH=200 man -l "$manual" 2>/dev/null | col -b)
for mode in --start --stop --toggle --show --status --json --autostart --report --raw; do
  grep -q -- "$mode" <<<"$OUT" || fail "--help does not name $mode"
  grep -q -- "^ *$mode" <<<"$page" || fail "the manual page documents no $mode"
done
grep -q -- '--autostart on|off|status' <<<"$page" || fail "the manual page gives no values of --autostart"
echo "help and manual page passed"

for arguments in "--start --stop" "--autostart" "--autostart maybe" "--toggle --json" \
  "--status now" "--show -style fusion"; do
  # shellcheck disable=SC2086
  run_captured "$binary" $arguments
  [ "$RC" = 2 ] || fail "hourwick $arguments exited with $RC, not 2"
  [ -z "$OUT" ] && [ "$(wc -l <"$E2E_TMP/err")" -eq 1 ] && [[ "$ERR" == "hourwick: "* ]] ||
    fail "hourwick $arguments said '$OUT' and '$ERR'"
done
echo "arguments that do not read passed"

# The desktop only for the launcher that reads the entry back; its config folder is a scratch one.
start_desktop
prog="$E2E_TMP/my \"apps\" \$HOME/prog"
install_program "$binary" "$prog"
entry=$XDG_CONFIG_HOME/autostart/org.example.hourwick.desktop
export XDG_CONFIG_DIRS=$E2E_TMP/xdg
mkdir -p "$XDG_CONFIG_DIRS"

expect_state() { # on|off
  run_captured "$prog/hourwick" --autostart status
  [ "$RC" = 0 ] && [ "$OUT" = "$1" ] && [ -z "$ERR" ] || fail "--autostart status said '$OUT' ($RC, $ERR), not $1"
}

expect_state off
run_captured "$prog/hourwick" --autostart on
[ "$RC" = 0 ] && [ -z "$OUT$ERR" ] || fail "--autostart on exited with $RC: $ERR"
[ -f "$entry" ] || fail "--autostart on wrote no $entry"
desktop-file-validate "$entry" || fail "the autostart entry does not validate: $(cat "$entry")"
grep -qx 'TryExec=.*/my "apps" $HOME/prog/hourwick' "$entry" || fail "the entry's TryExec is not the program: $(cat "$entry")"
expect_state on
# A launcher reads the entry as the desktop does at login and starts the program.
gio launch "$entry" >>"$E2E_TMP/program.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 10 main_window || fail "the autostart entry started no program"
copy=$(xdotool getwindowpid "$(main_window)")
E2E_PIDS+=($copy)
[ "$(readlink "/proc/$copy/exe")" = "$prog/hourwick" ] || fail "the entry started $(readlink "/proc/$copy/exe")"
kill -TERM $copy
wait_for 10 process_gone $copy || fail "the program the entry started did not end"

run_captured "$prog/hourwick" --autostart off
[ "$RC" = 0 ] || fail "--autostart off exited with $RC: $ERR"
[ ! -e "$entry" ] || fail "--autostart off left $entry"
expect_state off

# A program moved away from where the entry names it starts nothing: the
# status says so, naming both, and fails; off still removes the entry.
run_captured "$prog/hourwick" --autostart on
mv "$prog" "$prog.moved"
run_captured "$prog.moved/hourwick" --autostart status
[ "$RC" = 1 ] && [ -z "$OUT" ] && [ "$ERR" = "hourwick: the autostart entry $entry starts $prog/hourwick, which is not there: nothing starts at login" ] ||
  fail "--autostart status for a moved program said '$OUT' and '$ERR' ($RC)"
run_captured "$prog.moved/hourwick" --autostart off
[ "$RC" = 0 ] && [ ! -e "$entry" ] || fail "--autostart off left the entry of a moved program ($RC, $ERR)"
mv "$prog.moved" "$prog"

# With an entry of the same name in a system folder, off is a user's entry
# that hides it. The system's entry names the program alone, found in $PATH.
export PATH=$prog:$PATH
mkdir -p "$XDG_CONFIG_DIRS/autostart"
printf '%s\n' "[Desktop Entry]" "Type=Application" "Name=Hourwick" "Exec=hourwick" \
  >"$XDG_CONFIG_DIRS/autostart/org.example.hourwick.desktop"
expect_state on
run_captured "$prog/hourwick" --autostart off
[ "$RC" = 0 ] && grep -qx 'Hidden=true' "$entry" || fail "--autostart off did not hide the system's entry"
desktop-file-validate "$entry" || fail "the hiding entry does not validate"
expect_state off
rm -r "$XDG_CONFIG_DIRS/autostart" "$entry"

# Without XDG_CONFIG_HOME the folder is ~/.config/autostart.
export HOME=$E2E_TMP/home
mkdir -p "$HOME"
(unset XDG_CONFIG_HOME && "$prog/hourwick" --autostart on) || fail "--autostart on without XDG_CONFIG_HOME failed"
[ -f "$HOME/.config/autostart/org.example.hourwick.desktop" ] || fail "no entry in ~/.config/autostart"
(unset XDG_CONFIG_HOME && "$prog/hourwick" --autostart off) || fail "--autostart off without XDG_CONFIG_HOME failed"
[ ! -e "$HOME/.config/autostart/org.example.hourwick.desktop" ] || fail "the entry in ~/.config/autostart stayed"

# A folder that cannot be written: status 1 and the reason.
rm -rf "$XDG_CONFIG_HOME"
printf 'not a folder' >"$XDG_CONFIG_HOME"
run_captured "$prog/hourwick" --autostart on
[ "$RC" = 1 ] && [[ "$ERR" == "hourwick: "*org.example.hourwick.desktop* ]] && [ "$(wc -l <"$E2E_TMP/err")" -eq 1 ] ||
  fail "--autostart on into a file said '$ERR' ($RC)"
echo "autostart passed"
echo "command line test passed"
