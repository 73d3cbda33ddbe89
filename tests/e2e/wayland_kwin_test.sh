#!/usr/bin/env bash
# On kwin_wayland (KDE Plasma), headless: the window maps on the Wayland
# platform with its fixed size, idle time comes from ext-idle-notify-v1, a run
# left alone stops by itself, and the StatusNotifierItem hides and restores
# the window. KWin offers no virtual keyboard to type with (wtype refuses), so
# the reset by input is tested on sway and mutter.
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/wayland.sh"
binary=$1

start_wayland kwin
install_wayland_program "$binary"
task="KDE work"
write_idle_settings "$task"
run_wayland_program
source_line=$(idle_source_line) || fail "no line names the idle source"
echo "$source_line"
[ "$source_line" = "hourwick: idle time from the Wayland protocol ext-idle-notify-v1" ] ||
  fail "not the compositor's idle protocol: $source_line"
check_fixed_size
wait_for_icon

check_idle_stop "$task"
[ "$(idle_events)" -ge 1 ] || fail "the compositor sent no idle event"
check_hide_and_restore
check_fixed_size
echo "kwin test passed"
