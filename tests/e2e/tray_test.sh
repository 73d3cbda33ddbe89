#!/usr/bin/env bash
# The XEmbed tray: the icon appears in the tray host; Hide and the minimise
# request put the window away; a single click brings it back after the
# double-click time, a double-click at once, and any button does it; no menu
# opens; after the tray host restarts the icon is back.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop bus notifications tray wm
install_program "$binary" "$E2E_TMP/prog"
run_program "$E2E_TMP/prog"
wait_for 10 tray_icon || fail "no icon in the tray"
import -window root -crop 200x30+1080+0 "$ARTIFACTS/tray.png"

icon_click() { # button [repeat]
  read -r ix iy iw ih < <(window_geometry "$(tray_icon)")
  xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click --repeat "${2:-1}" --delay 60 "$1"
}
hide_window() {
  click_at "$(main_window)" 276 111 # Hide
  wait_for 5 main_window_gone || fail "Hide left the window on screen"
}

hide_window
start=$(now_ms)
icon_click 1
single=$(ms_until_shown "$start") || fail "a click on the icon did not bring the window back"

hide_window
icon_click 1 2
start=$(now_ms)
double=$(ms_until_shown "$start") || fail "a double-click on the icon did not bring the window back"
echo "single click restored after ${single} ms, double-click after ${double} ms"
[ "$single" -ge 250 ] || fail "a single click restored at once (${single} ms)"
[ "$double" -lt $((single - 100)) ] || fail "a double-click waited like a single click"

windows_before=$(xdotool search --onlyvisible --name '' | wc -l)
for button in 3 2; do
  hide_window
  icon_click $button
  wait_for 5 main_window_shown || fail "button $button on the icon did not bring the window back"
done
sleep 0.5
[ "$(xdotool search --onlyvisible --name '' | wc -l)" -eq "$windows_before" ] ||
  fail "a click on the icon opened a window (a menu?)"

# The minimise request of the window manager puts the program into the tray.
xdotool windowminimize "$(main_window)"
wait_for 5 main_window_gone || fail "minimising left the window on screen"
icon_click 1
wait_for 5 main_window_shown || fail "a click did not bring the minimised window back"

kill "$TRAYER_PID"
wait_for 5 bash -c '! xdotool search --class trayer' || true
trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
  --expand false >"$E2E_TMP/trayer2.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 10 tray_icon || fail "the icon did not come back after the tray host restarted"
read -r _ _ w _ < <(window_geometry "$(tray_icon)")
echo "tray test passed"
