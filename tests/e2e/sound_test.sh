#!/usr/bin/env bash
# The tic-tac on a sound server's null sink, heard on the sink's monitor:
# silent until a run starts, ticking without a gap while it runs, the stream
# made and dropped within 100 ms of Start, Stop and the box. Without a sound server the
# program says so in one line and the run goes on; a server that appears or
# comes back later is used at the next Play.
#   sound_test.sh BINARY pulseaudio|pipewire
source "$(dirname "$0")/desktop.sh"
binary=$1 server=$2

start_desktop # no sound server yet
prog=$E2E_TMP/prog
install_program "$binary" "$prog"
printf '%s\r\n' "[Form1]" "CheckBoxTictac_Checked=TRUE" >"$prog/hourwick.ini"
run_program "$prog"
read -r x y _ _ < <(window_geometry "$(main_window)")
px=$((x + 320)) py=$((y + 78))
running() { [ "$(pixel $px $py)" = 017e26 ]; }
stopped() { [ "$(pixel $px $py)" = 758a7c ]; }
start_run() { click_at "$(main_window)" 55 111; }
stop_run() { click_at "$(main_window)" 166 111; }
toggle_box() { click_at "$(main_window)" 10 12; }
told() { grep -c "no sound output" "$E2E_TMP/program.log" || true; }

# 1. No sound server: one line on standard error, the display turns at once,
# and a second Play says nothing more.
begin=$(now_ms)
start_run
wait_for 1 running || fail "the display did not turn without sound output"
echo "display turned $(($(now_ms) - begin)) ms after Start without sound output"
wait_for 3 test "$(told)" -eq 1 || fail "no line about the missing sound output"
stop_run
wait_for 2 stopped || fail "Stop did not stop the run"
start_run
wait_for 1 running || fail "the second run did not start"
sleep 0.5
stop_run
wait_for 2 stopped || fail "Stop did not stop the second run"
[ "$(told)" -eq 1 ] || fail "the missing output was told $(told) times: $(cat "$E2E_TMP/program.log")"

# 2. A server that appears later plays at the next Start.
start_sound_server "$server"
streams() { pactl list sink-inputs short 2>/dev/null | wc -l; }
sound_on() { [ "$(streams)" -gt 0 ]; }
sound_off() { [ "$(streams)" -eq 0 ]; }
# Milliseconds from now until a condition holds, polling.
ms_until() { # condition
  local start=$(now_ms)
  wait_for 3 "$@" || return 1
  echo $(($(now_ms) - start))
}
within_100() { # what, milliseconds
  echo "$1 after $2 ms"
  [ "$2" -le 100 ] || fail "$1 after $2 ms, not within 100 ms"
}
# The null sink's monitor, recorded from here on at 22050 samples a second;
# a mark is the recording's length so far, in bytes, and a stretch between two
# marks is what the sink played meanwhile, some 20 ms later.
start_recording() {
  parecord --device=null.monitor --latency-msec=20 --raw --format=s16le --rate=22050 --channels=1 \
    "$E2E_TMP/monitor.raw" &
  E2E_PIDS+=($!)
  wait_for 5 test -s "$E2E_TMP/monitor.raw" || fail "nothing recorded from the null sink"
}
mark() { echo $(($(stat -c %s "$E2E_TMP/monitor.raw") / 2 * 2)); }
samples() { # from to (marks)
  tail -c +$(($1 + 1)) "$E2E_TMP/monitor.raw" | head -c $(($2 - $1)) | od -An -v -t d2 -w2
}
peak() { samples "$@" | awk '{v = $1 < 0 ? -$1 : $1; if (v > p) p = v} END {print p + 0}'; }
# The sample numbers where a tick begins after a quiet spell.
onsets() {
  samples "$@" | awk '{v = $1 < 0 ? -$1 : $1; if (v > 1500) { if (!heard || n - loud > 4000) print n; heard = 1; loud = n }; n++}'
}
ms() { echo $(($1 * 1000 / 22050)); }
# Silent from 200 ms after a mark for a second. The program's 100 ms are
# checked on the stream; the recording adds the monitor's own delay, which
# grows on a busy machine.
silent_after() { # mark
  sleep 1.2
  [ "$(peak $(($1 + 8820)) "$(mark)")" -le 16 ]
}
start_recording

from=$(mark)
toggle_box # ticked and unticked again while stopped: nothing plays
toggle_box
silent_after "$from" || fail "sound while no run is on"
sound_off || fail "a sound stream while no run is on"

from=$(mark)
start_run
within_100 "the sound stream started" "$(ms_until sound_on)" || fail "no sound after Start"
sleep 3.2
to=$(mark)
[ "$(peak "$from" "$to")" -ge 3000 ] || fail "the run is silent on the sink"
onsets "$from" "$to" >"$E2E_TMP/onsets.txt"
heard=$(ms "$(head -n 1 "$E2E_TMP/onsets.txt")")
echo "the first tic was heard on the monitor after $heard ms"
[ "$heard" -le 200 ] || fail "the first tic was heard after $heard ms"
# Seamless: a tick every half second, with none missing and none late.
[ "$(wc -l <"$E2E_TMP/onsets.txt")" -ge 6 ] || fail "too few ticks heard: $(tr '\n' ' ' <"$E2E_TMP/onsets.txt")"
awk 'NR > 1 { gap = $1 - last; if (gap < 10925 || gap > 11125) { print "gap of " gap " samples"; bad = 1 } }
  { last = $1 } END { exit bad }' "$E2E_TMP/onsets.txt" || fail "the loop is not seamless: $(tr '\n' ' ' <"$E2E_TMP/onsets.txt")"

from=$(mark)
toggle_box # untick during the run
within_100 "the sound stream stopped at the box" "$(ms_until sound_off)" || fail "the sound went on after the untick"
silent_after "$from" || fail "sound later than 100 ms after the untick"
running || fail "the untick stopped the run"
toggle_box
within_100 "the sound stream came back at the box" "$(ms_until sound_on)" || fail "no sound after the tick"
# Quick double clicks on the unticked box: each stream asked for is dropped
# before the server has made it, and none may stay. A tic may sound while the
# box is ticked for a moment; from the last click on all is quiet.
toggle_box
for _ in 1 2 3 4 5 6; do
  xdotool click --repeat 2 --delay 0 1
  sleep 0.1
done
sleep 0.5
from=$(mark)
sound_off || fail "a stream stayed after quick clicks on the box"
silent_after "$from" || fail "sound after quick clicks on the box"
toggle_box
wait_for 3 sound_on || fail "no sound after the quick clicks"
sleep 0.5
from=$(mark)
stop_run
within_100 "the sound stream stopped at Stop" "$(ms_until sound_off)" || fail "the sound went on after Stop"
silent_after "$from" || fail "sound later than 100 ms after Stop"

# 3. The server restarts: the next Start plays again, and nothing is told
# while a server is there.
stop_sound_server
start_sound_server "$server"
rm "$E2E_TMP/monitor.raw"
start_run
wait_for 3 sound_on || fail "no sound after the server came back"
start_recording
from=$(mark)
sleep 1
[ "$(peak "$from" "$(mark)")" -ge 3000 ] || fail "silent after the server came back"
stop_run
wait_for 2 sound_off || fail "the sound went on after the last Stop"
[ "$(told)" -eq 1 ] || fail "told about the sound output $(told) times"
echo "sound test on $server passed"
