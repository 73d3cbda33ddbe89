#!/usr/bin/env bash
# The idle sources live in a module loaded once the window is shown: the
# program itself needs neither the XScreenSaver nor the Wayland client
# library, the module does. With the module beside it the program takes the
# idle time from the X server and a run left alone stops by itself; with the
# module missing, or a file of its name that is no idle module, the program
# says so in one line, runs, and counts no idle time: the run goes on.
source "$(dirname "$0")/desktop.sh"
binary=$1
module=$(dirname "$binary")/hourwick_idle.so

[ -f "$module" ] || fail "no idle module beside $binary"
program_needs=$(readelf -dW "$binary" | grep -F '(NEEDED)')
program_loads=$(ldd "$binary")
module_needs=$(readelf -dW "$module" | grep -F '(NEEDED)')
for library in libXss.so libwayland-client.so; do
  ! grep -qF "[$library" <<<"$program_needs" || fail "the program itself needs $library"
  ! grep -qF "$library" <<<"$program_loads" || fail "the program loads $library at its start"
  grep -qF "[$library" <<<"$module_needs" || fail "the idle module does not need $library"
done

start_desktop bus

# Each case: its name (also the function that makes its copy's idle module),
# the idle line the program must print, and whether a run left alone stops.
kept() { :; }
removed() { rm "$1/hourwick_idle.so"; }
no_entry() { cp "$1/hourwick_sound.so" "$1/hourwick_idle.so"; }
from_x="hourwick: idle time from the X server's XScreenSaver extension"
missing="hourwick: the idle module is missing"
counts_0="; idle time counts as 0"
cases=(
  "kept|^$from_x\$|stops"
  "removed|^$missing \(.*/removed/.*hourwick_idle.*\)$counts_0\$|goes on"
  "no_entry|^$missing \(.*/no_entry/hourwick_idle\.so has no hourwickCreateIdleSource\)$counts_0\$|goes on"
)

status() { "$prog/hourwick" --status 2>/dev/null; }
stopped() { [ "$(status)" = stopped ]; }
idle_lines() { grep -E '^hourwick: .*idle' "$log"; }
for case in "${cases[@]}"; do
  IFS='|' read -r name line run <<<"$case"
  prog=$E2E_TMP/$name
  install_program "$binary" "$prog"
  printf '%s\r\n' "[Form1]" "CheckBInactive_Checked=TRUE" "SpinEditInactive_Value=00000000000000A00240" \
    "ComboBoxTask_ItemIndex=0" "" "[Form1\\ComboBoxTask_Items]" "Count=1" "Item0=My work" "" \
    >"$prog/hourwick.ini"
  "$name" "$prog"
  log=$E2E_TMP/$name.log
  "$prog/hourwick" >"$log" 2>&1 &
  pid=$!
  E2E_PIDS+=("$pid")
  wait_for 10 main_window || fail "$name: the main window did not appear"
  wait_for 5 idle_lines || fail "$name: no idle line: $(cat "$log")"
  said=$(idle_lines)
  [ "$(wc -l <<<"$said")" -eq 1 ] && [[ "$said" =~ $line ]] || fail "$name: the program said: $said"
  "$prog/hourwick" --start || fail "$name: --start failed"
  [ "$(status)" != stopped ] || fail "$name: the run did not start"
  # The X server has had no input since it started: its idle time passes the
  # 10 s timeout while the run is on.
  if [ "$run" = stops ]; then
    wait_for 15 stopped || fail "$name: the run left alone did not stop"
  else
    sleep 13
    [[ "$(status)" =~ ^My\ work:\ 00:1[0-9]$ ]] || fail "$name: the run left alone says $(status)"
  fi
  kill -0 "$pid" || fail "$name: the program ended"
  kill "$pid"
  wait_for 5 process_gone "$pid" || fail "$name: the program did not end on a signal"
done
echo "idle module test passed"
