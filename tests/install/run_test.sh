#!/usr/bin/env bash
# ./run's own steps: it sees a running copy of the program by the program's
# own single-instance lock (and refuses to install under it), and it moves
# the settings, log and crash record of a copy run from the build tree into
# the data folder, keeping the hours of both where that folder has its own.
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
running_copy "$program" && fail "a copy was seen running before any started"
mkdir "$tmp/copy"
cp "$program" "$tmp/copy/"
QT_QPA_PLATFORM=offscreen "$tmp/copy/hourwick" >"$tmp/program.log" 2>&1 &
holders+=($!)
wait_until 10 running_copy "$program" || fail "the running program was not seen: $(cat "$tmp/program.log")"
(refuse_while_running "$program") 2>"$tmp/refusal"
[ $? = 1 ] && grep -q 'quit it first' "$tmp/refusal" ||
  fail "./run did not refuse beside a running copy: $(cat "$tmp/refusal")"
kill "${holders[-1]}"
wait "${holders[-1]}"
running_copy "$program" && fail "a copy was seen running after it ended"
(refuse_while_running "$program") 2>"$tmp/refusal" || fail "./run refused with no copy running: $(cat "$tmp/refusal")"

# Without a runtime folder the lock is in a private folder of the home.
unset XDG_RUNTIME_DIR
lock_folder=$HOME/.Hourwick_Semaphore-$(id -u)
mkdir -m 700 "$lock_folder"
(exec 9>"$lock_folder/Hourwick_Semaphore.lock" && flock 9 && exec sleep 60) >/dev/null 2>&1 &
holders+=($!)
wait_until 5 running_copy "$program" || fail "a lock held in $lock_folder was not seen"

# A program older than the question would start at it: it is not asked.
cat >"$tmp/older" <<'OLDER'
#!/bin/sh
[ "$1" = --help ] && { echo "Usage: hourwick"; exit 0; }
touch "${0%/*}/older-started"
OLDER
chmod +x "$tmp/older"
running_copy "$tmp/older" && fail "an older program was taken for a running copy"
[ ! -e "$tmp/older-started" ] || fail "an older program was started by the question"
running_copy "" && fail "a copy was seen running with no program to ask"

# Before the build, the build tree's program answers, or else the installed one.
checkout=$tmp/checkout installed=$tmp/prefix/bin/hourwick
mkdir -p "$checkout/build/app" "$(dirname "$installed")"
(cd "$checkout" && answering_program "$tmp/prefix") && fail "a program answered before either existed"
cp "$program" "$installed"
[ "$(cd "$checkout" && answering_program "$tmp/prefix")" = "$installed" ] ||
  fail "the installed program did not answer without a build"
cp "$program" "$checkout/build/app/hourwick"
[ "$(cd "$checkout" && answering_program "$tmp/prefix")" = "$checkout/build/app/hourwick" ] ||
  fail "the build tree's program did not answer first"

