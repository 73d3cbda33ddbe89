#!/usr/bin/env bash
# The real program under a real X server: the window is mapped at its design
# size in the middle of the screen, and Start and Stop drive the display.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop
install_program "$binary" "$E2E_TMP/prog"
run_program "$E2E_TMP/prog"
id=$(main_window)
read -r x y w h < <(window_geometry "$id")
[ "$w" = 334 ] && [ "$h" = 293 ] || fail "client area is ${w}x${h}, not 334x293"
[ "$x" = $(((1280 - 334) / 2)) ] && [ "$y" = $(((1024 - 293) / 2)) ] ||
  fail "window at $x,$y is not centred"
# The icon comes just after the map: 32 by 32 pixels for the window manager.
has_icon() { xprop -id "$id" _NET_WM_ICON | grep -q 'Icon (32 x 32)'; }
wait_for 3 has_icon || fail "the window has no icon: $(xprop -id "$id" _NET_WM_ICON | cut -c1-80)"

# A point of the display band away from its text.
px=$((x + 320)) py=$((y + 78))
# Stop draws once its files are written, which a busy disk can hold up.
display_is() { [ "$(pixel $px $py)" = "$1" ]; }
[ "$(pixel $px $py)" = 758a7c ] || fail "stopped display colour is $(pixel $px $py)"

click_at "$id" 55 111 # Start
wait_for 3 display_is 017e26 || fail "running display colour is $(pixel $px $py)"
before=$(area_hash $((x + 60)) $((y + 10)) 214 65)
sleep 1.3
after=$(area_hash $((x + 60)) $((y + 10)) 214 65)
[ "$before" != "$after" ] || fail "the display does not count"
import -window root "$ARTIFACTS/window-running.png"

click_at "$id" 166 111 # Stop
wait_for 3 display_is 758a7c || fail "display colour after Stop is $(pixel $px $py)"
before=$(area_hash $((x + 60)) $((y + 10)) 214 65)
sleep 1.3
after=$(area_hash $((x + 60)) $((y + 10)) 214 65)
[ "$before" = "$after" ] || fail "the display still counts after Stop"
import -window root "$ARTIFACTS/window-stopped.png"
echo "window test passed"
