#!/usr/bin/env bash
# xfce4-panel's notification area under openbox, with xfce4-notifyd, as an
# Xfce user has it. As a StatusNotifierItem: the icon shows in the panel, its
# tip is the task and time as plain text, clicks bring the hidden window back
# (a single one after the double-click time, a double-click at once), and
# xfce4-notifyd's balloons are taken away in time. As an XEmbed icon in the same panel: right and
# middle double-clicks act at once, the tip is plain text, and when the
# notification service fails the toolkit's own balloon is shown instead,
# taken away 5000 ms after it came, and a click on it brings the window back.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop bus wm=openbox panel xfce-notifyd
prog=$E2E_TMP/prog
install_program "$binary" "$prog"
# A task named like markup, and a balloon every 10 s of a run.
task='<h1 style="color:red">BIG</h1>'
printf '%s\r\n' "[Form1]" "CheckBNotification_Checked=TRUE" "SpinEditNotification_Value=00000000000000A00240" \
  "ComboBoxTask_ItemIndex=0" "" "[Form1\\ComboBoxTask_Items]" "Count=1" "Item0=$task" "" >"$prog/hourwick.ini"

read -r px py pw ph < <(window_geometry "$(xdotool search --class xfce4-panel | tail -n 1)")
# The panel holds the notification area alone: the icon is its first.
icon_x=$((px + 12)) icon_y=$((py + ph / 2))
panel_icon() { area_hash $((icon_x - 8)) $((icon_y - 8)) 16 16; }
empty_panel=$(panel_icon)

start_program() {
  "$prog/hourwick" >>"$E2E_TMP/program.log" 2>&1 &
  PROGRAM=$!
  E2E_PIDS+=($PROGRAM)
  wait_for 10 main_window || fail "the program did not start"
}
hide_window() {
  click_at "$(main_window)" 276 111 # Hide
  wait_for 5 main_window_gone || fail "Hide left the window on screen"
}
# Milliseconds from a click of a button (repeated) on a point until the window is back.
restore_ms() { # x y button [repeat]
  hide_window
  local start
  xdotool mousemove "$1" "$2" sleep 0.1
  start=$(now_ms)
  xdotool click --repeat "${4:-1}" --delay 60 "$3"
  ms_until_shown "$start" || fail "button $3 x${4:-1} on the icon did not bring the window back"
}

# Milliseconds from when a balloon (the window a function finds) is seen until it is gone.
balloon_ms() { # finder name
  wait_for 15 "$1" || return 1
  local came id
  came=$(now_ms)
  id=$("$1")
  import -window root "$ARTIFACTS/panel-$2.png"
  wait_for 8 bash -c "! xwininfo -id $id 2>/dev/null | grep -q IsViewable" || return 1
  echo $(($(now_ms) - came))
}

# 1. As a StatusNotifierItem of the panel.
start_program
item_shown() { [ "$(panel_icon)" != "$empty_panel" ]; }
wait_for 10 item_shown || fail "the icon did not show in the panel"
dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
  org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
  string:RegisteredStatusNotifierItems | grep -q StatusNotifierItem || fail "the icon is not registered"
click_at "$(main_window)" 55 111 # Start
sleep 1.2
xdotool mousemove $icon_x $((icon_y + 1)) sleep 0.1 mousemove $icon_x $icon_y
# The panel's tip: a small window just below the panel.
tip_window() {
  local w wy wh
  for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    read -r _ wy _ wh < <(window_geometry "$w")
    if [ "$wy" -ge $((py + ph)) ] && [ "$wy" -lt $((py + ph + 20)) ] && [ "$wh" -lt 80 ]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}
wait_for 5 tip_window || fail "no tip over the icon in the panel"
import -window root -crop 400x80+0+0 "$ARTIFACTS/panel-sni-tip.png"
# The panel draws the tip as plain text; the item gives it as the task and time.
tooltip=$(dbus-send --session --print-reply --dest="$(dbus-send --session --print-reply \
  --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
  string:org.kde.StatusNotifierWatcher string:RegisteredStatusNotifierItems |
  sed -n 's/.*string "\([^/]*\)\/.*/\1/p' | head -n 1)" /StatusNotifierItem \
  org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:ToolTip)
grep -qF "string \"$task: 00:0" <<<"$tooltip" || fail "the item's tip is not the task and time: $tooltip"