# Moving the old files. Each case: the names in the build tree's folder and
# in the data folder before ("-" for no data folder), which settings file is
# the newer, each file of the data folder after with what it holds, and what
# ./run says (a pattern; DATA stands for the data folder). Every file starts
# as "old NAME" in the build tree and "own NAME" in the data folder; a file
# after holds "SIDE:NAME" of the file it came from, or "+"-joined lines of
# several as a joined log.
listing() { # folder -> its names, sorted, or "-" when it is not there
  if [ -d "$1" ]; then (cd "$1" && ls | LC_ALL=C sort | xargs); else echo -; fi
}
ini=hourwick.ini log=log.txt record=hourwick.run
moved="Moved*to DATA, where the installed program keeps them."
joined="*DATA, keeping the hours of both copies: log.txt holds both logs' lines."
cases=(
  "$ini $log $record|-||$ini=old:$ini $log=old:$log $record=old:$record|$moved"
  "$ini|||$ini=old:$ini|$moved"
  "$log|||$log=old:$log|$moved"
  "$record|||$record=old:$record|$moved"
  "|-||-|"
  "$ini $log|$log||$ini=old:$ini $log=own:$log+old:$log|$joined"
  "$ini $log $record|$ini $log $record|old|$ini=old:$ini $ini.bak=own:$ini $log=own:$log+old:$log $record=old:$record $record.bak=own:$record|$joined
The settings in use are the newer ones, the build tree's; the other copy's are kept as $ini.bak, its crash record as $record.bak."
  "$ini $record|$ini $record|own|$ini=own:$ini $ini.bak=old:$ini $record=own:$record $record.bak=old:$record|*
The settings in use are the newer ones, the installed program's; the other copy's are kept as $ini.bak, its crash record as $record.bak."
  "$ini|$ini $ini.bak $ini.1.bak|own|$ini=own:$ini $ini.bak=own:$ini.bak $ini.1.bak=own:$ini.1.bak $ini.2.bak=old:$ini|*
*kept as $ini.2.bak."
  "$ini|$record||$ini=old:$ini $record.bak=own:$record|*
The crash record of the copy whose settings are not in use is kept as $record.bak."
  "$record|$ini||$ini=own:$ini $record.bak=old:$record|*kept as $record.bak."
  "$record|$record||$record=own:$record $record.bak=old:$record|*kept as $record.bak."
)
for case in "${cases[@]}"; do
  IFS='|' read -r -d '' old_before data_before newer data_after said <<<"$case"
  said=${said%$'\n'}
  old=$tmp/case/build/app data=$tmp/case/share/hourwick
  rm -rf "$tmp/case" && mkdir -p "$old" "$tmp/case/share"
  for file in $old_before; do echo "old $file" >"$old/$file"; done
  if [ "$data_before" != - ]; then
    mkdir -m 750 "$data"
    for file in $data_before; do echo "own $file" >"$data/$file"; done
  fi
  case $newer in
    old) touch -d '-1 hour' "$data/$ini" ;;
    own) touch -d '-1 hour' "$old/$ini" ;;
  esac
  output=$(move_old_files "$old" "$data")
  [ -z "$(listing "$old")" ] ||
    fail "'$case': the build tree still holds '$(listing "$old")'"
  names=
  for entry in ${data_after#-}; do
    file=${entry%%=*} want=
    IFS=+ read -ra parts <<<"${entry#*=}"
    for part in "${parts[@]}"; do want+="${part%%:*} ${part#*:}"$'\n'; done
    names+=" $file"
    [ "$(tr -d '\r' <"$data/$file")"$'\n' = "$want" ] ||
      fail "'$case': $file in the data folder holds '$(cat "$data/$file")', not '$want'"
  done
  want_names=$(tr ' ' '\n' <<<"${names:--}" | sed '/^$/d' | LC_ALL=C sort | xargs)
  [ "$(listing "$data")" = "$want_names" ] || fail "'$case': the data folder holds '$(listing "$data")'"
  # shellcheck disable=SC2053 # the expected output is a pattern
  [[ $output == ${said//DATA/"$data"} ]] || fail "'$case': ./run said '$output'"
  if [ "$data_before" = - ] && [ "$data_after" != - ]; then
    [ "$(stat -c %a "$data")" = 700 ] || fail "'$case': the data folder was made with mode $(stat -c %a "$data")"
  fi
done

# Joining two logs: each case is the data folder's log, the build tree's
# and the log after, lines apart by "|" (read with their line ends as
# given); what the join writes ends every line with CR LF.
header='Stop                  Time       All        Task'
a1='2024-05-01 09:00:00   01:00:00   01:00:00   Fix'
a2='2024-05-01 11:00:00   00:30:00   01:30:00   Fix'
b1='2024-05-01 10:00:00   00:20:00   00:20:00   Оля'
b2='2024-05-01 12:00:00   00:20:00   00:40:00   Оля'
zero='2024-05-01 12:00:00   00:00:00   00:40:00   Оля'
dots='2024-05-01 10.30.00   00:05:00   00:05:00   Dots'
join_cases=(
  "$header|$a1|$a2#$header|$b1|$b2#$header|$a1|$b1|$a2|$b2"
  # A log copied from the other one and gone on from there.
  "$header|$a1#$header|$a1|$b1|$a2#$header|$a1|$b1|$a2"
  # A line twice in one log stays twice; once more in the other adds none.
  "$header|$zero|$zero#$header|$zero|$b2#$header|$zero|$zero|$b2"
  # The first log's lines go first at the same second.
  "$header|$b2#$header|$zero#$header|$b2|$zero"
  # Empty lines and lines without a date stay after the line before them;
  # a time written with another separator sorts by its digits.
  "$header|$a1||note|$a2#$header|$dots|$b2#$header|$a1||note|$dots|$a2|$b2"
  # Lines before a log's first date go first, whatever the other log ends with.
  "$header|$a2#$header|note|$b1#$header|note|$b1|$a2"
  # A log begun in a file that was empty has no header; one header is enough.
  "$a1#$header|$b1#$header|$a1|$b1"
  "#$b1#$b1"
  "$header|$a1#$header|$a1#$header|$a1"
)
lines() { [ -z "$2" ] || printf "%s$1" "${2//|/$1}"; } # line-end lines
endings=($'\r\n' $'\n' $'\r')
for n in "${!join_cases[@]}"; do
  IFS='#' read -r first second want <<<"${join_cases[$n]}"
  # The installed program's log is in the program's own form; the other in each form in turn.
  ending=${endings[$((n % 3))]}
  lines $'\r\n' "$first" >"$tmp/first"
  lines "$ending" "$second" >"$tmp/second"
  [ "$(joined_logs "$tmp/first" "$tmp/second" | od -An -c)" = "$(lines $'\r\n' "$want" | od -An -c)" ] ||
    fail "joining '$first' and '$second' gave: $(joined_logs "$tmp/first" "$tmp/second" | tr '\r' '~')"
done

# The data folder's log through a link keeps the link and its permissions.
old=$tmp/link/build/app data=$tmp/link/share/hourwick
mkdir -p "$old" "$data" "$tmp/link/elsewhere"
printf '%s\r\n' "$header" "$a1" >"$tmp/link/elsewhere/log.txt"
chmod 640 "$tmp/link/elsewhere/log.txt"
ln -s ../../elsewhere/log.txt "$data/log.txt"
printf '%s\n' "$header" "$b1" >"$old/log.txt"
move_old_files "$old" "$data" >/dev/null
[ -L "$data/log.txt" ] || fail "the link to the data folder's log was replaced"
[ "$(tr -d '\r' <"$tmp/link/elsewhere/log.txt")" = "$(printf '%s\n' "$header" "$a1" "$b1")" ] ||
  fail "the log behind the link holds: $(cat "$tmp/link/elsewhere/log.txt")"
[ "$(stat -c %a "$tmp/link/elsewhere/log.txt")" = 640 ] || fail "the joined log lost its permissions"
[ -z "$(ls -A "$old")" ] && [ "$(ls -A "$tmp/link/elsewhere")" = log.txt ] ||
  fail "files are left: $(ls -A "$old" "$tmp/link/elsewhere")"

finish run
