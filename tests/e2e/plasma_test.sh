#!/usr/bin/env bash
# On KDE Plasma's own desktop (plasmashell on X11 under kwin_x11): the icon
# shows in the panel's system tray, its tip follows the run and Plasma shows
# it, a click on the icon in the panel brings a hidden window back, and the
# reminder balloon goes to Plasma's own notification server, which shows it,
# and a click on it brings the window back.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop bus wm=kwin_x11 plasma
prog=$E2E_TMP/prog
install_program "$binary" "$prog"
# One task, "Notification" ticked with a period of 10 s.
printf '%s\r\n' "[Form1]" "ComboBoxTask_ItemIndex=0" "CheckBNotification_Checked=TRUE" \
  "SpinEditNotification_Value=00000000000000A00240" "" \
  "[Form1\\ComboBoxTask_Items]" "Count=1" "Item0=KDE work" "" >"$prog/hourwick.ini"

# The panel: Plasma's window along the bottom of the screen, as "x y
# width height".
panel_geometry() {
  local w geometry
  for w in $(xdotool search --onlyvisible --class plasmashell 2>/dev/null); do
    geometry=$(window_geometry "$w") || continue
    [[ "$geometry" =~ ^0\ [0-9]+\ 1280\ [0-9]{2}$ ]] && { echo "$geometry"; return 0; }
  done
  return 1
}
wait_for 20 panel_geometry || fail "Plasma shows no panel"
read -r px py pw ph < <(panel_geometry)
# The program's icon in the right half of the panel, where the tray is.
panel_icon() { green_icon $((px + pw / 2)) "$py" $((pw / 2)) "$ph"; }
panel_icon >/dev/null && fail "the panel's tray shows green before the program runs"

dbus-monitor --session "interface='org.freedesktop.Notifications'" >"$E2E_TMP/bus.log" 2>&1 &
E2E_PIDS+=($!)
started=$(now_ms)
run_program "$prog"
id=$(main_window)

# 1. The icon is registered with KDE's watcher and shows in Plasma's panel.
items() {
  dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
    string:RegisteredStatusNotifierItems | sed -n 's/^ *string "\(.*\)"$/\1/p' | grep .
}
wait_for 10 items || fail "the icon did not register with Plasma's watcher"
# An item is a bus name with its object path, or a bus name alone.
item=$(items | head -n 1)
item_service=${item%%/*} item_path=/StatusNotifierItem
[[ "$item" == */* ]] && item_path=/${item#*/}
wait_for 10 panel_icon || fail "the icon does not show in Plasma's panel"
read -r ix iy < <(panel_icon)
echo "the icon shows in the panel at $ix,$iy $(($(now_ms) - started)) ms after the start"
import -window root "$ARTIFACTS/plasma-tray.png"

# 2. The tip follows the run, and Plasma shows it over the icon.
click_at "$id" 55 111 # Start
run_started=$(now_ms)
tooltip() {
  dbus-send --session --print-reply --dest="$item_service" "$item_path" \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:ToolTip
}
tip_counts() { tooltip | grep -q 'KDE work: 00:0[1-9]'; }
wait_for 5 tip_counts || fail "the tip does not follow the run: $(tooltip | tr -s ' \n' ' ')"
plasma_windows() { xdotool search --onlyvisible --class plasmashell | sort; }
new_window() { comm -13 <(echo "$before") <(plasma_windows) | head -n 1; }
# A new window of Plasma's drawn on the screen: light on the whole, where
# the wallpaper behind it is dark, and no longer fading in (a balloon keeps
# drawing its time running out, so it is never quite still). The part of the
# screen seen so, the window with 40 px around it, is kept as the artifact.
last_light=0
new_window_drawn() { # artifact
  local window wx wy ww wh ax ay colour light previous=$last_light
  window=$(new_window)
  read -r wx wy ww wh < <(window_geometry "$window") || return 1
  ax=$((wx < 40 ? 0 : wx - 40)) ay=$((wy < 40 ? 0 : wy - 40))
  import -window root -crop "$((ww + 80))x$((wh + 80))+$ax+$ay" +repage "$E2E_TMP/seen.png"
  colour=$(convert "$E2E_TMP/seen.png" -crop "${ww}x$wh+$((wx - ax))+$((wy - ay))" -scale '1x1!' \
    -depth 8 txt:- | tail -n 1 | sed -E 's/.*#([0-9A-Fa-f]{6}).*/\1/')
  light=$(((16#${colour:0:2} + 16#${colour:2:2} + 16#${colour:4:2}) / 3))
  last_light=$light
  [ "$light" -gt 170 ] && [ $((light - previous)) -le 2 ] && [ $((previous - light)) -le 2 ] || return 1
  cp "$E2E_TMP/seen.png" "$ARTIFACTS/$1.png"
}
before=$(plasma_windows)
xdotool mousemove "$ix" "$iy"
wait_for 5 new_window_drawn plasma-tip || fail "Plasma shows no tip over the icon"
read -r tx ty tw th < <(window_geometry "$(new_window)")
[ "$tx" -le "$ix" ] && [ "$ix" -le $((tx + tw)) ] && [ $((ty + th)) -le "$py" ] ||
  fail "Plasma's tip at $tx,$ty ${tw}x$th is not over the icon at $ix,$iy"
xdotool mousemove 640 300

# 3. A click on the icon in the panel brings the hidden window back.
click_at "$id" 276 111 # Hide
wait_for 5 main_window_gone || fail "Hide left the window on screen"
clicked=$(now_ms)
xdotool mousemove "$ix" "$iy" click 1
wait_for 5 main_window_shown || fail "a click on the icon in the panel did not bring the window back"
echo "a click on the icon in the panel brought the window back after $(($(now_ms) - clicked)) ms"
id=$(main_window)

# 4. At second 10 of the run the reminder goes to Plasma's own notification
# server, which shows it; a click on it brings the hidden window back.
click_at "$id" 276 111 # Hide
wait_for 5 main_window_gone || fail "Hide left the window on screen"
before=$(plasma_windows)
notified() { grep -qF 'string "Time: 00:10"' "$E2E_TMP/bus.log"; }
wait_for 15 notified || fail "no reminder reached the notification server"
echo "the reminder was sent $(($(now_ms) - run_started)) ms after Start"
dbus-send --session --print-reply --dest=org.freedesktop.Notifications /org/freedesktop/Notifications \
  org.freedesktop.Notifications.GetServerInformation | grep -q 'string "Plasma"' ||
  fail "the notification server is not Plasma's"
wait_for 5 new_window_drawn plasma-balloon || fail "Plasma shows no balloon"
read -r bx by bw bh < <(window_geometry "$(new_window)")
echo "Plasma shows the balloon at $bx,$by ${bw}x$bh"
# On the balloon, below its text (which takes clicks for selecting).
xdotool mousemove $((bx + bw * 3 / 5)) $((by + bh * 4 / 5)) click 1
wait_for 5 main_window_shown || fail "a click on Plasma's balloon did not bring the window back"
echo "plasma test passed"
