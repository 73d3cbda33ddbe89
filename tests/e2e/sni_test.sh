#!/usr/bin/env bash
# The StatusNotifierItem tray (KDE Plasma, GNOME's extension and most panels):
# with a watcher on the session bus the icon registers there, its tip follows
# the run, and activating it, by any button, brings a hidden window back.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop bus
# The items that register with it are written afresh for each watcher.
start_watcher() { # -> sets watcher
  "$SNI_WATCHER" >"$E2E_TMP/items" 2>>"$E2E_TMP/watcher.log" &
  watcher=$!
  E2E_PIDS+=("$watcher")
  wait_for 10 dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher \
    /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
    string:org.kde.StatusNotifierWatcher string:IsStatusNotifierHostRegistered ||
    fail "the watcher did not come up"
}
registered() { [ -s "$E2E_TMP/items" ]; }
wait_for_item() { # -> sets item
  wait_for 10 registered || fail "the icon did not register with the watcher"
  item=$(head -n 1 "$E2E_TMP/items")
}
start_watcher

install_program "$binary" "$E2E_TMP/prog"
run_program "$E2E_TMP/prog"
wait_for_item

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

# A tray host that restarts: the icon registers with its new watcher, and
# brings the window back from there.
kill "$watcher"
watcher_gone() { ! kill -0 "$watcher" 2>/dev/null; }
wait_for 5 watcher_gone || fail "the watcher did not stop"
start_watcher
wait_for_item
click_at "$(main_window)" 276 111 # Hide
wait_for 5 main_window_gone || fail "Hide left the window on screen"
start=$(now_ms)
item_call Activate int32:0 int32:0 >/dev/null || fail "the item does not answer Activate from the new watcher"
took=$(ms_until_shown "$start") || fail "Activate did not bring the window back after the watcher changed"
echo "new watcher: window back after ${took} ms"
echo "status notifier test passed"
