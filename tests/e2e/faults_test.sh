#!/usr/bin/env bash
# The user's hours under faults, on the real program:
#  1. kill -9 at random moments of Start/Stop cycles leaves hourwick.ini and
#     log.txt complete, and every total equals the sum of its logged runs
#     since its last reset, up to the one run each kill interrupted; the
#     temporary files a kill leaves are gone after the next start, and a run
#     killed while on is logged and folded by the next start;
#  2. a full disk during Stop is reported with the file's name, changes no
#     file, and the next Stop once there is room saves everything;
#  3. a read-only settings file is never written and nothing is said; an
#     unreadable one is reported and never overwritten;
#  4. a FIFO, a link to a device or a loop of links in place of a file is
#     refused with its name and why, and never hangs the program;
#  5. linked files stay links, and their targets get the new content.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop
RANDOM=$$

start_program() { # dir
  # Through a pipe, so that a file size limit on the program leaves its messages alone.
  "$1/hourwick" >>"$E2E_TMP/program.log" 2> >(cat >>"$E2E_TMP/errors.log") &
  PROGRAM=$!
  E2E_PIDS+=($PROGRAM)
  wait_for 10 main_window || fail "the program did not start"
  WINDOW=$(main_window)
}
start_run() { click_at "$WINDOW" 55 111; }
stop_run() { click_at "$WINDOW" 166 111; }
# The error boxes on screen: windows with the program's title that are not the window.
error_boxes() {
  local id
  for id in $(xdotool search --onlyvisible --name "^${MAIN_TITLE}\$" 2>/dev/null); do
    [ "$id" != "$WINDOW" ] && echo "$id"
  done
  return 0
}
boxes_are() { [ "$(error_boxes | wc -l)" -eq "$1" ]; }
dismiss_boxes() {
  local id try
  # A box that has only just appeared may not take keys yet: press again.
  for try in $(seq 10); do
    for id in $(error_boxes); do xdotool windowfocus --sync "$id" key Return 2>/dev/null || true; done
    wait_for 1 boxes_are 0 && return 0
  done
  fail "an error box stayed"
}
end_program() {
  kill "$PROGRAM"
  wait_for 10 process_gone "$PROGRAM" || fail "the program did not end"
}

