#!/usr/bin/env bash
# The notification area under Wine's shell, docked in an X tray host (Xfce's
# panel: trayer often leaves the icon Wine docks in it undrawn, and then deaf
# to clicks, on a busy machine). The icon is there, with no tip before the
# first tick; its tip names the running task and keeps the last one after
# Stop; the window hidden by Hide comes back with a click on the icon; and a
# balloon (the notification at run second 10) appears and is gone 5 s after
# it was asked for, although the shell would keep it 10 s. A start stored as
# minimised goes into the notification area.
source "$(dirname "$0")/wine.sh"

start_wine_desktop bus wm panel
copy_program
printf '%s\r\n' "[Form1]" "CheckBNotification_Checked=TRUE" \
  "SpinEditNotification_Value=00000000000000A00240" >"$PROG/hourwick.ini"
start_program
wait_for_tray_icon 10 || fail "no icon in the tray"
icon=$ICON
[ -z "$(shown_tips | grep '^tip: ')" ] || fail "the icon has a tip before the first tick: $(shown_tips)"
begin=$(now_ms)
start_run

# The tip the shell shows when the pointer rests on the icon.
tip_of_task() { shown_tips | grep -Eq '^tip: My work: 00:0[0-9]$'; }
wait_for 10 tip_of_task || fail "the tip does not name the running task: $(shown_tips)"

# Hide, then one click on the icon brings the window back.
click_at "$(main_window)" 276 111
wait_for 5 main_window_gone || fail "Hide did not hide the window"
xdotool mousemove --window "$icon" 8 8 sleep 0.2 mousemove --window "$icon" 10 10 sleep 0.3 click 1
wait_for 5 main_window_shown || fail "a click on the icon did not bring the window back"
running || fail "the run did not go on while the window was hidden"
xdotool mousemove 600 900

# The balloon: a window of the shell's larger than the tip.
balloon() {
  local id h
  for id in $(xdotool search --onlyvisible --class explorer.exe 2>/dev/null); do
    read -r _ _ _ h < <(window_geometry "$id")
    [ "$h" -gt 40 ] && { echo "$id"; return 0; }
  done
  return 1
}
wait_for 20 balloon || fail "no balloon by run second 10"
shown=$(($(now_ms) - begin))
shown_tips | grep -qx 'shown: Time: 00:10' || fail "the balloon does not say Time: 00:10: $(shown_tips)"
import -window root "$ARTIFACTS/windows-balloon.png"
no_balloon() { ! balloon; }
wait_for 10 no_balloon || fail "the balloon stayed"
gone=$(($(now_ms) - begin))
echo "the balloon of run second 10 was seen after $shown ms and was gone after $gone ms"
# Asked for at run second 10 (a second after Start at most), taken away 5 s
# later: the shell's own 10 s would end past 20 s.
[ "$gone" -ge 14500 ] && [ "$gone" -le 17500 ] || fail "the balloon was gone after $gone ms, not 15 s"
stop_run
# After Stop the tip keeps the last task and time the tick set.
# The shell's tooltip tool may read no tip for a moment.
tip_read() { last=$(shown_tips | grep '^tip: '); }
wait_for 5 tip_read || fail "no tip read after Stop: $(shown_tips)"
[[ "$last" =~ ^tip:\ My\ work:\ 00:(1[5-9]|2[0-9])$ ]] || fail "the tip after Stop is '$last'"
sleep 1.2
[ "$(shown_tips | grep '^tip: ')" = "$last" ] || fail "the tip changed after Stop: $(shown_tips)"
end_program

# Stored as minimised, the program starts into the notification area: its
# first showing applies the settings, then it goes there; a click brings the
# window back.
sed -i 's/^ShowCmd=1\r$/ShowCmd=2\r/' "$PROG/hourwick.ini"
grep -aqx $'ShowCmd=2\r' "$PROG/hourwick.ini" || fail "no ShowCmd in the settings file to change"
wine "$PROG/hourwick.exe" >>"$E2E_TMP/program.log" 2>&1 &
PROGRAM=$!
E2E_PIDS+=($PROGRAM)
wait_for_tray_icon 30 || fail "no icon after the minimised start"
icon=$ICON
# The first showing and the minimising follow the icon within moments.
sleep 2
main_window_gone || fail "the window stayed on screen at a minimised start"
xdotool mousemove --window "$icon" 8 8 sleep 0.2 mousemove --window "$icon" 10 10 sleep 0.3 click 1
wait_for 5 main_window_shown || fail "a click on the icon did not bring the window back after a minimised start"
read -r _ _ w h < <(window_geometry "$(main_window)")
[ "$w" = 334 ] && [ "$h" = 293 ] || fail "the window came back at ${w}x${h}"
end_program
