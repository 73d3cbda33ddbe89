# A private headless Wayland desktop for one end-to-end test: a compositor
# (sway, mutter or kwin_wayland) with a session bus, an accessibility bus to
# press the program's buttons through (no input for the compositor), and a
# stand-in StatusNotifierWatcher.
# Everything started here is stopped on exit (desktop.sh's trap).
# Source it after desktop.sh, then call start_wayland with the compositor.

# sway refuses to run as root: as root, the session runs as a plain user of
# its own, created on first use, and the files it needs are handed to it.
WL_USER=hourwick-e2e
WL_AS=()

session_as_plain_user() {
  id -u "$WL_USER" >/dev/null 2>&1 ||
    useradd --system --no-create-home --shell /usr/sbin/nologin "$WL_USER" ||
    fail "cannot create the user $WL_USER"
  WL_AS=(setpriv --reuid="$WL_USER" --regid="$WL_USER" --init-groups)
  chmod 711 "$E2E_TMP"
}

# Runs a command as the session's user, in the session's environment.
in_session() {
  "${WL_AS[@]}" env HOME="$WL_HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" "$@"
}

# Starts a command in the background in the session, its output to a log;
# the process started is the command itself, so that stopping it stops it.
start_in_session() { # log command...
  local log=$1
  shift
  (exec "${WL_AS[@]}" env HOME="$WL_HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
    DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" "$@") >>"$log" 2>&1 &
  E2E_PIDS+=($!)
}

start_wayland() { # sway | mutter | kwin
  WL_COMPOSITOR=$1
  unset DISPLAY SESSION_MANAGER
  [ "$WL_COMPOSITOR" = sway ] && [ "$(id -u)" -eq 0 ] && session_as_plain_user
  WL_HOME=$E2E_TMP/session
  mkdir -m 700 "$WL_HOME"
  export XDG_RUNTIME_DIR=$WL_HOME/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export WAYLAND_DISPLAY=wayland-hourwick
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
  [ ${#WL_AS[@]} -gt 0 ] && chown -R "$WL_USER:" "$WL_HOME"

  DBUS_PID=$(in_session dbus-daemon --session --fork --address="$DBUS_SESSION_BUS_ADDRESS" --print-pid=1) ||
    fail "no session bus"
  E2E_PIDS+=("$DBUS_PID")
  case $WL_COMPOSITOR in
    sway)
      printf '%s\n' "output HEADLESS-1 resolution 1280x1024" "xwayland ${WL_XWAYLAND:-disable}" >"$WL_HOME/sway.conf"
      # sway names its socket itself: wayland-1 in a fresh runtime directory.
      export WAYLAND_DISPLAY=wayland-1
      start_in_session "$E2E_TMP/compositor.log" env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_RENDERER=pixman sway -c "$WL_HOME/sway.conf"
      ;;
    mutter)
      start_in_session "$E2E_TMP/compositor.log" mutter --headless --virtual-monitor 1280x1024 \
        --wayland --no-x11 --wayland-display "$WAYLAND_DISPLAY"
      ;;
    kwin)
      # KWin offers its fake input protocol only to programs whose desktop
      # entry asks for it, looked up in KDE's service cache.
      mkdir -p "$WL_HOME/.local/share/applications"
      printf '%s\n' "[Desktop Entry]" "Type=Application" "Name=Hourwick test keyboard" \
        "Exec=$KWIN_KEY" "NoDisplay=true" "X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input" \
        >"$WL_HOME/.local/share/applications/hourwick-kwin-key.desktop"
      in_session kbuildsycoca5 --noincremental >"$E2E_TMP/sycoca.log" 2>&1 || fail "no service cache"
      # The installed binary carries a file capability that exec refuses in a
      # container; a copy has none. KWin's platform plugin loads only in a
      # program of that name, so the copy keeps it.
      mkdir "$E2E_TMP/kwin"
      cp /usr/bin/kwin_wayland "$E2E_TMP/kwin/kwin_wayland"
      start_in_session "$E2E_TMP/compositor.log" "$E2E_TMP/kwin/kwin_wayland" --virtual --no-lockscreen \
        --no-global-shortcuts --socket "$WAYLAND_DISPLAY" --width 1280 --height 1024
      ;;
    *) fail "unknown compositor $WL_COMPOSITOR" ;;
  esac
  compositor_up() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; }
  wait_for 20 compositor_up || fail "$WL_COMPOSITOR did not start"
  if [ "$WL_COMPOSITOR" = sway ]; then
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
    export SWAYSOCK
  fi

  start_in_session "$E2E_TMP/a11y.log" /usr/libexec/at-spi-bus-launcher --launch-immediately
  a11y_up() { in_session dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress; }
  wait_for 10 a11y_up || fail "no accessibility bus"

  [ -n "${WL_NO_WATCHER:-}" ] || start_watcher

  start_in_session "$E2E_TMP/bus.log" dbus-monitor --session "interface='org.freedesktop.Notifications'"
}