# A settings file is complete when it ends with a section's empty line and its
# list section holds exactly Count items.
ini_complete() { # file
  local file=$1 count
  [ "$(tail -c 4 "$file" | od -An -c | tr -d ' ')" = '\r\n\r\n' ] || return 1
  count=$(tr -d '\r' <"$file" | awk -F= '/^\[Form1\\ComboBoxTask_Items\]$/ {s = 1; next} /^\[/ {s = 0}
    s && $1 == "Count" {print $2}')
  [ -n "$count" ] && [ "$(tr -d '\r' <"$file" | grep -c '^Item[0-9]*=')" -eq "$count" ]
}
# Every line of the log ends in CR LF and every line after the header is a record.
log_complete() { # file
  local file=$1
  [ -s "$file" ] || return 0
  [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] || return 1
  [ "$(grep -c $'\r$' "$file")" -eq "$(wc -l <"$file")" ] || return 1
  tail -n +2 "$file" | tr -d '\r' | grep -qvE '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}   [0-9]+:[0-9]{2}:[0-9]{2}   [0-9]+:[0-9]{2}:[0-9]{2}   ' && return 1
  return 0
}
# The total stored for "My work", in seconds.
stored_total() { tr -d '\r' <"$1" | sed -n 's/^Item0=My work @ \([0-9]*\)$/\1/p' | tail -n 1; }
# The runs logged for "My work" since its last reset, in seconds.
logged_sum() {
  tr -d '\r' <"$1" | awk '
    substr($0, 45) == "My work    RESET" { sum = 0; next }
    substr($0, 45) == "My work" { split(substr($0, 23, 8), t, ":"); sum += t[1] * 3600 + t[2] * 60 + t[3] }
    END { print sum + 0 }'
}

# 1. kill -9 at random moments.
prog=$E2E_TMP/kill
install_program "$binary" "$prog"
gap=0
during_run=
kept_runs=0
# Temporary files as a crash during a write leaves them; the start removes them.
touch "$prog/hourwick.ini.g7YMKu.tmp" "$prog/log.txt.Q1w2E3.tmp" "$prog/hourwick.run.a1B2c3.tmp"
for round in $(seq 12); do
  start_program "$prog"
  ls "$prog" | grep -qE '\.(ini|txt|run)\.' && fail "round $round: a temporary file was left after the start: $(ls "$prog")"
  if [ -n "$during_run" ]; then
    # The killed run is logged (and folded, with the ticks its record had) before the window shows.
    [ ! -e "$prog/hourwick.run" ] || fail "round $round: the record of the killed run is still there"
    [ "$(wc -l <"$prog/log.txt")" -eq $((${lines_before:-0} + 1 + (${lines_before:-0} == 0))) ] ||
      fail "round $round: the killed run was not logged at the start"
  fi
  for _ in $(seq $((RANDOM % 3 + 1))); do
    start_run
    sleep "0.$((RANDOM % 9))$((RANDOM % 10))"
    stop_run
    sleep "0.0$((RANDOM % 3))"
  done
  start_run
  sleep 1.$((RANDOM % 3))
  if [ $((RANDOM % 2)) -eq 0 ]; then
    # The kill lands just after a Stop, while its files may be being written.
    stop_run
    sleep "0.00$((RANDOM % 10))"
    during_run=
  else
    # The kill lands during the run, which the next start keeps.
    during_run=yes
  fi
  kill -9 "$PROGRAM"
  wait "$PROGRAM" 2>/dev/null || true
  if [ -n "$during_run" ]; then
    [ -f "$prog/hourwick.run" ] || fail "round $round: a run killed left no record"
    lines_before=$(wc -l <"$prog/log.txt" 2>/dev/null || echo 0)
    kept_runs=$((kept_runs + 1))
  fi
  [ -f "$prog/hourwick.ini" ] || continue
  ini_complete "$prog/hourwick.ini" || fail "round $round: hourwick.ini is not complete: $(od -c "$prog/hourwick.ini" | tail -n 3)"
  log_complete "$prog/log.txt" || fail "round $round: log.txt is not complete"
  total=$(stored_total "$prog/hourwick.ini")
  total=${total:-0}
  now=$((total - $(logged_sum "$prog/log.txt")))
  # At most the one interrupted run (a second or two) is stored but not logged.
  [ "$now" -ge "$gap" ] && [ "$now" -le $((gap + 3)) ] ||
    fail "round $round: total $total against $(logged_sum "$prog/log.txt") logged (gap was $gap)"
  gap=$now
done
# One more start keeps the run of the last kill, and every total still equals its logged runs.
start_program "$prog"
[ ! -e "$prog/hourwick.run" ] || fail "the record of the last killed run is still there"
end_program
[ $(($(stored_total "$prog/hourwick.ini") - $(logged_sum "$prog/log.txt"))) -eq "$gap" ] ||
  fail "after the last start: total $(stored_total "$prog/hourwick.ini") against $(logged_sum "$prog/log.txt") logged"
echo "after 12 kills ($kept_runs during a run): total $total, logged $(logged_sum "$prog/log.txt")"

# 2. A full disk during Stop. A small filesystem of our own where we may mount
# one; otherwise a file size limit on the program has the same effect.
prog=$E2E_TMP/full
mkdir -p "$prog"
if mount -t tmpfs -o size=$(($(du -sk "$(dirname "$binary")" | cut -f1) + 4096))k tmpfs "$prog" 2>/dev/null; then
  disk=tmpfs
  trap 'umount -l "$E2E_TMP/full" 2>/dev/null; stop_desktop' EXIT
else
  disk=limit
fi
install_program "$binary" "$prog"
start_program "$prog"
start_run
sleep 1.2
stop_run
wait_for 5 test -f "$prog/log.txt" || fail "the first Stop wrote no log"
# The log ends at a block boundary, so that its next line needs new space.
size=$(stat -c %s "$prog/log.txt")
pad=$(((4096 - size % 4096) % 4096))
[ "$pad" -lt 2 ] && pad=$((pad + 4096))
{ head -c $((pad - 2)) /dev/zero | tr '\0' x; printf '\r\n'; } >>"$prog/log.txt"
cp "$prog/hourwick.ini" "$E2E_TMP/ini.before"
cp "$prog/log.txt" "$E2E_TMP/log.before"
if [ "$disk" = tmpfs ]; then
  dd if=/dev/zero of="$prog/filler" bs=4k >/dev/null 2>&1 || true
  reason="No space left on device"
else
  prlimit --pid "$PROGRAM" --fsize=64:unlimited
  reason="File too large"
fi
start_run
sleep 2.2
stop_run
# The settings write fails first; its box is modal, and the log line follows
# once it is dismissed, with a box of its own.
wait_for 10 boxes_are 1 || fail "a full disk gave no error box"
import -window root "$ARTIFACTS/faults-full-disk.png"
reported() { grep -qF "\"$prog/$1\": $reason" "$E2E_TMP/errors.log"; }
both_reported() { reported hourwick.ini && reported log.txt; }
for _ in $(seq 20); do
  dismiss_boxes
  both_reported && break
  sleep 0.3
done
both_reported || fail "the errors do not name both files: $(cat "$E2E_TMP/errors.log")"
dismiss_boxes
cmp -s "$prog/hourwick.ini" "$E2E_TMP/ini.before" || fail "hourwick.ini changed on a full disk"
cmp -s "$prog/log.txt" "$E2E_TMP/log.before" || fail "log.txt changed on a full disk"
if [ "$disk" = tmpfs ]; then rm -f "$prog/filler"; else prlimit --pid "$PROGRAM" --fsize=unlimited:unlimited; fi
first=$(stored_total "$E2E_TMP/ini.before")
start_run
sleep 1.2
stop_run
saved() { [ "$(stored_total "$prog/hourwick.ini")" -ge $((first + 3)) ]; }
wait_for 5 saved || fail "the Stop after space came back did not save the runs: $(cat "$prog/hourwick.ini")"
[ "$(wc -l <"$prog/log.txt")" -eq $(($(wc -l <"$E2E_TMP/log.before") + 1)) ] ||
  fail "the Stop after space came back did not add its log line"
boxes_are 0 || fail "an error box after space came back"
end_program
echo "full disk ($disk): reported, nothing changed, then saved"

# 3. Read-only and unreadable settings files.
prog=$E2E_TMP/readonly
install_program "$binary" "$prog"
printf '%s\r\n' "[Form1]" "ShowCmd=1" "ComboBoxTask_ItemIndex=0" "" "[Form1\\ComboBoxTask_Items]" "Count=1" "Item0=My work @ 100" "" >"$prog/hourwick.ini"
chmod 0444 "$prog/hourwick.ini"
cp "$prog/hourwick.ini" "$E2E_TMP/readonly.before"
: >"$E2E_TMP/errors.log"
start_program "$prog"
start_run
sleep 1.2
stop_run
sleep 0.5
boxes_are 0 || fail "a read-only settings file gave an error box"
end_program
cmp -s "$prog/hourwick.ini" "$E2E_TMP/readonly.before" || fail "the read-only hourwick.ini was written"
grep -q 'hourwick.ini' "$E2E_TMP/errors.log" && fail "a read-only file gave a message: $(cat "$E2E_TMP/errors.log")"
grep -q '   My work'$'\r$' "$prog/log.txt" || fail "the run with a read-only settings file was not logged"

prog=$E2E_TMP/unreadable
install_program "$binary" "$prog"
mkdir "$prog/hourwick.ini"
start_program "$prog"
wait_for 5 boxes_are 1 || fail "an unreadable hourwick.ini was not reported"
grep -qF "\"$prog/hourwick.ini\"" "$E2E_TMP/errors.log" || fail "the report does not name hourwick.ini"
dismiss_boxes
start_run
sleep 1.2
stop_run
sleep 0.5
boxes_are 0 || fail "a Stop with an unreadable settings file gave an error box"
end_program
[ -d "$prog/hourwick.ini" ] || fail "the unreadable hourwick.ini was replaced"
# 4. Files that are not regular files are refused with their name and why,
# never waited on or read without end, and a signal still ends the program.
for kind in fifo zero; do
  prog=$E2E_TMP/odd-$kind
  install_program "$binary" "$prog"
  case $kind in
    fifo) mkfifo "$prog/hourwick.ini"; reason="not a regular file but a FIFO" ;;
    zero) ln -s /dev/zero "$prog/hourwick.ini"; reason="not a regular file but a character device" ;;
  esac
  : >"$E2E_TMP/errors.log"
  start_program "$prog"
  wait_for 5 boxes_are 1 || fail "a $kind as hourwick.ini was not reported"
  grep -qF "\"$prog/hourwick.ini\": $reason" "$E2E_TMP/errors.log" ||
    fail "the report of a $kind does not say what and why: $(cat "$E2E_TMP/errors.log")"
  dismiss_boxes
  end_program
