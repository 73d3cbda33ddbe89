#!/usr/bin/env bash
# On sway (wlroots), headless: the window maps on the Wayland platform with its
# fixed size, idle time comes from the compositor's idle protocol, a run left
# alone stops by itself, typing keeps it going, and the StatusNotifierItem
# hides and restores the window.
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/wayland.sh"
binary=$1

start_wayland sway
install_wayland_program "$binary"
task="Wayland work"
write_idle_settings "$task"
run_wayland_program
source_line=$(idle_source_line) || fail "no line names the idle source"
echo "$source_line"
# sway 1.7 offers KDE's idle protocol only; later ones offer ext-idle-notify-v1.
[[ "$source_line" =~ "the Wayland protocol "(org_kde_kwin_idle|ext-idle-notify-v1)$ ]] ||
  fail "not the compositor's idle protocol: $source_line"

# The window floats at its own size, and a resize leaves it so: the compositor
# may make the frame larger, the program keeps drawing its own size in it.
view() { swaymsg -t get_tree | jq -c '.. | objects | select(.app_id? == "hourwick")'; }
size_of() { view | jq -r '"\(.geometry.width)x\(.geometry.height)"'; }
[ "$(size_of)" = 334x293 ] || fail "the window is $(size_of), not 334x293"
[ "$(view | jq -r '"\(.window_rect.width)x\(.window_rect.height)"')" = 334x293 ] ||
  fail "sway gave the window another frame than its size"
swaymsg '[app_id="hourwick"] resize set 600 500' >/dev/null
resized() { grep -q 'xdg_toplevel@[0-9]*\.configure(596, 473' "$E2E_TMP/program.log"; }
wait_for 5 resized || fail "sway did not ask for the new size"
sleep 0.3
[ "$(size_of)" = 334x293 ] || fail "the window was resized to $(size_of)"
[ "$(grep -o 'set_window_geometry([0-9, ]*)' "$E2E_TMP/program.log" | tail -n 1)" = \
  "set_window_geometry(0, 0, 334, 293)" ] || fail "the program drew another size than its own"
[ "$(view | jq -r .type)" = floating_con ] || fail "the fixed-size window does not float"
grep -q -- '-> xdg_toplevel@[0-9]*\.set_max_size(334, 293)' "$E2E_TMP/program.log" ||
  fail "the window does not tell the compositor its fixed size"

registered() { [ -s "$E2E_TMP/items" ]; }
wait_for 10 registered || fail "the icon did not register with the watcher"
item=$(head -n 1 "$E2E_TMP/items")

# 1. Left alone after one key press, the run stops 11 s later: the idle seconds
# count from the last input, not from the compositor's idle event.
press Start || fail "cannot press Start"
in_session wtype -k Shift_L || fail "wtype cannot type on sway"
start=$(now_ms)
logged() { [ -s "$WL_PROG/log.txt" ] && [ "$(wc -l <"$WL_PROG/log.txt")" -ge "$1" ]; }
wait_for 25 logged 2 || fail "the idle run did not stop"
took=$(($(now_ms) - start))
echo "idle run stopped ${took} ms after the last key"
[ "$took" -ge 10500 ] && [ "$took" -le 13500 ] || fail "stopped after ${took} ms, not about 11 s"
[ "$(idle_events)" -ge 1 ] || fail "the compositor sent no idle event"
check_logged_run "$task" "00:00:1[0-3]"
inactive_balloon() { grep -qF 'string "Stoped - inactive"' "$E2E_TMP/bus.log"; }
wait_for 5 inactive_balloon || fail "no inactivity balloon over D-Bus"
window_mapped || fail "the window is not shown after the stop"

# 2. Typing keeps a run going past the timeout.
press Start || fail "cannot press Start"
for _ in $(seq 7); do
  in_session wtype -k Shift_L
  sleep 2
done
logged 3 && fail "the run stopped although keys were typed"
press Stop || fail "cannot press Stop"
wait_for 5 logged 3 || fail "Stop did not stop the run"
check_logged_run "$task" "00:00:1[3-6]"

# 3. Hide takes the window away; the icon's Activate brings it back.
press Hide || fail "cannot press Hide"
wait_for 5 window_unmapped || fail "Hide left the window mapped"
[ -z "$(view)" ] || [ "$(view | jq -r .visible)" = false ] || fail "sway still shows the hidden window"
in_session dbus-send --session --print-reply --dest="$item" /StatusNotifierItem \
  org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null || fail "the item does not answer Activate"
wait_for 5 window_mapped || fail "Activate did not bring the window back"
shown_again() { [ "$(view | jq -r .visible)" = true ]; }
wait_for 5 shown_again || fail "sway does not show the restored window"
[ "$(size_of)" = 334x293 ] || fail "the restored window is $(size_of)"
echo "sway test passed"
