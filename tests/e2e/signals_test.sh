#!/usr/bin/env bash
# Ending the program with SIGTERM, SIGINT or SIGHUP saves like the close box:
# the first start, ended at once, leaves the design defaults, and exits 0.
source "$(dirname "$0")/desktop.sh"
binary=$1

start_desktop
expected=$E2E_TMP/expected.ini
printf '%s\r\n' "[Form1]" "FormVersion=0" "ShowCmd=1" "CheckBInactive_Checked=FALSE" \
  "CheckBoxTictac_Checked=TRUE" "ComboBoxTask_ItemIndex=0" "CheckBNotification_Checked=FALSE" \
  "SpinEditInactive_Value=00000000000000F00540" "SpinEditNotification_Value=00000000000000B40640" \
  "LangEn_Checked=TRUE" "LangRu_Checked=FALSE" "LangUk_Checked=FALSE" "" \
  "[Form1\\ComboBoxTask_Items]" "Count=1" "Item0=My work" "" >"$expected"

for signal in TERM INT HUP; do
  prog=$E2E_TMP/prog-$signal
  install_program "$binary" "$prog"
  "$prog/hourwick" >"$E2E_TMP/program-$signal.log" 2>&1 &
  pid=$!
  wait_for 10 main_window || fail "the main window did not appear"
  kill -"$signal" "$pid"
  wait_for 10 process_gone "$pid" || fail "SIG$signal did not end the program"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "exit code $status after SIG$signal"
  cmp -s "$prog/hourwick.ini" "$expected" || fail "hourwick.ini after SIG$signal differs"
done
echo "signals test passed"
