#!/usr/bin/env bash
# On mutter (GNOME), headless: the window maps on the Wayland platform with its
# fixed size, idle time comes from mutter's IdleMonitor over D-Bus, a run left
# alone stops by itself, typing (through mutter's remote desktop service)
# keeps it going, and the StatusNotifierItem hides and restores the window.
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/wayland.sh"
binary=$1

task="GNOME work"
start_program_on mutter "$binary" "$task" 'org\.gnome\.Mutter\.IdleMonitor \(milliseconds\) over D-Bus'

type_key() { in_session "$MUTTER_KEY"; }
check_idle_stop "$task" type_key
check_typing_keeps_run "$task" type_key
check_hide_and_restore
check_fixed_size
echo "mutter test passed"
