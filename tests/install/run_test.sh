#!/usr/bin/env bash
# ./run's own steps: it sees a running copy of the program by the program's
# own single-instance lock (and refuses to install under it), and it moves
# the settings and log of a copy run from the build tree into the data folder
# only when that folder has none of its own.
source "$(dirname "$0")/checks.sh"
run=$1 program=$2
holders=()
trap 'kill "${holders[@]}" 2>/dev/null; rm -rf "$tmp"' EXIT

source "$run"
set +e # the script's own settings came with it
export HOME=$tmp/home
mkdir -p "$HOME"
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The program itself holds the lock, from a folder of its own (it keeps its
# files beside itself there) and on no display.
running_copy && fail "a copy was seen running before any started"
mkdir "$tmp/copy"
cp "$program" "$tmp/copy/"
QT_QPA_PLATFORM=offscreen "$tmp/copy/hourwick" >"$tmp/program.log" 2>&1 &
holders+=($!)
wait_until 10 running_copy || fail "the running program was not seen: $(cat "$tmp/program.log")"
(refuse_while_running) 2>"$tmp/refusal"
[ $? = 1 ] && grep -q 'quit it first' "$tmp/refusal" ||
  fail "./run did not refuse beside a running copy: $(cat "$tmp/refusal")"
kill "${holders[-1]}"
wait "${holders[-1]}"
running_copy && fail "a copy was seen running after it ended"
(refuse_while_running) 2>"$tmp/refusal" || fail "./run refused with no copy running: $(cat "$tmp/refusal")"

# Without a runtime folder the lock is in a private folder of the home.
unset XDG_RUNTIME_DIR
lock_folder=$HOME/.Hourwick_Semaphore-$(id -u)
mkdir -m 700 "$lock_folder"
(exec 9>"$lock_folder/Hourwick_Semaphore.lock" && flock 9 && exec sleep 60) >/dev/null 2>&1 &
holders+=($!)
wait_until 5 running_copy || fail "a lock held in $lock_folder was not seen"

# Moving the old files: the names in the build tree's folder and in the data
# folder before ("-" for no data folder), the names in each after, and what
# ./run says.
listing() { # folder -> its names, sorted, or "-" when it is not there
  if [ -d "$1" ]; then (cd "$1" && ls | LC_ALL=C sort | xargs); else echo -; fi
}
sorted() { tr ' ' '\n' <<<"$1" | LC_ALL=C sort | xargs; }
ini=hourwick.ini log=log.txt record=hourwick.run
cases=(
  "$ini $log $record|-||$ini $log $record|moved"
  "$ini|||$ini|moved"
  "$log|||$log|moved"
  "$ini $log|$log|$ini $log|$log|kept"
  "$ini|$record|$ini|$record|kept"
  "$record||$record|||"
  "|-||-|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r old_before data_before old_after data_after said <<<"$case"
  old=$tmp/case/build/app data=$tmp/case/share/hourwick
  rm -rf "$tmp/case" && mkdir -p "$old" "$tmp/case/share"
  for file in $old_before; do echo "old $file" >"$old/$file"; done
  if [ "$data_before" != - ]; then
    mkdir -m 750 "$data"
    for file in $data_before; do echo "own $file" >"$data/$file"; done
  fi
  output=$(move_old_files "$old" "$data")
  [ "$(listing "$old")" = "$(sorted "$old_after")" ] || fail "'$case': the build tree holds '$(listing "$old")'"
  [ "$(listing "$data")" = "$(sorted "$data_after")" ] || fail "'$case': the data folder holds '$(listing "$data")'"
  for file in ${data_after#-}; do
    if [[ " $data_before " == *" $file "* ]]; then want="own $file"; else want="old $file"; fi
    grep -qx "$want" "$data/$file" || fail "'$case': $file in the data folder is not the $want"
  done
  case $said in
    moved) [[ $output == Moved*"to $data"* ]] || fail "'$case': the move was told as '$output'" ;;
    kept) [[ $output == *"$old"*"keeps its own in $data"* ]] || fail "'$case': the old files were told as '$output'" ;;
    "") [ -z "$output" ] || fail "'$case': said '$output' with nothing to move" ;;
  esac
  if [ "$data_before" = - ] && [ "$data_after" != - ]; then
    [ "$(stat -c %a "$data")" = 700 ] || fail "'$case': the data folder was made with mode $(stat -c %a "$data")"
  fi
done

finish run
