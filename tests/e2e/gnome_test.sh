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
write_reminder_settings "$prog" "GNOME work"

# The program's icon in the right half of the top bar.
bar_icon() { green_icon 640 0 640 32; }
bar_icon >/dev/null && fail "the top bar shows green before the program runs"

# 1. The icon is registered with the extension's watcher and shows in the
# top bar.
run_program_into_tray "$prog" bar_icon "the top bar" gnome-top-bar

# 2. The tip follows the run.
start_run_followed_by_tip "GNOME work"

# 3. A click on the icon in the top bar brings the hidden window back.
restore_by_click "$ix" "$iy" "the icon in the top bar"
xdotool mousemove 640 600

# 4. At second 10 of the run the reminder goes to GNOME's own notification
# service, which shows it as a banner below the top bar; a click on it
# brings the hidden window back.
reminder_sent_to gnome-shell
# The banner, grey over the blue background, no longer fading in; the part
# of the screen seen so is kept as the artifact.
banner=(440 40 400 60) last_grey=0
banner_shown() {
  local colour red blue previous=$last_grey
  import -window root -crop "520x140+380+0" +repage "$E2E_TMP/seen.png"
  colour=$(mean_colour "$E2E_TMP/seen.png" $((banner[0] - 380)) "${banner[1]}" "${banner[2]}" "${banner[3]}")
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
