#!/usr/bin/env bash
# The program under a real window manager (openbox or xfwm4, the first
# argument after the program): a start into the notification area comes back
# at the first click on the icon; the frame is centred on the work area; the
# dialogs' captions are exactly their texts; the task list's rows are 16 px
# high; and the log takes the user's time separator from LC_TIME.
source "$(dirname "$0")/desktop.sh"
binary=$1 wm=$2

case $wm in
  openbox) language=uk delete="Видалити цю задачу?" reset="Скинути цю задачу?" add="Нове завдання" ;;
  xfwm4) language=ru delete="Удалить эту задачу?" reset="Сбросить эту задачу?" add="Новая задача" ;;
  *) fail "unknown window manager $wm" ;;
esac

start_desktop bus notifications tray "wm=$wm"
prog=$E2E_TMP/prog
install_program "$binary" "$prog"
lang_line() { [ "$1" = "$language" ] && echo TRUE || echo FALSE; }
# Started into the notification area, as a quit from there leaves it.
printf '%s\r\n' "[Form1]" "ShowCmd=2" "LangEn_Checked=$(lang_line en)" "LangUk_Checked=$(lang_line uk)" \
  "LangRu_Checked=$(lang_line ru)" "ComboBoxTask_ItemIndex=0" "" \
  "[Form1\\ComboBoxTask_Items]" "Count=3" "Item0=Fix" "Item1=Docs" "Item2=Mail" "" >"$prog/hourwick.ini"
# A regional time format with full stops, compiled for this test alone.
mkdir -p "$E2E_TMP/locale"
localedef -i fi_FI -f UTF-8 "$E2E_TMP/locale/fi_FI.UTF-8" || fail "cannot build the fi_FI locale"
LOCPATH=$E2E_TMP/locale LC_TIME=fi_FI.UTF-8 "$prog/hourwick" >>"$E2E_TMP/program.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 10 tray_icon || fail "no icon in the tray"
sleep 0.5
main_window_gone || fail "a start into the notification area showed the window"

# 1. The first click on the icon brings the window back, and it stays.
read -r ix iy iw ih < <(window_geometry "$(tray_icon)")
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
wait_for 3 main_window_shown || fail "the first click on the icon did not bring the window back"
sleep 0.8
main_window_shown || fail "the window came back and went away again"
id=$(main_window)

# 2. The frame, not only the client area, is centred on the work area.
read -r x y w h < <(window_geometry "$id")
read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
want_x=$((ax + (aw - (w + left + right)) / 2 + left)) want_y=$((ay + (ah - (h + top + bottom)) / 2 + top))
echo "$wm: frame $left,$right,$top,$bottom; work area $ax,$ay ${aw}x$ah; client at $x,$y, centred $want_x,$want_y"
[ $((x - want_x)) -ge -1 ] && [ $((x - want_x)) -le 1 ] && [ $((y - want_y)) -ge -1 ] && [ $((y - want_y)) -le 1 ] ||
  fail "the frame is not centred: client at $x,$y, not $want_x,$want_y"

# 3. Every dialog's caption is exactly its text, with nothing appended, in
# the language of the settings and in English.
other_window() {
  local w
  for w in $(xdotool search --onlyvisible --class hourwick 2>/dev/null); do
    [ "$w" != "$id" ] && [ "$w" != "$(tray_icon)" ] && { echo "$w"; return 0; }
  done
  return 1
}
check_caption() { # x y caption name
  click_at "$id" "$1" "$2"
  wait_for 5 other_window || fail "no dialog for $4"
  local dialog caption
  dialog=$(other_window)
  sleep 0.2
  caption=$(xprop -id "$dialog" _NET_WM_NAME | sed -E 's/^[^"]*"(.*)"$/\1/')
  import -window root "$ARTIFACTS/$wm-$4.png"
  [ "$caption" = "$3" ] || fail "the $4 dialog is captioned \"$caption\", not \"$3\""
  xdotool windowfocus --sync "$dialog" key Escape 2>/dev/null || true
  wait_for 5 bash -c "! xwininfo -id $dialog 2>/dev/null | grep -q IsViewable" || fail "the $4 dialog stayed"
}
check_caption 166 213 "$delete" delete
check_caption 276 213 "$reset" reset
check_caption 55 213 "$add" add
# And in English, chosen from the display's menu (its first item).
click_at "$id" 250 40 3
wait_for 5 other_window || fail "no language menu"
xdotool key Down Return
wait_for 5 bash -c "! xwininfo -id $(other_window) 2>/dev/null | grep -q IsViewable" || fail "the menu stayed"
check_caption 166 213 "Delete this task?" delete-en

# 4. The open task list has rows 16 px high.
click_at "$id" 166 173
wait_for 5 other_window || fail "the task list did not open"
sleep 0.2
read -r _ _ _ list_h < <(window_geometry "$(other_window)")
import -window root "$ARTIFACTS/$wm-task-list.png"
xdotool key Escape
echo "$wm: the open list of 3 tasks is $list_h px high"
[ "$list_h" -ge 48 ] && [ "$list_h" -le 56 ] || fail "3 rows take $list_h px, not 16 px each"

# 5. The log's clock uses the separator of LC_TIME; the durations keep ":".
wait_for 5 bash -c "! xdotool search --onlyvisible --class hourwick | grep -qvx -e $id -e $(tray_icon)" || true
click_at "$id" 55 111 # Start
sleep 1.3
click_at "$id" 166 111 # Stop
logged() { [ -f "$prog/log.txt" ]; }
wait_for 5 logged || fail "no log line"
line=$(tail -n 1 "$prog/log.txt" | tr -d '\r')
[[ "$line" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}\.[0-9]{2}\.[0-9]{2}\ \ \ 00:00:0[1-4]\ \ \ 00:00:0[1-4]\ \ \ Fix$ ]] ||
  fail "the log line does not use the regional separator: $line"
echo "window manager test passed on $wm"
