#!/usr/bin/env bash
# On kwin_wayland (KDE Plasma), headless: the window maps on the Wayland
# platform with its fixed size, idle time comes from ext-idle-notify-v1, a run
# left alone stops by itself, typing (through KDE's fake input protocol, since
# KWin has no virtual keyboard for wtype) keeps it going, and the
# StatusNotifierItem hides and restores the window.
source "$(dirname "$0")/desktop.sh"
source "$(dirname "$0")/wayland.sh"
binary=$1

task="KDE work"
start_program_on kwin "$binary" "$task" "the Wayland protocol ext-idle-notify-v1"

type_key() { in_session "$KWIN_KEY"; }
check_idle_stop "$task" type_key
[ "$(idle_events)" -ge 1 ] || fail "the compositor sent no idle event"
check_typing_keeps_run "$task" type_key
check_hide_and_restore
check_fixed_size
echo "kwin test passed"
