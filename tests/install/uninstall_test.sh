#!/usr/bin/env bash
# hourwick-uninstall, run from the installed tree alone: it removes every file
# the installs into that prefix wrote and the folders they made, and leaves
# the user's data, other programs' files and folders that were there before;
# it removes the user's autostart entry that starts the program it removes,
# and warns when a copy runs.
source "$(dirname "$0")/checks.sh"
build=$1 source=$2
install_into() {
  cmake --install "$build" --prefix "$1" >"$tmp/install.log" 2>&1 ||
    fail "installing into $1 failed: $(tail -n 5 "$tmp/install.log")"
}
uninstall() { # prefix
  (cd / && env -i HOME="$tmp/home" PATH=/usr/bin:/bin "$1/bin/hourwick-uninstall") >"$tmp/uninstall.log" 2>&1 ||
    fail "hourwick-uninstall in $1 failed: $(cat "$tmp/uninstall.log")"
}
tree() { (cd "$1" && find . -mindepth 1 | LC_ALL=C sort); }
flock_held() { ! flock --nonblock "$1" true; }

# A user's ~/.local, as ./run installs into it: the data folder with the
# hours, another program's menu entry, and an empty bin/ of the user's.
home=$tmp/home
prefix=$home/.local
mkdir -p "$prefix/share/hourwick" "$prefix/share/applications" "$prefix/bin"
echo "[Form1]" >"$prefix/share/hourwick/hourwick.ini"
echo "the log" >"$prefix/share/hourwick/log.txt"
echo "[Desktop Entry]" >"$prefix/share/applications/other.desktop"
before=$(tree "$prefix")

install_into "$prefix"
record=$(compgen -G "$prefix/lib*/hourwick/installed-files")
[ -n "$record" ] || fail "no record of the installation in $prefix"
! grep -rqF -e "$build" -e "$source" "$prefix/bin/hourwick-uninstall" "$(dirname "$record")"/installed-* ||
  fail "the uninstaller or its record names the build or the sources"
# An earlier install left a file this one does not install; reinstalling
# keeps it in the record.
earlier=$(dirname "$record")/earlier-module.so
touch "$earlier"
echo "${earlier#"$prefix/"}" >>"$record"
install_into "$prefix"
grep -qx "${earlier#"$prefix/"}" "$record" || fail "a reinstall lost the earlier install's files"

# Another program's icon, put into a folder the install made.
icons=$prefix/share/icons/hicolor/48x48/apps
echo png >"$icons/other.png"

uninstall "$prefix"
expected=$(printf '%s\n' "$before" ./share/icons ./share/icons/hicolor ./share/icons/hicolor/48x48 \
  ./share/icons/hicolor/48x48/apps ./share/icons/hicolor/48x48/apps/other.png | LC_ALL=C sort)
after=$(tree "$prefix")
[ "$after" = "$expected" ] ||
  fail "the prefix is not as before the install: $(diff <(echo "$expected") <(echo "$after"))"
grep -q "Your settings and log stay in $prefix/share/hourwick" "$tmp/uninstall.log" ||
  fail "the uninstaller did not say where the user's files stay: $(cat "$tmp/uninstall.log")"

# A prefix of its own, made by the install, goes altogether.
mkdir "$tmp/opt"
install_into "$tmp/opt/Облік часу"
uninstall "$tmp/opt/Облік часу"
[ -z "$(ls -A "$tmp/opt")" ] || fail "the prefix the install made is left: $(tree "$tmp/opt")"

# The user's autostart entry goes with the program it starts; one that starts
# another copy, or hides a system folder's entry, stays, and a running copy
# is warned of. Each case: the program the entry starts (the one installed,
# one elsewhere, the installed one hidden), whether a copy runs, and what
# the uninstaller says.
autostart=$home/.config/autostart/org.example.hourwick.desktop
other="$tmp/elsewhere/my \\ copy/hourwick"
mkdir -p "$(dirname "$other")"
cp "$build/app/hourwick" "$other"
cases=(
  "installed|no|Removed the autostart entry $autostart, which started it at login."
  "elsewhere|no|The autostart entry $autostart stays: it starts $other."
  "hidden|no|"
  "installed|yes|Hourwick is running: it goes on until you quit it*"
)
for case in "${cases[@]}"; do
  IFS='|' read -r starts running said <<<"$case"
  place="$tmp/opt/Облік часу"
  install_into "$place"
  rm -rf "$home/.config"
  case $starts in
    installed | hidden) program=$place/bin/hourwick ;;
    elsewhere) program=$other ;;
  esac
  (cd / && env -i HOME="$home" PATH=/usr/bin:/bin "$program" --autostart on) ||
    fail "'$case': $program could not turn autostart on"
  [ "$starts" = hidden ] && echo "Hidden=true" >>"$autostart"
  cp "$autostart" "$tmp/entry-before"
  holder=
  if [ "$running" = yes ]; then
    lock_folder=$home/.Hourwick_Semaphore-$(id -u)
    mkdir -m 700 "$lock_folder"
    (exec 9>"$lock_folder/Hourwick_Semaphore.lock" && flock 9 && exec sleep 60) >/dev/null 2>&1 &
    holder=$!
    wait_until 5 flock_held "$lock_folder/Hourwick_Semaphore.lock" || fail "'$case': the lock was not taken"
  fi
  uninstall "$place"
  [ -z "$holder" ] || kill "$holder"
  if [ -z "$said" ]; then
    ! grep -q autostart "$tmp/uninstall.log" || fail "'$case': the uninstaller said $(cat "$tmp/uninstall.log")"
  else
    grep -qF -- "${said%\*}" "$tmp/uninstall.log" ||
      fail "'$case': the uninstaller said $(cat "$tmp/uninstall.log"), not $said"
  fi
  if [ "$starts" = installed ]; then
    [ ! -e "$autostart" ] || fail "'$case': the entry that started the removed program stayed"
  else
    cmp -s "$autostart" "$tmp/entry-before" || fail "'$case': the entry that stays was changed or removed"
  fi
  [ -z "$(ls -A "$tmp/opt")" ] || fail "'$case': the prefix is left: $(tree "$tmp/opt")"
done

finish uninstall
