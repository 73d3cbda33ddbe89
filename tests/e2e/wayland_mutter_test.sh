#!/usr/bin/env bash
# On mutter (GNOME), headless: the window maps on the Wayland platform with its
# fixed size, idle time comes from mutter's IdleMonitor over D-Bus, a run left
# alone stops by itself, typing (through mutter's remote desktop service)
# keeps it going, and the StatusNotifierItem hides and restores the window.
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/wayland.sh"
binary=$1

start_wayland mutter
install_wayland_program "$binary"
task="GNOME work"
write_idle_settings "$task"
run_wayland_program
source_line=$(idle_source_line) || fail "no line names the idle source"
echo "$source_line"
[ "$source_line" = "hourwick: idle time from org.gnome.Mutter.IdleMonitor (milliseconds) over D-Bus" ] ||
  fail "not mutter's idle monitor: $source_line"
check_fixed_size
wait_for_icon

type_key() { in_session "$MUTTER_KEY"; }
check_idle_stop "$task" type_key
check_typing_keeps_run "$task" type_key
check_hide_and_restore
check_fixed_size
echo "mutter test passed"
