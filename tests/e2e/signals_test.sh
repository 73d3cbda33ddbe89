#!/usr/bin/env bash
# Ending the program with SIGTERM, SIGINT or SIGHUP saves like the close box:
# the first start, ended at once, leaves the design defaults, and exits 0.
# A run that is on when a signal ends the program is kept as Stop keeps it:
# in the total and in the log. The close box, which the user chose, keeps it
# in neither. A failure on the way out goes to the standard error, and no box
# holds the end up.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop
expected=$E2E_TMP/expected.ini
printf '%s\r\n' "[Form1]" "FormVersion=0" "ShowCmd=1" "CheckBInactive_Checked=FALSE" \
  "CheckBoxTictac_Checked=TRUE" "ComboBoxTask_ItemIndex=0" "CheckBNotification_Checked=FALSE" \
  "SpinEditInactive_Value=00000000000000F00540" "SpinEditNotification_Value=00000000000000B40640" \
  "LangEn_Checked=TRUE" "LangRu_Checked=FALSE" "LangUk_Checked=FALSE" "" \
  "[Form1\\ComboBoxTask_Items]" "Count=1" "Item0=My work" "" >"$expected"

start_in() { # dir: starts the program installed there; its pid in $pid
  "$1/hourwick" >>"$1.log" 2>&1 &
  pid=$!
  wait_for 10 main_window || fail "the main window did not appear"
}
start_run() { click_at "$(main_window)" 55 111; }
stop_run() { click_at "$(main_window)" 166 111; }
stored_total() { tr -d '\r' <"$1" | sed -n 's/^Item0=My work @ \([0-9]*\)$/\1/p'; }
logged_run() { tr -d '\r' <"$1" | awk 'substr($0, 45) == "My work" { split(substr($0, 23, 8), t, ":"); print t[1] * 3600 + t[2] * 60 + t[3] }'; }
end_by() { # how pid
  case $1 in
    close)
      # The window manager's close shortcut, to the window once it has the focus.
      local try window
      for try in $(seq 10); do
        window=$(main_window)
        [ -n "$window" ] || break
        xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null || true
        wait_for 2 process_gone "$2" && break
      done
      ;;
    *) kill -"$1" "$2" ;;
  esac
  wait_for 10 process_gone "$2" || fail "$1 did not end the program"
  status=0
  wait "$2" || status=$?
  [ "$status" -eq 0 ] || fail "exit code $status after $1"
}

for signal in TERM INT HUP; do
  prog=$E2E_TMP/prog-$signal
  install_program "$binary" "$prog"
  start_in "$prog"
  end_by "$signal" "$pid"
  cmp -s "$prog/hourwick.ini" "$expected" || fail "hourwick.ini after SIG$signal differs"
done
echo "signals while stopped passed"

for signal in TERM HUP INT; do
  prog=$E2E_TMP/run-$signal
  install_program "$binary" "$prog"
  start_in "$prog"
  start_run
  sleep 2.3
  end_by "$signal" "$pid"
  total=$(stored_total "$prog/hourwick.ini")
  [ -n "$total" ] && [ "$total" -ge 2 ] && [ "$total" -le 3 ] ||
    fail "SIG$signal during a run: the total is '$total': $(cat "$prog/hourwick.ini")"
  [ "$(logged_run "$prog/log.txt")" = "$total" ] || fail "SIG$signal during a run: the run is not logged as $total"
done

# The close box is the window manager's: a window manager joins the desktop.
openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
E2E_PIDS+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for 10 wm_ready || fail "no window manager"
prog=$E2E_TMP/run-close
install_program "$binary" "$prog"
start_in "$prog"
start_run
sleep 1.3
end_by close "$pid"
cmp -s "$prog/hourwick.ini" "$expected" || fail "the close box during a run changed the totals: $(cat "$prog/hourwick.ini")"
[ ! -e "$prog/log.txt" ] || fail "the close box during a run logged it"

prog=$E2E_TMP/run-failing
install_program "$binary" "$prog"
mkdir "$prog/log.txt"
start_in "$prog"
start_run
sleep 1.3
end_by TERM "$pid"
grep -qF "\"$prog/log.txt\"" "$prog.log" ||
  fail "the failed log line was not written to the standard error: $(cat "$prog.log")"
[ -n "$(stored_total "$prog/hourwick.ini")" ] || fail "the run was not saved when its log line failed"

# A box already on screen (the failed log line of a Stop) does not hold up
# the end either.
start_in "$prog"
start_run
sleep 1.3
stop_run
boxes() { [ "$(xdotool search --onlyvisible --name "^${MAIN_TITLE}\$" 2>/dev/null | wc -l)" -ge 2 ]; }
wait_for 10 boxes || fail "the failed log line showed no box"
end_by TERM "$pid"
echo "signals during a run passed"