done
[ -p "$E2E_TMP/odd-fifo/hourwick.ini" ] && [ -L "$E2E_TMP/odd-zero/hourwick.ini" ] ||
  fail "a FIFO or a link to a device was replaced"

# A FIFO as the log, and a loop of links in the place of each file
# (hourwick.ini -> other.hourwick.ini -> hourwick.ini), are refused by name
# and stay as they are; runs go on beside them.
for odd in fifo:log.txt loop:hourwick.ini loop:log.txt loop:hourwick.run; do
  kind=${odd%%:*} file=${odd#*:}
  prog=$E2E_TMP/odd-$kind-$file
  install_program "$binary" "$prog"
  case $kind in
    fifo) mkfifo "$prog/$file"; reason="not a regular file but a FIFO" ;;
    loop) ln -s "other.$file" "$prog/$file"; ln -s "$file" "$prog/other.$file"; reason="a loop of symbolic links" ;;
  esac
  : >"$E2E_TMP/errors.log"
  start_program "$prog"
  start_run
  sleep 1.2
  stop_run
  wait_for 5 boxes_are 1 || fail "a $kind as $file was not reported"
  grep -qF "\"$prog/$file\": $reason" "$E2E_TMP/errors.log" ||
    fail "the report of a $kind as $file does not say what and why: $(cat "$E2E_TMP/errors.log")"
  dismiss_boxes
  start_run
  sleep 1.2
  stop_run
  sleep 0.5
  dismiss_boxes
  [ "$file" = hourwick.ini ] || grep -q $'^Item0=My work @ [0-9]*\r$' "$prog/hourwick.ini" ||
    fail "the runs beside a $kind as $file were not saved"
  end_program
  case $kind in
    fifo) [ -p "$prog/$file" ] ;;
    loop) [ "$(readlink "$prog/$file")" = "other.$file" ] && [ "$(readlink "$prog/other.$file")" = "$file" ] ;;
  esac || fail "the $kind as $file was replaced: $(ls -l "$prog")"
done

# 5. Linked files stay links; their targets get the content.
prog=$E2E_TMP/linked
install_program "$binary" "$prog"
mkdir "$E2E_TMP/data"
printf '%s\r\n' "[Form1]" "ComboBoxTask_ItemIndex=0" "" "[Form1\\ComboBoxTask_Items]" "Count=1" "Item0=My work @ 100" "" >"$E2E_TMP/data/settings.ini"
ln -s ../data/settings.ini "$prog/hourwick.ini"
ln -s "$E2E_TMP/data/activity.log" "$prog/log.txt"
start_program "$prog"
start_run
sleep 1.2
stop_run
wait_for 5 test -s "$E2E_TMP/data/activity.log" || fail "the linked log's target got no line"
end_program
[ -L "$prog/hourwick.ini" ] && [ -L "$prog/log.txt" ] || fail "a linked file is no longer a link: $(ls -l "$prog")"
grep -q '^Item0=My work @ 101' "$E2E_TMP/data/settings.ini" || fail "the linked settings' target lacks the run"
[ "$(ls "$E2E_TMP/data")" = "$(printf 'activity.log\nsettings.ini')" ] || fail "files were left beside the targets: $(ls "$E2E_TMP/data")"
echo "faults test passed"
