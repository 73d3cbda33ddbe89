# The Windows program under Wine on a private desktop, for one end-to-end
# test. Source it after setting nothing; the test's environment gives
# WINEPREFIX (the prefix the tests share, made by windows.prefix) and
# PROGRAM_FOLDER, the unpacked ZIP. start_wine_desktop takes the desktop's
# parts (see ../e2e/desktop.sh); copy_program gives the test a copy of the
# folder of its own, under a name with blanks and Cyrillic letters.

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/desktop.sh"

[ -d "${PROGRAM_FOLDER:-}" ] || fail "no unpacked program folder (PROGRAM_FOLDER)"

start_wine_desktop() {
  start_desktop "$@"
  # Wine's processes keep the display they started on: those of an earlier
  # test would draw on a display that is gone, and ours must not outlive this one.
  wineserver -k 2>/dev/null || true
  wineserver -w
  trap 'wineserver -k 2>/dev/null; stop_desktop' EXIT
}

# Where the installer puts the program and its Start menu entries, and where
# the installed program keeps the user's files.
INSTALLED="$WINEPREFIX/drive_c/Program Files/Hourwick"
START_MENU="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Hourwick"
USER_FILES="$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Roaming/Hourwick"
# Takes away what an earlier test's installation left in the shared prefix.
forget_installation() {
  rm -rf "$INSTALLED" "$START_MENU" "$USER_FILES"
  wine reg delete 'HKLM\Software\Hourwick' /f >/dev/null 2>&1 || true
  wine reg delete 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hourwick' /f >/dev/null 2>&1 || true
}

# The program's folder, copied (hard links: the program writes its files anew).
copy_program() { # -> sets PROG
  PROG="$E2E_TMP/Мої програми/Hourwick копія"
  mkdir -p "$(dirname "$PROG")"
  cp -al "$PROGRAM_FOLDER" "$PROG"
}

# Starts the program of the copy and waits for its window; PROGRAM is its pid.
start_program() {
  wine "$PROG/hourwick.exe" >>"$E2E_TMP/program.log" 2>&1 &
  PROGRAM=$!
  E2E_PIDS+=($PROGRAM)
  wait_for 60 main_window || fail "the main window did not appear"
  # The icon comes a moment after the window; without a tray host, Wine shows
  # a tray window of its own for it, which takes the focus: the window gets it
  # back before the test types.
  wait_for 10 shell_window || fail "the program's icon did not appear"
  xdotool windowactivate --sync "$(main_window)" 2>/dev/null || true
}

# A window of the shell's: the icon docked in a tray host, or Wine's own tray.
shell_window() { [ -n "$(xdotool search --onlyvisible --class explorer.exe 2>/dev/null)" ]; }

# Ends the program as its close box does (the window manager's Alt+F4 asks
# the window to close) and waits until it is gone.
end_program() {
  xdotool windowactivate --sync "$(main_window)" key alt+F4
  wait_for 20 process_gone "$PROGRAM" || fail "the program did not end when its window closed"
}

# The display band's colour, at a point away from its text.
display_colour() {
  local x y
  read -r x y _ _ < <(window_geometry "$(main_window)")
  pixel $((x + 320)) $((y + 78))
}
running() { [ "$(display_colour)" = 017e26 ]; }
stopped() { [ "$(display_colour)" = 758a7c ]; }
start_run() { click_at "$(main_window)" 55 111; wait_for 5 running || fail "Start did not start a run"; }
stop_run() { click_at "$(main_window)" 166 111; wait_for 5 stopped || fail "Stop did not stop the run"; }

# The lines of a file without their carriage returns.
lines_of() { tr -d '\r' <"$1"; }

# The notification-area icon: the shell's small window docked in the tray host.
tray_icon() {
  local id w h
  for id in $(xdotool search --onlyvisible --class explorer.exe 2>/dev/null); do
    read -r _ _ w h < <(window_geometry "$id")
    if [ "$w" -le 32 ] && [ "$h" -le 32 ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# The icon once the tray host has taken it in: the shell's window shows, is
# hidden for a moment as the host docks it, and shows again. Sets ICON.
wait_for_tray_icon() { # seconds
  wait_for "$1" tray_icon || return 1
  sleep 0.3
  wait_for 5 tray_icon || return 1
  ICON=$(tray_icon)
}

# The tooltips of the shell: "tip: " and the text of the icon's tip, "shown: "
# and the text of a tip or balloon on screen (SHOWN_TIPS is the helper).
shown_tips() { wine "$SHOWN_TIPS" 2>/dev/null | tr -d '\r'; }
