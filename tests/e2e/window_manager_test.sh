#!/usr/bin/env bash
# The program under a real window manager (openbox, xfwm4, metacity, fluxbox
# or kwin_x11, the first argument after the program; "scale2" after it runs
# the program at a scale factor of 2): the start does not wait for the window
# manager; a start into the notification area stays there though the window
# manager is busy meanwhile, and comes back at the first click on the icon; the frame is centred on the work area; ten restores, by Hide
# and a click on the icon and by minimising, each bring the window back to
# its place; a spin edit is drawn at its full height; the window offers no
# maximising; the dialogs' captions are exactly their texts; the task list's
# rows are 16 px high; and the log takes the user's time separator from
# LC_TIME.
source "$(dirname "$0")/desktop.sh"
binary=$1 wm=$2 scale=1
[ "${3:-}" = scale2 ] && scale=2

case $wm in
  openbox | fluxbox) language=uk delete="Видалити цю задачу?" reset="Скинути цю задачу?" add="Нове завдання" ;;
  xfwm4 | kwin_x11) language=ru delete="Удалить эту задачу?" reset="Сбросить эту задачу?" add="Новая задача" ;;
  metacity | awesome | i3 | jwm) language=en delete="Delete this task?" reset="Reset this task?" add="New task" ;;
  *) fail "unknown window manager $wm" ;;
esac
name=$wm
[ "$scale" = 1 ] || name=$wm-scale$scale
# i3 has no minimising; awesome, minimising and restoring again and again
# through the icon, now and then keeps the window withdrawn: their ten
# restores all go through Hide.
case $wm in
  i3 | awesome) minimising=no ;;
  *) minimising=yes ;;
esac

start_desktop bus notifications tray "wm=$wm"
prog=$E2E_TMP/prog
install_program "$binary" "$prog"
lang_line() { [ "$1" = "$language" ] && echo TRUE || echo FALSE; }
# Started into the notification area, as a quit from there leaves it.
printf '%s\r\n' "[Form1]" "ShowCmd=2" "LangEn_Checked=$(lang_line en)" "LangUk_Checked=$(lang_line uk)" \
  "LangRu_Checked=$(lang_line ru)" "ComboBoxTask_ItemIndex=0" "" \
  "[Form1\\ComboBoxTask_Items]" "Count=3" "Item0=Fix" "Item1=Docs" "Item2=Mail" "" >"$prog/hourwick.ini"
# A regional time format with full stops, compiled once for these tests.
locales=$ARTIFACTS/locale
if [ ! -d "$locales/fi_FI.UTF-8" ]; then
  mkdir -p "$E2E_TMP/locale"
  localedef -i fi_FI -f UTF-8 "$E2E_TMP/locale/fi_FI.UTF-8" || fail "cannot build the fi_FI locale"
  mkdir -p "$locales"
  mv -T "$E2E_TMP/locale/fi_FI.UTF-8" "$locales/fi_FI.UTF-8" 2>/dev/null || true
fi
# What the window manager is asked and does, each event with the time it was
# seen; a mark on the root tells that the watcher sees them.
xev -root -event substructure -event property |
  while IFS= read -r line; do echo "$EPOCHREALTIME $line"; done >"$E2E_TMP/root-events" &
E2E_PIDS+=($!)
watching() {
  xprop -root -f _HOURWICK_E2E 8s -set _HOURWICK_E2E watching
  grep -q _HOURWICK_E2E "$E2E_TMP/root-events"
}
wait_for 5 watching || fail "the root window's events cannot be watched"
# The window manager is busy at the start, as at a login: stopped until the
# program is in the notification area, it then handles the request to map
# the window that the program has taken away meanwhile.
kill -STOP "$WM_PID"
QT_SCALE_FACTOR=$scale LOCPATH=$locales LC_TIME=fi_FI.UTF-8 "$prog/hourwick" >>"$E2E_TMP/program.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 10 tray_icon || { kill -CONT "$WM_PID"; fail "no icon in the tray"; }
sleep 0.5
kill -CONT "$WM_PID"
sleep 0.5
main_window_gone || fail "a start into the notification area showed the window"

