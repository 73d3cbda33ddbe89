#!/usr/bin/env bash
# On X11, the program started before the tray, as at login: until a tray is
# there Hide minimises the window; the icon then comes into the tray host
# started 3 s later (sni: the test's StatusNotifierWatcher alone; panel:
# xfce4-panel, which hosts both kinds; tray: trayer, XEmbed alone), and the
# icon brings the window back, from minimised and from hidden.
source "$(dirname "$0")/desktop.sh"
binary=$1
host=$2

start_desktop bus wm
install_program "$binary" "$E2E_TMP/prog"
started=$SECONDS
run_program "$E2E_TMP/prog"
id=$(main_window)
place=$(window_geometry "$id")

click_at "$id" 276 111 # Hide
iconic() { xprop -id "$id" WM_STATE | grep -q Iconic; }
wait_for 5 iconic || fail "Hide without a tray did not minimise the window"

sleep $((3 - (SECONDS - started)))
case $host in
  sni)
    "$SNI_WATCHER" >"$E2E_TMP/items" 2>"$E2E_TMP/watcher.log" &
    E2E_PIDS+=($!)
    ;;
  *) start_parts "$host" ;;
esac
# The icon as a StatusNotifierItem is activated as a host does; in the
# XEmbed tray it is clicked.
icon_there() { first_sni_item 2>/dev/null || tray_icon; }
wait_for 10 icon_there || fail "no icon came into the $host tray"
activate_icon() {
  if first_sni_item 2>/dev/null; then
    echo "a StatusNotifierItem: $SNI_SERVICE" >&2
    dbus-send --session --print-reply --dest="$SNI_SERVICE" "$SNI_PATH" \
      org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null
  else
    echo "an XEmbed icon" >&2
    read -r ix iy iw ih < <(window_geometry "$(tray_icon)")
    xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
  fi
}

activate_icon || fail "the icon cannot be activated"
wait_for 5 main_window_shown || fail "the icon did not bring the minimised window back"
# Back where it was, as the window is put back after it maps.
in_place() { [ "$(window_geometry "$(main_window)")" = "$place" ]; }
wait_for 5 in_place || fail "the window came back at $(window_geometry "$(main_window)"), not $place"
click_at "$(main_window)" 276 111 # Hide
wait_for 5 main_window_gone || fail "Hide left the window on screen with the tray there"
iconic && fail "Hide minimised the window with the tray there"
activate_icon || fail "the icon cannot be activated"
wait_for 5 main_window_shown || fail "the icon did not bring the hidden window back"
echo "late $host tray test passed"
