#!/usr/bin/env bash
# The Debian package: its files are the ones expected, its dependencies were
# computed, and its program runs from a copy unpacked into a private root
# (never the machine's own /usr), an installed copy there too: it finds its
# sound and idle modules and keeps its files in the user's data folder.
source "$(dirname "$0")/../e2e/desktop.sh"
deb=$1 expected=$2

[ -f "$deb" ] || fail "no package $deb"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
diff <(sort "$expected") <(echo "$files") >"$E2E_TMP/contents.diff" ||
  fail "the package's files differ from the list: $(cat "$E2E_TMP/contents.diff")"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libpulse0 libxss1 libwayland-client0 libc6 qt6-translations-l10n; do
  [[ $depends == *"$library "* || $depends == *"$library,"* || $depends == *"$library" ]] ||
    fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] ||
  fail "the package recommends '$(dpkg-deb -f "$deb" Recommends)'"

root=$E2E_TMP/root
dpkg -x "$deb" "$root"
export HOME=$E2E_TMP/home
unset XDG_DATA_HOME
data=$HOME/.local/share/hourwick
bin=$root/usr/bin
[ "$("$bin/hourwick" --version)" = "Hourwick $(dpkg-deb -f "$deb" Version)" ] ||
  fail "--version of the packaged program says $("$bin/hourwick" --version)"

start_desktop bus wm audio
# The pointer away from the window, whose links light up under it.
xdotool mousemove 0 0
# The window as it looks once painted and in its place: the same twice running.
settled_look() { # window
  local x y w h now last=
  for _ in $(seq 50); do
    read -r x y w h < <(window_geometry "$1")
    now=$(area_hash "$x" "$y" "$w" "$h")
    [ "$now" = "$last" ] && { echo "$now"; return 0; }
    last=$now
    sleep 0.1
  done
  return 1
}
run_program "$bin"
id=$(main_window)
plain=$(settled_look "$id") || fail "the window never settled"
kill "${E2E_PIDS[-1]}"
wait_for 5 main_window_gone || fail "the program did not end on SIGTERM"
# The toolkit's own options are not ours: the window looks the same with them.
"$bin/hourwick" -reverse -style fusion >>"$E2E_TMP/program.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 10 main_window || fail "the main window did not appear with toolkit options"
id=$(main_window)
[ "$(settled_look "$id")" = "$plain" ] || {
  import -window root "$ARTIFACTS/package-toolkit-options.png"
  fail "toolkit options changed the window"
}
click_at "$id" 55 111 # Start, with the tic-tac ticked
sleep 1.5
click_at "$id" 166 111 # Stop
wait_for 5 test -f "$data/log.txt" || fail "no log in $data"
grep -q '^Item0=My work @ [0-9]' "$data/hourwick.ini" || fail "the run was not saved in $data"
[ ! -e "$bin/hourwick.ini" ] && [ ! -e "$bin/log.txt" ] || fail "the unpacked program wrote beside itself"
! grep -q 'sound module is missing' "$E2E_TMP/program.log" ||
  fail "the unpacked program did not find its sound module"
grep -qxF "hourwick: idle time from the X server's XScreenSaver extension" "$E2E_TMP/program.log" ||
  fail "the unpacked program did not find its idle module"
echo "package test passed"