# 1. The first click on the icon brings the window back, and it stays.
# The search for the icon may miss it while other windows come and go.
find_icon() { icon=$(tray_icon); }
icon_click() { # repeat
  wait_for 5 find_icon || fail "no icon in the tray"
  read -r ix iy iw ih < <(window_geometry "$icon")
  xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click --repeat "$1" --delay 60 1
}
icon_click 1
wait_for 3 main_window_shown || fail "the first click on the icon did not bring the window back"
sleep 0.8
main_window_shown || fail "the window came back and went away again"
id=$(main_window)

# 2. The window was mapped at once, not after waiting for the frame it asked
# about: from the question to the window manager's framing of the window
# (its reparenting) or, for this start into the notification area, to the
# program's taking it away again, whichever comes first, is a few
# milliseconds. Both come only after the program has mapped the window.
hex=$(printf '0x%x' "$id")
waited=$(awk -v hex="$hex" '
  /_NET_REQUEST_FRAME_EXTENTS/ && previous ~ "ClientMessage.*window " hex "," { asked = $1 }
  asked && ($0 ~ "window " hex ", parent" || $0 ~ "window " hex ", from_configure") { printf "%d", ($1 - asked) * 1000; exit }
  { previous = $0 }' "$E2E_TMP/root-events")
[ -n "$waited" ] || fail "no frame request, or the window was never mapped after it"
echo "$name: the window was mapped within ${waited} ms of the program asking for its frame"
[ "$waited" -lt 150 ] || fail "the start waited ${waited} ms for the window manager"

# 3. The frame, not only the client area, is centred on the work area, in
# the screen's pixels.
frame_extents() { xprop -id "$id" _NET_FRAME_EXTENTS | grep -q ' = '; }
wait_for 5 frame_extents || fail "the window manager set no frame extents"
read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
if xprop -root _NET_WORKAREA | grep -q ' = '; then
  read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
else
  # A window manager that keeps no work area leaves the whole screen.
  read -r ax ay aw ah < <(window_geometry "$(xwininfo -root | awk '/Window id:/{print $4}')")
fi
read -r x y w h < <(window_geometry "$id")
[ "$w" = $((334 * scale)) ] && [ "$h" = $((293 * scale)) ] || fail "the client area is ${w}x$h"
want_x=$((ax + (aw - (w + left + right)) / 2 + left)) want_y=$((ay + (ah - (h + top + bottom)) / 2 + top))
echo "$name: frame $left,$right,$top,$bottom; work area $ax,$ay ${aw}x$ah; client at $x,$y, centred $want_x,$want_y"
import -window root "$ARTIFACTS/$name-start.png"
[ $((x - want_x)) -ge -2 ] && [ $((x - want_x)) -le 2 ] && [ $((y - want_y)) -ge -2 ] && [ $((y - want_y)) -le 2 ] ||
  fail "the frame is not centred: client at $x,$y, not $want_x,$want_y"

# The spin edit is drawn as tall as its geometry (20 px from y = 243): its
# outline lies in its first and last rows, away from the background.
background=$(pixel $((x + 300 * scale)) $((y + 240 * scale)))
for row in 243 262; do
  [ "$(pixel $((x + 16 * scale)) $((y + row * scale)))" != "$background" ] ||
    fail "the spin edit's row $row is background: the field is drawn shorter than its geometry"
done

# 4. Ten restores, five from Hide and five from minimising, each back
# through a double-click on the icon (which restores at once): the window
# comes back where it was every time.
at_place() { [ "$(window_geometry "$(main_window)")" = "$x $y $w $h" ]; }
started=$(now_ms)
for i in $(seq 10); do
  if [ "$i" -le 5 ] || [ "$minimising" = no ]; then
    click_at "$id" $((276 * scale)) $((111 * scale)) # Hide
    how=Hide
  else
    xdotool windowminimize "$id"
    how=minimising
  fi
  wait_for 5 main_window_gone || fail "$how left the window on screen"
  icon_click 2
  wait_for 5 main_window_shown || fail "restore $i (after $how) did not bring the window back"
  id=$(main_window)
  wait_for 2 at_place ||
    fail "restore $i (after $how) put the window at $(window_geometry "$id"), not $x $y $w $h"
done
echo "$name: ten restores in $(($(now_ms) - started)) ms, each at $x,$y"
import -window root "$ARTIFACTS/$name-restored.png"

# 5. The window offers no maximising: its hints leave it out, and the
# window manager allows none.
read -r mwm_flags mwm_functions mwm_decorations _ < <(xprop -id "$id" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
[ $((mwm_flags & 3)) = 3 ] && [ $((mwm_functions & 0x11)) = 0 ] && [ $((mwm_decorations & 0x41)) = 0 ] ||
  fail "the Motif hints allow maximising: $mwm_flags $mwm_functions $mwm_decorations"
# A window manager that tells no allowed actions (awesome, i3) says so.
if xprop -root _NET_SUPPORTED | grep -q _NET_WM_ALLOWED_ACTIONS; then
  actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
  echo "$name: $actions"
  [[ "$actions" == *_NET_WM_ACTION_MOVE* ]] || fail "the window manager tells no allowed actions"
  [[ "$actions" != *_NET_WM_ACTION_MAXIMIZE* ]] || fail "the window manager allows maximising"
fi

# 6. Every dialog's caption is exactly its text, with nothing appended, in
# the language of the settings and in English.
other_window() {
  local w
  for w in $(xdotool search --onlyvisible --class hourwick 2>/dev/null); do
    [ "$w" != "$id" ] && [ "$w" != "$(tray_icon)" ] && { echo "$w"; return 0; }
  done
  return 1
}
click_design() { click_at "$id" $(($1 * scale)) $(($2 * scale)) "${3:-1}"; }
check_caption() { # x y caption name
  click_design "$1" "$2"
  wait_for 5 other_window || fail "no dialog for $4"
  local dialog caption
  dialog=$(other_window)
  wait_for 2 bash -c "xprop -id $dialog _NET_WM_NAME | grep -q '\"'" || true
  caption=$(xprop -id "$dialog" _NET_WM_NAME | sed -E 's/^[^"]*"(.*)"$/\1/')
  import -window root "$ARTIFACTS/$name-$4.png"
  [ "$caption" = "$3" ] || fail "the $4 dialog is captioned \"$caption\", not \"$3\""
  xdotool windowfocus --sync "$dialog" key Escape 2>/dev/null || true
  wait_for 5 bash -c "! xwininfo -id $dialog 2>/dev/null | grep -q IsViewable" || fail "the $4 dialog stayed"
}
check_caption 166 213 "$delete" delete
check_caption 276 213 "$reset" reset
check_caption 55 213 "$add" add
if [ "$language" != en ]; then
  # And in English, chosen from the display's menu (its first item).
  click_design 250 40 3
  wait_for 5 other_window || fail "no language menu"
  xdotool key Down Return
  wait_for 5 bash -c "! xwininfo -id $(other_window) 2>/dev/null | grep -q IsViewable" || fail "the menu stayed"
  check_caption 166 213 "Delete this task?" delete-en
fi

# 7. The open task list has rows 16 px high.
click_design 166 173
wait_for 5 other_window || fail "the task list did not open"
sleep 0.2
read -r _ _ _ list_h < <(window_geometry "$(other_window)")
import -window root "$ARTIFACTS/$name-task-list.png"
xdotool key Escape
echo "$name: the open list of 3 tasks is $list_h px high"
[ "$list_h" -ge $((48 * scale)) ] && [ "$list_h" -le $((56 * scale)) ] || fail "3 rows take $list_h px, not 16 px each"

# 8. The log's clock uses the separator of LC_TIME; the durations keep ":".
wait_for 5 bash -c "! xdotool search --onlyvisible --class hourwick | grep -qvx -e $id -e $(tray_icon)" || true
# Stopped once the display has counted its first second, so that a busy
# machine cannot make the run shorter than that.
read -r x y _ _ < <(window_geometry "$id")
running() { [ "$(pixel $((x + 320 * scale)) $((y + 78 * scale)))" = 017e26 ]; }
display_text() { area_hash $((x + 60 * scale)) $((y + 10 * scale)) $((214 * scale)) $((65 * scale)); }
click_design 55 111 # Start
wait_for 3 running || fail "the run did not start"
at_start=$(display_text)
counted() { [ "$(display_text)" != "$at_start" ]; }
wait_for 5 counted || fail "the display did not count"
click_design 166 111 # Stop
logged() { [ -f "$prog/log.txt" ]; }
wait_for 5 logged || fail "no log line"
line=$(tail -n 1 "$prog/log.txt" | tr -d '\r')
[[ "$line" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}\.[0-9]{2}\.[0-9]{2}\ \ \ 00:00:0[1-4]\ \ \ 00:00:0[1-4]\ \ \ Fix$ ]] ||
  fail "the log line does not use the regional separator: $line"
echo "window manager test passed on $name"
