#!/usr/bin/env bash
# On sway (wlroots), headless: the window maps on the Wayland platform with its
# fixed size, idle time comes from the compositor's idle protocol, a run left
# alone stops by itself, typing keeps it going, and the StatusNotifierItem
# hides and restores the window.
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/wayland.sh"
binary=$1

task="Wayland work"
# sway 1.7 offers KDE's idle protocol only; later ones offer ext-idle-notify-v1.
start_program_on sway "$binary" "$task" "the Wayland protocol (org_kde_kwin_idle|ext-idle-notify-v1)"

# The window floats at its own size, and a resize leaves it so: the compositor
# may make the frame larger, the program keeps drawing its own size in it.
# Its app id is the desktop entry's name.
app_id=org.example.hourwick
view() { swaymsg -t get_tree | jq -c '.. | objects | select(.app_id? == "'"$app_id"'")'; }
size_of() { view | jq -r '"\(.geometry.width)x\(.geometry.height)"'; }
[ "$(size_of)" = 334x293 ] || fail "the window is $(size_of), not 334x293"
[ "$(view | jq -r '"\(.window_rect.width)x\(.window_rect.height)"')" = 334x293 ] ||
  fail "sway gave the window another frame than its size"
[ "$(view | jq -r .type)" = floating_con ] || fail "the fixed-size window does not float"
swaymsg "[app_id=\"$app_id\"] resize set 600 500" >/dev/null
resized() { grep -q 'xdg_toplevel@[0-9]*\.configure(596, 473' "$E2E_TMP/program.log"; }
wait_for 5 resized || fail "sway did not ask for the new size"
sleep 0.3
[ "$(size_of)" = 334x293 ] || fail "the window was resized to $(size_of)"
check_fixed_size

type_key() { in_session wtype -k Shift_L; }
check_idle_stop "$task" type_key
[ "$(idle_events)" -ge 1 ] || fail "the compositor sent no idle event"
check_typing_keeps_run "$task" type_key
check_hide_and_restore
shown_again() { [ "$(view | jq -r .visible)" = true ]; }
wait_for 5 shown_again || fail "sway does not show the restored window"
[ "$(size_of)" = 334x293 ] || fail "the restored window is $(size_of)"
echo "sway test passed"
