#!/usr/bin/env bash
# A right-click on the display offers the three languages; choosing one
# changes the captions. Keeps a screenshot of the window in each language.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop
install_program "$binary" "$E2E_TMP/prog"
run_program "$E2E_TMP/prog"
id=$(main_window)
read -r x y w h < <(window_geometry "$id")

visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
windows_are() { [ "$(visible_windows)" -eq "$1" ]; }
alone=$(visible_windows)
captions() { area_hash "$x" $((y + 90)) 334 150; }

click_at "$id" 135 150 3 # a right-click outside the display opens nothing
sleep 0.3
[ "$(visible_windows)" -eq "$alone" ] || fail "a right-click outside the display opened a window"

import -window "$id" "$ARTIFACTS/window-en.png"
for step in uk:1 ru:2; do
  language=${step%:*} downs=${step#*:}
  before=$(captions)
  click_at "$id" 250 40 3
  wait_for 5 windows_are $((alone + 1)) || fail "no menu on a right-click on the display"
  for _ in $(seq "$downs"); do xdotool key Down; done
  xdotool key Down Return
  wait_for 5 windows_are "$alone" || fail "the menu did not close"
  xdotool mousemove 0 0
  sleep 0.2
  [ "$(captions)" != "$before" ] || fail "choosing $language changed no caption"
  import -window "$id" "$ARTIFACTS/window-$language.png"
done
echo "languages test passed"