single=$(restore_ms $icon_x $icon_y 1)
double=$(restore_ms $icon_x $icon_y 1 2)
middle=$(restore_ms $icon_x $icon_y 2)
echo "status notifier item: single click ${single} ms, double-click ${double} ms, middle ${middle} ms"
[ "$single" -ge 250 ] || fail "a single click restored at once (${single} ms)"
[ "$double" -lt $((single - 100)) ] || fail "a double-click waited like a single click"

# xfce4-notifyd shows the balloons, the title as plain text, and they are
# taken away 5000 ms after they came, before the daemon's own 10 s. A click
# on one only dismisses it there: that daemon acts on labelled buttons only.
balloon() { xdotool search --onlyvisible --class xfce4-notifyd 2>/dev/null | head -n 1; }
lived=$(balloon_ms balloon notifyd-balloon) || fail "no balloon from xfce4-notifyd, or it stayed"
echo "xfce4-notifyd balloon taken away after ${lived} ms"
[ "$lived" -ge 4500 ] && [ "$lived" -le 5500 ] || fail "the balloon was taken away after ${lived} ms"
kill "$PROGRAM"
wait_for 10 process_gone "$PROGRAM" || fail "the program did not end"

# 2. As an XEmbed icon of the same panel: the program is given a bus of its
# own with no StatusNotifierItem host, where the notification service fails.
start_bus own
offer_failing_notifications "$BUS_SERVICES" "$BUS_ADDRESS"
DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS start_program
wait_for 10 tray_icon || fail "no XEmbed icon in the panel"
# Taken now: a small tip of the program's could pass for its icon later.
icon=$(tray_icon)
read -r ix iy iw ih < <(window_geometry "$icon")
[ "$iy" -lt $((py + ph)) ] || fail "the XEmbed icon is not in the panel"
ix=$((ix + iw / 2)) iy=$((iy + ih / 2))
click_at "$(main_window)" 55 111 # Start
sleep 1.2
xdotool mousemove $ix $((iy + 1)) sleep 0.1 mousemove $ix $iy
own_window() { # a visible window of the program, neither the main window nor its icon, with text in it
  local w ww wh
  for w in $(xdotool search --onlyvisible --class hourwick 2>/dev/null); do
    [ "$w" != "$(main_window)" ] && [ "$w" != "$icon" ] || continue
    read -r _ _ ww wh < <(window_geometry "$w")
    if [ "$ww" -gt 30 ] && [ "$wh" -gt 10 ]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}
# Measured when seen: a tip may be gone again a moment later.
tip_seen() { read -r _ _ _ tip_h < <(window_geometry "$(own_window)") && [ -n "$tip_h" ]; }
wait_for 5 tip_seen || fail "no tip over the XEmbed icon"
import -window root -crop 400x120+0+0 "$ARTIFACTS/panel-xembed-tip.png"
[ "$tip_h" -lt 40 ] || fail "the tip is $tip_h px high: the task name was drawn as markup"
xdotool mousemove 640 600
wait_for 5 bash -c "! xdotool search --onlyvisible --class hourwick | grep -qvx -e $(main_window) -e $icon" || true

single=$(restore_ms $ix $iy 1)
for button in 1 2 3; do
  double=$(restore_ms $ix $iy $button 2)
  echo "XEmbed icon: button $button double-click ${double} ms (single click ${single} ms)"
  [ "$double" -lt $((single - 100)) ] || fail "a double-click of button $button waited like a single click"
done

# The toolkit's own balloon, since Notify fails: it comes at second 10 of
# the run, goes 5000 ms later; a click on the next brings the window back.
hide_window
lived=$(balloon_ms own_window own-balloon) || fail "no balloon of the program's own, or it stayed"
echo "own balloon taken away after ${lived} ms"
# It comes once the failed call has been answered, and goes 5000 ms after it was asked for.
# Seen from outside by polling, which a loaded machine delays by a few hundred
# ms; the removal's own precision is measured on the bus by the attention test
# and on a clock by the tray's tests.
[ "$lived" -ge 4500 ] && [ "$lived" -le 5400 ] || fail "the balloon was taken away after ${lived} ms"
wait_for 10 own_window || fail "no second balloon"
read -r bx by bw bh < <(window_geometry "$(own_window)")
xdotool mousemove $((bx + bw / 2)) $((by + bh / 2)) click 1
wait_for 5 main_window_shown || fail "a click on the balloon did not bring the window back"
echo "panel test passed"
