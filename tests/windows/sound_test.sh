#!/usr/bin/env bash
# The tic-tac through Wine's PulseAudio driver on the null sink, heard on
# the sink's monitor: silent before Start, a tick every half second while the
# run is on with the box ticked, silent after Stop.
source "$(dirname "$0")/wine.sh"

start_wine_desktop wm audio
copy_program
printf '%s\r\n' "[Form1]" "CheckBoxTictac_Checked=TRUE" >"$PROG/hourwick.ini"
start_program

parecord --device=null.monitor --latency-msec=20 --raw --format=s16le --rate=22050 --channels=1 \
  "$E2E_TMP/monitor.raw" &
E2E_PIDS+=($!)
wait_for 5 test -s "$E2E_TMP/monitor.raw" || fail "nothing recorded from the null sink"
mark() { echo $(($(stat -c %s "$E2E_TMP/monitor.raw") / 2 * 2)); }
samples() { tail -c +$(($1 + 1)) "$E2E_TMP/monitor.raw" | head -c $(($2 - $1)) | od -An -v -t d2 -w2; }
peak() { samples "$@" | awk '{v = $1 < 0 ? -$1 : $1; if (v > p) p = v} END {print p + 0}'; }
onsets() {
  samples "$@" | awk '{v = $1 < 0 ? -$1 : $1; if (v > 1500) { if (!heard || n - loud > 4000) print n; heard = 1; loud = n }; n++}'
}

from=$(mark)
sleep 1
[ "$(peak "$from" "$(mark)")" -le 16 ] || fail "sound before Start"
start_run
sleep 0.5
from=$(mark)
sleep 3
to=$(mark)
[ "$(peak "$from" "$to")" -ge 3000 ] || fail "the run is silent on the sink"
onsets "$from" "$to" >"$E2E_TMP/onsets.txt"
[ "$(wc -l <"$E2E_TMP/onsets.txt")" -ge 5 ] || fail "too few ticks heard: $(tr '\n' ' ' <"$E2E_TMP/onsets.txt")"
# Half a second is 11025 samples; the system's player may leave a little
# between two rounds of the loop.
awk 'NR > 1 { gap = $1 - last; if (gap < 10800 || gap > 11800) { print "gap of " gap " samples"; bad = 1 } }
  { last = $1 } END { exit bad }' "$E2E_TMP/onsets.txt" ||
  fail "no tick every half second: $(tr '\n' ' ' <"$E2E_TMP/onsets.txt")"
stop_run
sleep 0.5
from=$(mark)
sleep 1
[ "$(peak "$from" "$(mark)")" -le 16 ] || fail "sound after Stop"
end_program
echo "windows sound test: ticks at samples $(tr '\n' ' ' <"$E2E_TMP/onsets.txt")"
