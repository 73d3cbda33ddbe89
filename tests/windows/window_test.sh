#!/usr/bin/env bash
# The unpacked ZIP, run from a folder named with blanks and Cyrillic letters:
# the window maps with a 334 x 293 client area under its caption, in the
# middle of the screen, and Start and Stop fold the run into the task, save
# the settings and log the run, beside the program; the log link opens the
# log through the shell.
source "$(dirname "$0")/wine.sh"

start_wine_desktop wm
copy_program
start_program
id=$(main_window)
read -r x y w h < <(window_geometry "$id")
[ "$w" = 334 ] && [ "$h" = 293 ] || fail "the client area is ${w}x${h}, not 334x293"
# Centred by the program with the frame Windows would draw, which is a few
# pixels off the window manager's own.
dx=$((x - (1280 - w) / 2)) dy=$((y - (1024 - h) / 2))
[ "${dx#-}" -le 16 ] && [ "${dy#-}" -le 16 ] || fail "the window at $x,$y is not centred"
stopped || fail "the stopped display is $(display_colour)"
[ ! -e "$PROG/hourwick.ini" ] && [ ! -e "$PROG/log.txt" ] || fail "files written before any Stop"

start_run
wait_for 5 test -e "$PROG/hourwick.run" || fail "the run has no record beside the program"
sleep 2.3
stop_run
import -window root "$ARTIFACTS/windows-window-stopped.png"
first=$(grep -a '^Item0=' "$PROG/hourwick.ini" | tr -d '\r')
[[ "$first" =~ ^Item0=My\ work\ @\ ([23])$ ]] || fail "the task line after a run of 2 s is '$first'"
seconds=${BASH_REMATCH[1]}
grep -aqx $'ComboBoxTask_ItemIndex=0\r' "$PROG/hourwick.ini" || fail "the selection is not stored"
[ "$(lines_of "$PROG/log.txt" | head -n 1)" = "Stop                  Time       All        Task" ] ||
  fail "the log has no header: $(head -n 1 "$PROG/log.txt")"
lines_of "$PROG/log.txt" | tail -n 1 | grep -Eq "^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}   00:00:0$seconds   00:00:0$seconds   My work\$" ||
  fail "the log line is '$(lines_of "$PROG/log.txt" | tail -n 1)'"

# A second run adds to the total, and the log gets one line more.
start_run
sleep 1.2
stop_run
[ "$(lines_of "$PROG/log.txt" | wc -l)" -eq 3 ] || fail "the log has $(lines_of "$PROG/log.txt" | wc -l) lines after two runs"
second=$(lines_of "$PROG/log.txt" | tail -n 1 | awk '{print $3}')
second=$((10#${second##*:}))
total=$(grep -a '^Item0=' "$PROG/hourwick.ini" | tr -d '\r' | sed 's/^Item0=My work @ //')
[ "$total" -eq $((seconds + second)) ] || fail "the total is $total after runs of $seconds and $second"
lines_of "$PROG/log.txt" | tail -n 1 | grep -q "   $(printf '00:00:%02d' "$total")   My work\$" ||
  fail "the second log line does not show the total $total"
[ ! -e "$PROG/hourwick.run" ] || fail "the record of the run stayed after Stop"

# The log link: the shell opens the log with the program for text files.
click_at "$(main_window)" 310 148
notepad() { xdotool search --onlyvisible --name '^log(\.txt)? - Notepad$' 2>/dev/null | head -n 1; }
wait_for 20 notepad || fail "the log link opened no Notepad with the log"
xdotool windowclose "$(notepad)"
end_program
echo "windows window test: ${w}x${h}, runs of $seconds and $second s make $total"
