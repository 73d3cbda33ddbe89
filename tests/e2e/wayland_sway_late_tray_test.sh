#!/usr/bin/env bash
# On sway, the program started before the tray host, as at login: until a
# StatusNotifierWatcher is there, Hide only asks sway to minimise, which sway
# does not do, so the window stays; the icon registers with the watcher that
# comes 3 s later, and with a new one after that one went away, and each time
# Hide takes the window away and the icon's Activate brings it back.
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/wayland.sh"
binary=$1

WL_NO_WATCHER=1 start_wayland sway
install_wayland_program "$binary"
started=$SECONDS
run_wayland_program

press Hide || fail "cannot press Hide"
minimise_asked() { grep -q -- '-> xdg_toplevel@[0-9]*\.set_minimized()' "$E2E_TMP/program.log"; }
wait_for 5 minimise_asked || fail "Hide without a tray did not ask sway to minimise"
sleep 0.5
window_mapped || fail "Hide without a tray took the window away"

sleep $((3 - (SECONDS - started)))
start_watcher
wait_for_icon
echo "registered with the late watcher: $WL_ITEM"
check_hide_and_restore

stop_watcher
start_watcher
wait_for_icon
echo "registered with the new watcher: $WL_ITEM"
check_hide_and_restore
echo "sway late tray test passed"
