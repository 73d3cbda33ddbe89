#!/usr/bin/env bash
# On GNOME Shell with its AppIndicator extension (GNOME on X11): the icon
# shows in the top bar, its tip follows the run (the extension draws no
# tips), a click on the icon in the top bar brings a hidden window back, and
# the reminder balloon goes to GNOME's own notification service, which shows
# it as a banner, and a click on the banner brings the window back.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop bus gnome
prog=$E2E_TMP/prog
install_program "$binary" "$prog"
# One task, "Notification" ticked with a period of 10 s.
printf '%s\r\n' "[Form1]" "ComboBoxTask_ItemIndex=0" "CheckBNotification_Checked=TRUE" \
  "SpinEditNotification_Value=00000000000000A00240" "" \
  "[Form1\\ComboBoxTask_Items]" "Count=1" "Item0=GNOME work" "" >"$prog/hourwick.ini"

# The program's icon in the right half of the top bar.
bar_icon() { green_icon 640 0 640 32; }
bar_icon >/dev/null && fail "the top bar shows green before the program runs"

dbus-monitor --session "interface='org.freedesktop.Notifications'" >"$E2E_TMP/bus.log" 2>&1 &
E2E_PIDS+=($!)
started=$(now_ms)
run_program "$prog"
id=$(main_window)

# 1. The icon is registered with the extension's watcher and shows in the
# top bar.
items() {
  dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
    string:RegisteredStatusNotifierItems | sed -n 's/^ *string "\(.*\)"$/\1/p' | grep .
}
wait_for 10 items || fail "the icon did not register with the extension's watcher"
# The extension names an item by its bus name and object path joined by "@".
item=$(items | head -n 1)
item_service=${item%%@*} item_path=/${item#*@/}
wait_for 10 bar_icon || fail "the icon does not show in the top bar"
read -r ix iy < <(bar_icon)
echo "the icon shows in the top bar at $ix,$iy $(($(now_ms) - started)) ms after the start"
import -window root "$ARTIFACTS/gnome-top-bar.png"

# 2. The tip follows the run.
click_at "$id" 55 111 # Start
run_started=$(now_ms)
tooltip() {
  dbus-send --session --print-reply --dest="$item_service" "$item_path" \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:ToolTip
}
tip_counts() { tooltip | grep -q 'GNOME work: 00:0[1-9]'; }
wait_for 5 tip_counts || fail "the tip does not follow the run: $(tooltip | tr -s ' \n' ' ')"

# 3. A click on the icon in the top bar brings the hidden window back.
click_at "$id" 276 111 # Hide
wait_for 5 main_window_gone || fail "Hide left the window on screen"
clicked=$(now_ms)
xdotool mousemove "$ix" "$iy" click 1
wait_for 5 main_window_shown || fail "a click on the icon in the top bar did not bring the window back"
echo "a click on the icon in the top bar brought the window back after $(($(now_ms) - clicked)) ms"
id=$(main_window)
xdotool mousemove 640 600

# 4. At second 10 of the run the reminder goes to GNOME's own notification
# service, which shows it as a banner below the top bar; a click on it
# brings the hidden window back.
click_at "$id" 276 111 # Hide
wait_for 5 main_window_gone || fail "Hide left the window on screen"
notified() { grep -qF 'string "Time: 00:10"' "$E2E_TMP/bus.log"; }
wait_for 15 notified || fail "no reminder reached the notification service"
echo "the reminder was sent $(($(now_ms) - run_started)) ms after Start"
dbus-send --session --print-reply --dest=org.freedesktop.Notifications /org/freedesktop/Notifications \
  org.freedesktop.Notifications.GetServerInformation | grep -q 'string "gnome-shell"' ||
  fail "the notification service is not GNOME Shell's"
# The banner, grey over the blue background, no longer fading in; the part
# of the screen seen so is kept as the artifact.
banner=(440 40 400 60) last_grey=0
banner_shown() {
  local colour red blue previous=$last_grey
  import -window root -crop "520x140+380+0" +repage "$E2E_TMP/seen.png"
  colour=$(convert "$E2E_TMP/seen.png" -crop "${banner[2]}x${banner[3]}+$((banner[0] - 380))+${banner[1]}" \
    -scale '1x1!' -depth 8 txt:- | tail -n 1 | sed -E 's/.*#([0-9A-Fa-f]{6}).*/\1/')
  red=$((16#${colour:0:2})) blue=$((16#${colour:4:2}))
  last_grey=$((blue - red))
  [ $((blue - red)) -lt 30 ] && [ $((last_grey - previous)) -le 2 ] && [ $((previous - last_grey)) -le 2 ] ||
    return 1
  cp "$E2E_TMP/seen.png" "$ARTIFACTS/gnome-balloon.png"
}
wait_for 5 banner_shown || fail "GNOME Shell shows no banner"
xdotool mousemove $((banner[0] + banner[2] / 2)) $((banner[1] + banner[3] / 2)) click 1
wait_for 5 main_window_shown || fail "a click on GNOME Shell's banner did not bring the window back"
echo "gnome test passed"
