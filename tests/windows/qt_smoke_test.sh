#!/usr/bin/env bash
# The small Qt program built with Qt for Windows, run under Wine on a private
# desktop with a window manager from the folder its DLLs were copied to: its
# window maps with the client size it asked for and draws its Cyrillic text,
# and the program ends by itself with status 0.
#   qt_smoke_test.sh FOLDER/qt_smoke.exe
source "$(dirname "$0")/../e2e/desktop.sh"
program=$1
[ -f "$program" ] || fail "no program $program"

start_desktop wm
# Wine's desktop process keeps the display of the program that started it: one
# left by an earlier test would draw on a display that is gone, and ours must
# not outlive this one.
wineserver -k 2>/dev/null || true
wineserver -w
trap 'wineserver -k 2>/dev/null; stop_desktop' EXIT
QT_QPA_PLATFORM=windows wine "$program" >"$E2E_TMP/qt_smoke.log" 2>&1 &
pid=$!

caption="Проба Qt"
wait_for 60 xdotool search --onlyvisible --name "^$caption\$" || fail "no window named $caption"
window=$(xdotool search --onlyvisible --name "^$caption\$" | head -n 1)
geometry=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$geometry" = 360x120 ] || fail "the window's client area is $geometry, not 360x120"
# Drawn text has more colours than the background alone; the window may map
# before it is painted.
colours() {
  import -window "$window" "$E2E_TMP/window.png" && convert "$E2E_TMP/window.png" -format %k info:
}
drawn() { [ "$(colours)" -gt 8 ]; }
wait_for 10 drawn || fail "the window shows $(colours) colours: its label is not drawn"
cp "$E2E_TMP/window.png" "$ARTIFACTS/qt_smoke.png"
colours=$(colours)

status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "qt_smoke: a $geometry window with $colours colours, ended with status 0"
