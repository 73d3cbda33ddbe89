#!/usr/bin/env bash
# On a Wayland session the toolkit may run on the compositor's X server
# (XWayland: no Wayland platform installed, or chosen by the user). That X
# server sees only the input that goes to X programs, so the idle time must
# still come from the compositor: here sway, with its idle protocol, and a run
# left alone after a key stops by itself as anywhere else.
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/wayland.sh"
binary=$1

WL_XWAYLAND=enable
start_wayland sway
install_wayland_program "$binary"
task="X work on Wayland"
write_idle_settings "$task"
# sway's X server: its display is in the environment of what sway starts.
swaymsg exec "echo \$DISPLAY >$WL_HOME/display" >/dev/null
display_known() { [ -s "$WL_HOME/display" ]; }
wait_for 10 display_known || fail "sway did not tell its X display"
display=$(cat "$WL_HOME/display")
echo "XWayland display $display"
start_in_session "$E2E_TMP/program.log" env DISPLAY="$display" QT_QPA_PLATFORM=xcb \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=client "$WL_PROG/hourwick"

# Shown: sway shows an X window with the program's title.
window_mapped() {
  swaymsg -t get_tree | jq -e '.. | objects | select(.shell? == "xwayland" and .name? == "Hourwick - Hourwick Team" and .visible == true)'
}
wait_for 10 window_mapped || fail "the window did not appear on the X server"
line=$(idle_source_line) || fail "no line names the idle source"
echo "$line"
[[ "$line" =~ ^"hourwick: idle time from the Wayland protocol "(org_kde_kwin_idle|ext-idle-notify-v1)$ ]] ||
  fail "not the compositor's idle protocol: $line"

type_key() { in_session wtype -k Shift_L; }
check_idle_stop "$task" type_key
[ "$(idle_events)" -ge 1 ] || fail "the compositor sent no idle event"
echo "xwayland test passed"
