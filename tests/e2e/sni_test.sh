#!/usr/bin/env bash
# The StatusNotifierItem tray (KDE Plasma, GNOME's extension and most panels):
# with a watcher on the session bus the icon registers there, its tip follows
# the run, and activating it, by any button, brings a hidden window back.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop bus
"$SNI_WATCHER" >"$E2E_TMP/items" 2>"$E2E_TMP/watcher.log" &
E2E_PIDS+=($!)
wait_for 10 dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher \
  /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
  string:org.kde.StatusNotifierWatcher string:IsStatusNotifierHostRegistered ||
  fail "the watcher did not come up"

install_program "$binary" "$E2E_TMP/prog"
run_program "$E2E_TMP/prog"
registered() { [ -s "$E2E_TMP/items" ]; }
wait_for 10 registered || fail "the icon did not register with the watcher"
item=$(head -n 1 "$E2E_TMP/items")

item_call() { # method args...
  dbus-send --session --print-reply --dest="$item" /StatusNotifierItem "org.kde.StatusNotifierItem.$@"
}
tooltip() {
  dbus-send --session --print-reply --dest="$item" /StatusNotifierItem \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:ToolTip
}

click_at "$(main_window)" 55 111 # Start
tip_counts() { tooltip | grep -q 'My work: 00:0[1-9]'; }
wait_for 5 tip_counts || fail "the tip does not follow the run: $(tooltip | tr -s ' \n' ' ')"

for method in "Activate int32:0 int32:0" "SecondaryActivate int32:0 int32:0" "ContextMenu int32:0 int32:0"; do
  click_at "$(main_window)" 276 111 # Hide
  wait_for 5 main_window_gone || fail "Hide left the window on screen"
  start=$(now_ms)
  # shellcheck disable=SC2086
  item_call $method >/dev/null || fail "the item does not answer $method"
  took=$(ms_until_shown "$start") || fail "$method did not bring the window back"
  echo "${method%% *}: window back after ${took} ms"
done
echo "status notifier test passed"
