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
write_reminder_settings "$prog" "KDE work"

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

# 1. The icon is registered with KDE's watcher and shows in Plasma's panel.
run_program_into_tray "$prog" panel_icon "Plasma's panel" plasma-tray

# 2. The tip follows the run, and Plasma shows it over the icon.
start_run_followed_by_tip "KDE work"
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
  colour=$(mean_colour "$E2E_TMP/seen.png" $((wx - ax)) $((wy - ay)) "$ww" "$wh")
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
restore_by_click "$ix" "$iy" "the icon in the panel"

# 4. At second 10 of the run the reminder goes to Plasma's own notification
# server, which shows it; a click on it brings the hidden window back.
before=$(plasma_windows)
reminder_sent_to Plasma
wait_for 5 new_window_drawn plasma-balloon || fail "Plasma shows no balloon"
read -r bx by bw bh < <(window_geometry "$(new_window)")
echo "Plasma shows the balloon at $bx,$by ${bw}x$bh"
# On the balloon, below its text (which takes clicks for selecting).
xdotool mousemove $((bx + bw * 3 / 5)) $((by + bh * 4 / 5)) click 1
wait_for 5 main_window_shown || fail "a click on Plasma's balloon did not bring the window back"
echo "plasma test passed"