# The stand-in StatusNotifierWatcher; the items that register with it are
# written to $E2E_TMP/items, afresh for each watcher.
start_watcher() { # -> sets WL_WATCHER_PID
  (exec "${WL_AS[@]}" env DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" "$SNI_WATCHER") \
    >"$E2E_TMP/items" 2>>"$E2E_TMP/watcher.log" &
  WL_WATCHER_PID=$!
  E2E_PIDS+=("$WL_WATCHER_PID")
  watcher_up() {
    in_session dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
      org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher string:IsStatusNotifierHostRegistered
  }
  wait_for 10 watcher_up || fail "the watcher did not come up"
}

# Stops the watcher, as a tray host that ends takes its watcher with it.
stop_watcher() {
  kill "$WL_WATCHER_PID"
  watcher_gone() { ! kill -0 "$WL_WATCHER_PID" 2>/dev/null; }
  wait_for 5 watcher_gone || fail "the watcher did not stop"
}

# Installs the program into a folder the session's user may write.
install_wayland_program() { # binary -> sets WL_PROG
  WL_PROG=$WL_HOME/prog
  install_program "$1" "$WL_PROG"
  [ ${#WL_AS[@]} -gt 0 ] && chown -R "$WL_USER:" "$WL_PROG"
  return 0
}

# Starts the program on the toolkit's Wayland platform, with every protocol
# message it exchanges written to its log, so the test sees what the
# compositor was asked and told.
run_wayland_program() {
  start_in_session "$E2E_TMP/program.log" env QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    WAYLAND_DEBUG=client "$WL_PROG/hourwick"
  wait_for 10 window_mapped || fail "the main window was not mapped"
}

# The program's toplevels: made, and taken away again (hidden).
toplevels_made() { grep -c -- '-> xdg_surface@[0-9]*\.get_toplevel(' "$E2E_TMP/program.log" || true; }
toplevels_gone() { grep -c -- '-> xdg_toplevel@[0-9]*\.destroy()' "$E2E_TMP/program.log" || true; }
# Mapped: a toplevel is there, the compositor configured it and the program
# answered with a picture.
window_mapped() {
  [ "$(toplevels_made)" -gt "$(toplevels_gone)" ] &&
    grep -A 1000000 -- '-> xdg_surface@[0-9]*\.ack_configure(' "$E2E_TMP/program.log" |
    grep -q -- '-> wl_surface@[0-9]*\.attach(wl_buffer@'
}
window_unmapped() { [ "$(toplevels_made)" -eq "$(toplevels_gone)" ]; }

press() { in_session "$A11Y_PRESS" Hourwick "$1" >/dev/null 2>>"$E2E_TMP/press.log"; }

# The line the program writes at start naming its idle source.
idle_source_line() { grep '^hourwick: idle time from' "$E2E_TMP/program.log"; }

idle_events() { grep -cE -- '(ext_idle_notification_v1|org_kde_kwin_idle_timeout)@[0-9]+\.(idled|idle)\(\)' "$E2E_TMP/program.log" || true; }

# Writes a settings file: one task, "Inactive" ticked with a 10 s timeout.
write_idle_settings() { # task
  printf '%s\r\n' "[Form1]" "CheckBInactive_Checked=TRUE" "ComboBoxTask_ItemIndex=0" \
    "SpinEditInactive_Value=00000000000000A00240" "" \
    "[Form1\\ComboBoxTask_Items]" "Count=1" "Item0=$1" "" >"$WL_PROG/hourwick.ini"
  [ ${#WL_AS[@]} -gt 0 ] && chown "$WL_USER:" "$WL_PROG/hourwick.ini"
  return 0
}

# The log line of the latest stop: its run matches the pattern, it names the
# task, and its total is the task's total in the settings file.
check_logged_run() { # task run-pattern
  local logged run total seconds
  logged=$(tail -n 1 "$WL_PROG/log.txt" | tr -d '\r')
  run=$(cut -c23-30 <<<"$logged")
  total=$(cut -c34-41 <<<"$logged")
  [[ "$run" =~ ^$2$ ]] || fail "the log line does not hold the whole run: $logged"
  [[ "$logged" == *"   $1" ]] || fail "the log line names another task: $logged"
  seconds=$((10#${total:0:2} * 3600 + 10#${total:3:2} * 60 + 10#${total:6:2}))
  grep -q "^Item0=$1 @ $seconds"$'\r'"$" "$WL_PROG/hourwick.ini" ||
    fail "the total in hourwick.ini is not the logged one: $(grep Item0 "$WL_PROG/hourwick.ini")"
  echo "logged: $logged"
}

# Starts the compositor and the program on it, with one task and "Inactive"
# ticked at a 10 s timeout; the program's line naming its idle source must
# match the pattern (an extended regular expression).
start_program_on() { # compositor binary task source-pattern
  start_wayland "$1"
  install_wayland_program "$2"
  write_idle_settings "$3"
  run_wayland_program
  local line
  line=$(idle_source_line) || fail "no line names the idle source"
  echo "$line"
  [[ "$line" =~ ^"hourwick: idle time from "$4$ ]] || fail "not the expected idle source: $line"
  check_fixed_size
  wait_for_icon
}

wait_for_icon() { # -> sets WL_ITEM
  registered() { [ -s "$E2E_TMP/items" ]; }
  wait_for 10 registered || fail "the icon did not register with the watcher"
  WL_ITEM=$(head -n 1 "$E2E_TMP/items")
}

logged() { [ -s "$WL_PROG/log.txt" ] && [ "$(wc -l <"$WL_PROG/log.txt")" -ge "$1" ]; }

# The window asks for one size as its least and largest, and draws every
# picture at one size.
check_fixed_size() {
  grep -q -- '-> xdg_toplevel@[0-9]*\.set_min_size(334, 293)' "$E2E_TMP/program.log" &&
    grep -q -- '-> xdg_toplevel@[0-9]*\.set_max_size(334, 293)' "$E2E_TMP/program.log" ||
    fail "the window does not tell the compositor its fixed size"
  local sizes
  sizes=$(grep -o 'set_window_geometry([0-9, ]*)' "$E2E_TMP/program.log" | sort -u)
  [ "$(wc -l <<<"$sizes")" -eq 1 ] || fail "the window changed its size: $sizes"
}

# Left alone after one typed key, a run with "Inactive" ticked and a 10 s
# timeout stops by itself about 11 s later: the idle seconds count from the
# last input, as on X11. The whole run is logged and added to the task, and
# the inactivity balloon goes over D-Bus.
check_idle_stop() { # task type-command...
  local task=$1 start took
  shift
  press Start || fail "cannot press Start"
  "$@" || fail "cannot type on $WL_COMPOSITOR"
  start=$(now_ms)
  wait_for 25 logged 2 || fail "the idle run did not stop"
  took=$(($(now_ms) - start))
  echo "idle run stopped ${took} ms after the last key"
  [ "$took" -ge 10500 ] && [ "$took" -le 13500 ] || fail "stopped after ${took} ms, not about 11 s"
  check_logged_run "$task" "00:00:(0[1-9]|1[0-3])"
  inactive_balloon() { grep -qF 'string "Stoped - inactive"' "$E2E_TMP/bus.log"; }
  wait_for 5 inactive_balloon || fail "no inactivity balloon over D-Bus"
  wait_for 5 window_mapped || fail "the window is not shown after the stop"
}

# Typing every 2 s keeps a run going past the timeout.
check_typing_keeps_run() { # task type-command...
  local task=$1
  shift
  press Start || fail "cannot press Start"
  for _ in $(seq 7); do
    "$@"
    sleep 2
  done
  logged 3 && fail "the run stopped although keys were typed"
  press Stop || fail "cannot press Stop"
  wait_for 5 logged 3 || fail "Stop did not stop the run"
  check_logged_run "$task" "00:00:1[3-6]"
}

# Hide takes the window away; the icon's Activate brings it back.
check_hide_and_restore() {
  press Hide || fail "cannot press Hide"
  wait_for 5 window_unmapped || fail "Hide left the window mapped"
  in_session dbus-send --session --print-reply --dest="$WL_ITEM" /StatusNotifierItem \
    org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null || fail "the item does not answer Activate"
  wait_for 5 window_mapped || fail "Activate did not bring the window back"
}
