# A private desktop for one end-to-end test: an X server on a display of its
# own, and on request a session bus, a notification daemon (dunst, or
# xfce-notifyd, or failing-notifications: one that cannot start), a tray host
# (trayer, or panel: xfce4-panel), a window manager (wm or wm=openbox,
# wm=xfwm4, wm=metacity, wm=fluxbox, wm=awesome, wm=i3, wm=jwm, wm=kwin_x11; its process in WM_PID), KDE Plasma's shell
# (plasma), GNOME Shell with its AppIndicator extension (gnome), a sound
# server with a null sink (audio: PulseAudio, or
# audio=pipewire: PipeWire with its PulseAudio server) and the accessibility
# bus with a screen reader's switch on (a11y). Everything started here is
# stopped on exit. Source it, then call start_desktop with the parts the test
# needs, in the order they start, and start_parts for any that come later.

set -euo pipefail

E2E_PIDS=()
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/hourwick-e2e.XXXXXX")
ARTIFACTS=${ARTIFACTS:-$PWD/artifacts}
mkdir -p "$ARTIFACTS"

fail() {
  echo "FAIL: $*" >&2
  # What the screen and the program showed, for whoever reads the failure.
  [ -n "${DISPLAY:-}" ] && import -window root "$ARTIFACTS/failure-$(basename "$0" .sh).png" 2>/dev/null
  local log
  for log in "$E2E_TMP"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; } >&2
  done
  exit 1
}

stop_desktop() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  sleep 0.3
  for pid in "${E2E_PIDS[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$E2E_TMP"
}
trap stop_desktop EXIT

# Polls a command every 20 ms until it succeeds or the seconds run out.
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.02
  done
}

# Starts a session bus of its own at $XDG_RUNTIME_DIR/NAME and sets
# BUS_ADDRESS. Only the services a test puts in BUS_SERVICES can be started
# on it, not the machine's notification daemons.
start_bus() { # name
  BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/$1
  BUS_SERVICES=$E2E_TMP/$1-services
  mkdir -p "$BUS_SERVICES"
  cat >"$E2E_TMP/$1.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>$BUS_ADDRESS</listen>
  <servicedir>$BUS_SERVICES</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  E2E_PIDS+=($(dbus-daemon --config-file="$E2E_TMP/$1.conf" --fork --print-pid=1))
}

# A notification service that a bus offers but that cannot start: Notify fails.
offer_failing_notifications() { # services-dir bus-address
  printf '%s\n' "[D-BUS Service]" "Name=org.freedesktop.Notifications" "Exec=/bin/false" \
    >"$1/org.freedesktop.Notifications.service"
  DBUS_SESSION_BUS_ADDRESS=$2 dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    / org.freedesktop.DBus.ReloadConfig >/dev/null
}

# The program's control service on the session bus.
service=org.example.hourwick
object=/org/example/hourwick
interface=org.example.hourwick.Timer

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
# Starts a window manager, its process in WM_PID, and waits for it to manage.
start_window_manager() { # seconds name command...
  local seconds=$1 name=$2
  shift 2
  "$@" >"$E2E_TMP/$name.log" 2>&1 &
  WM_PID=$!
  E2E_PIDS+=($!)
  wait_for "$seconds" wm_ready || fail "$name did not come up"
}
notification_daemon() {
  dbus-send --session --print-reply --dest=org.freedesktop.Notifications \
    /org/freedesktop/Notifications org.freedesktop.Notifications.GetServerInformation
}
sni_host() {
  dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
    string:IsStatusNotifierHostRegistered | grep -q 'boolean true'
}

start_desktop() {
  export XDG_RUNTIME_DIR=$E2E_TMP/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # The daemons' own defaults, not the settings of whoever runs the tests.
  export XDG_CONFIG_HOME=$E2E_TMP/config
  mkdir -p "$XDG_CONFIG_HOME"
  exec {displayfd}<> <(:)
  # -noreset: a server that resets when its last client leaves refuses the next one meanwhile.
  Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_PIDS+=($!)
  local display
  read -r -t 10 display <&"$displayfd" || fail "Xvfb did not start"
  export DISPLAY=:$display
  wait_for 10 xdpyinfo || fail "display $DISPLAY does not answer"
  unset WAYLAND_DISPLAY SESSION_MANAGER
  start_parts "$@"
}

# Starts more parts of the desktop started (the names as for start_desktop).
start_parts() {
  local part
  for part in "$@"; do
    case $part in
      bus)
        start_bus bus
        export DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS
        E2E_SERVICES=$BUS_SERVICES
        ;;
      notifications)
        # dunst as it comes: a left click on a balloon closes it, a middle click acts.
        dunst >"$E2E_TMP/dunst.log" 2>&1 &
        E2E_PIDS+=($!)
        wait_for 10 notification_daemon || fail "no notification daemon"
        ;;
      xfce-notifyd)
        /usr/lib/*/xfce4/notifyd/xfce4-notifyd >"$E2E_TMP/xfce4-notifyd.log" 2>&1 &
        E2E_PIDS+=($!)
        wait_for 10 notification_daemon || fail "xfce4-notifyd did not come up"
        ;;
      failing-notifications)
        offer_failing_notifications "$E2E_SERVICES" "$DBUS_SESSION_BUS_ADDRESS"
        ;;
      panel)
        # xfce4-panel with its notification area alone, which hosts both
        # StatusNotifierItem and XEmbed icons; its settings come from xfconfd.
        mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
        cp "$(dirname "${BASH_SOURCE[0]}")/xfce4-panel.xml" "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/"
        /usr/lib/*/xfce4/xfconf/xfconfd >"$E2E_TMP/xfconfd.log" 2>&1 &
        E2E_PIDS+=($!)
        xfce4-panel --disable-wm-check >"$E2E_TMP/panel.log" 2>&1 &
        E2E_PIDS+=($!)
        # Its notification area takes the XEmbed tray and the StatusNotifierItem host together.
        wait_for 20 sni_host || fail "the panel hosts no StatusNotifierItems"
        ;;
      tray)
        trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
          --expand false >"$E2E_TMP/trayer.log" 2>&1 &
        TRAYER_PID=$!
        E2E_PIDS+=($!)
        wait_for 10 xdotool search --class trayer || fail "no tray host"
        ;;
      wm | wm=openbox)
        # Its log goes to XDG_CACHE_HOME: the test's, not the user's.
        start_window_manager 10 openbox env XDG_CACHE_HOME="$E2E_TMP/cache" openbox --sm-disable
        ;;
      wm=xfwm4)
        start_window_manager 10 xfwm4 xfwm4 --compositor=off --sm-client-disable
        ;;
      wm=metacity)
        start_window_manager 10 metacity metacity --replace --sm-disable --no-composite
        ;;
      wm=fluxbox)
        # fluxbox keeps its settings in ~/.fluxbox: a home of its own for them,
        # with a style that sets no background (its setter would show a
        # message window when it finds no image viewer).
        mkdir -p "$E2E_TMP/fluxbox-home/.fluxbox"
        echo "background: none" >"$E2E_TMP/fluxbox-home/.fluxbox/overlay"
        echo "session.styleOverlay: $E2E_TMP/fluxbox-home/.fluxbox/overlay" >"$E2E_TMP/fluxbox-home/.fluxbox/init"
        start_window_manager 10 fluxbox env HOME="$E2E_TMP/fluxbox-home" fluxbox
        ;;
      wm=awesome)
        # awesome with its own default configuration, its bar's tray included.
        start_window_manager 10 awesome env HOME="$E2E_TMP/awesome-home" awesome
        ;;
      wm=i3)
        # i3 as a first-time user has it, without its bar and without the
        # wizard that the default configuration starts.
        awk '/^bar \{/ { bar = 1 } !bar && !/^exec/ { print } bar && /^\}/ { bar = 0 }' /etc/i3/config >"$E2E_TMP/i3.config"
        start_window_manager 10 i3 i3 -c "$E2E_TMP/i3.config"
        ;;
      wm=jwm)
        start_window_manager 10 jwm env HOME="$E2E_TMP/jwm-home" jwm
        ;;
      wm=kwin_x11)
        # Without compositing, as on a machine without a GPU.
        start_window_manager 20 kwin_x11 env KWIN_COMPOSE=N XDG_DATA_HOME="$E2E_TMP/data" \
          XDG_CACHE_HOME="$E2E_TMP/cache" kwin_x11 --replace
        ;;
      plasma)
        # KDE Plasma's own shell on X11, after bus and wm=kwin_x11: its panel
        # with the system tray (a StatusNotifierItem host) and its
        # notification server, with KDE's StatusNotifierWatcher in kded5. The
        # session says it is Plasma, as a Plasma session does.
        export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
        local plasma_env=(env XDG_DATA_HOME="$E2E_TMP/data" XDG_CACHE_HOME="$E2E_TMP/cache")
        "${plasma_env[@]}" /usr/lib/*/libexec/kactivitymanagerd >"$E2E_TMP/kactivitymanagerd.log" 2>&1 &
        E2E_PIDS+=($!)
        "${plasma_env[@]}" kded5 >"$E2E_TMP/kded5.log" 2>&1 &
        E2E_PIDS+=($!)
        wait_for 20 dbus-send --session --print-reply --dest=org.kde.kded5 /kded org.kde.kded5.loadModule \
          string:statusnotifierwatcher || fail "kded5 did not start its StatusNotifierWatcher"
        "${plasma_env[@]}" plasmashell >"$E2E_TMP/plasmashell.log" 2>&1 &
        E2E_PIDS+=($!)
        wait_for 30 sni_host || fail "Plasma's tray did not come up"
        wait_for 10 notification_daemon || fail "Plasma's notification server did not come up"
        ;;
      gnome)
        start_gnome_shell
        ;;
      a11y)
        # The accessibility bus, after bus, with the switch a screen reader
        # turns on (kept in a settings file of the test's own).
        GSETTINGS_BACKEND=keyfile /usr/libexec/at-spi-bus-launcher --launch-immediately \
          >"$E2E_TMP/a11y.log" 2>&1 &
        E2E_PIDS+=($!)
        wait_for 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
          org.a11y.Bus.GetAddress || fail "no accessibility bus"
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
          string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
        ;;
      audio) start_sound_server pulseaudio ;;
      audio=pipewire) start_sound_server pipewire ;;
      *) fail "unknown desktop part $part" ;;
    esac
  done
}

# GNOME Shell on X11, window manager and compositor, after bus: its top bar
# with the AppIndicator extension (a StatusNotifierWatcher and host), and its
# notification service, which the shell starts from the bus. The shell asks
# the system bus for the login manager and UPower, and takes systemd's login
# manager when /run/systemd/seats exists: it gets a system bus of its own
# with nothing on it, and does not see /run/systemd, so that it takes its
# stand-in login manager. Its settings are kept in a file of its own.
start_gnome_shell() {
  export XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile
  gsettings set org.gnome.shell enabled-extensions "['ubuntu-appindicators@ubuntu.com']"
  cp /usr/share/dbus-1/services/org.gnome.Shell.Notifications.service "$E2E_SERVICES/"
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ReloadConfig >/dev/null
  cat >"$E2E_TMP/system-bus.conf" <<CONF
<busconfig>
  <type>system</type>
  <listen>unix:path=$E2E_TMP/system-bus</listen>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
    <allow user="*"/>
  </policy>
</busconfig>
CONF
  E2E_PIDS+=($(dbus-daemon --config-file="$E2E_TMP/system-bus.conf" --fork --print-pid=1))
  # A mount namespace of its own needs root, or a user namespace that maps it.
  local namespace=(unshare --mount)
  [ "$(id -u)" -eq 0 ] || namespace=(unshare --map-root-user --mount)
  DBUS_SYSTEM_BUS_ADDRESS=unix:path=$E2E_TMP/system-bus XDG_DATA_HOME=$E2E_TMP/data XDG_CACHE_HOME=$E2E_TMP/cache \
    "${namespace[@]}" sh -c 'mount -t tmpfs none /run/systemd && exec gnome-shell --x11 --replace' \
    >"$E2E_TMP/gnome-shell.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 30 sni_host || fail "GNOME Shell's AppIndicator extension did not come up"
  wait_for 10 notification_daemon || fail "GNOME Shell's notification service did not come up"
  # The shell opens its overview once it has started; the desktop is what
  # users work on.
  overview() { # true|false
    dbus-send --session --print-reply --dest=org.gnome.Shell /org/gnome/Shell org.freedesktop.DBus.Properties.Get \
      string:org.gnome.Shell string:OverviewActive | grep -q "boolean $1"
  }
  wait_for 10 overview true || fail "GNOME Shell did not open its overview"
  dbus-send --session --print-reply --dest=org.gnome.Shell /org/gnome/Shell org.freedesktop.DBus.Properties.Set \
    string:org.gnome.Shell string:OverviewActive variant:boolean:false >/dev/null
  wait_for 10 overview false || fail "GNOME Shell's overview did not close"
}

# A sound server with a null sink "null", the default sink: PulseAudio, or
# PipeWire with its PulseAudio server and session manager as Debian 12 desktops
# have it. Its processes are in SOUND_PIDS, so that a test can take it away.
SOUND_PIDS=()
start_sound_server() { # pulseaudio|pipewire
  export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse
  if [ "$1" = pulseaudio ]; then
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --load=module-native-protocol-unix \
      --load="module-null-sink sink_name=null" >>"$E2E_TMP/pulse.log" 2>&1 &
    SOUND_PIDS+=($!)
    E2E_PIDS+=($!)
    wait_for 10 pactl info || fail "no sound server"
    return 0
  fi
  # WirePlumber ends without a session bus: a desktop without one gets one
  # for the sound servers alone.
  if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -z "${SOUND_BUS:-}" ]; then
    SOUND_BUS=unix:path=$XDG_RUNTIME_DIR/sound-bus
    E2E_PIDS+=($(dbus-daemon --session --fork --address="$SOUND_BUS" --print-pid=1))
  fi
  # The configuration and state of this machine's users are kept out.
  local server
  for server in pipewire wireplumber pipewire-pulse; do
    [ "$server" = pipewire ] || wait_for 10 test -S "$XDG_RUNTIME_DIR/pipewire-0" || fail "no PipeWire"
    DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-$SOUND_BUS} XDG_CONFIG_HOME=$E2E_TMP/config \
      XDG_STATE_HOME=$E2E_TMP/state "$server" >>"$E2E_TMP/$server.log" 2>&1 &
    SOUND_PIDS+=($!)
    E2E_PIDS+=($!)
  done
  wait_for 10 pactl info || fail "no PulseAudio server on PipeWire"
  pactl load-module module-null-sink sink_name=null >/dev/null || fail "no null sink on PipeWire"
  # The default sink is kept by the session manager, which on a busy machine
  # may not be ready for it yet ("Not supported").
  wait_for 10 pactl set-default-sink null || fail "the null sink did not become the default"
}

# Takes the sound server away, as when it ends or restarts.
stop_sound_server() {
  local pid
  for pid in "${SOUND_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${SOUND_PIDS[@]}"; do wait_for 5 process_gone "$pid" || kill -9 "$pid" 2>/dev/null || true; done
  SOUND_PIDS=()
  rm -f "$XDG_RUNTIME_DIR/pipewire-0" "$XDG_RUNTIME_DIR/pipewire-0.lock"
}

# Copies the program (and what the build puts beside it) into a fresh
# directory, which becomes its program directory.
install_program() {
  local binary=$1 dir=$2
  mkdir -p "$dir"
  cp "$binary" "$dir/"
  local beside
  beside=$(dirname "$binary")
  local file
  for file in timer.wav hourwick_sound.so hourwick_idle.so; do
    [ -f "$beside/$file" ] && cp "$beside/$file" "$dir/"
  done
  return 0
}

MAIN_TITLE="Hourwick - Hourwick Team"

# Starts the program installed in a directory and waits for its window.
run_program() { # dir
  "$1/hourwick" >>"$E2E_TMP/program.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 10 main_window || fail "the main window did not appear"
}

main_window() {
  xdotool search --onlyvisible --name "^${MAIN_TITLE}\$" 2>/dev/null | head -n 1
}

process_gone() { ! kill -0 "$1" 2>/dev/null; }

window_geometry() { # id -> "x y width height"; nothing for no id
  # Without an id xwininfo would wait for a click on a window.
  [ -n "$1" ] || return 1
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /^  Width/{w=$2} /^  Height/{h=$2} END{print x, y, w, h}'
}

# The colour of one screen pixel as rrggbb.
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 |
    sed -E 's/.*#([0-9A-Fa-f]{6}).*/\1/' | tr 'A-F' 'a-f'
}

# The items registered with the session's StatusNotifierWatcher, one a line.
sni_items() {
  dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
    string:RegisteredStatusNotifierItems | sed -n 's/^ *string "\(.*\)"$/\1/p' | grep .
}

# Sets SNI_SERVICE and SNI_PATH to the first item registered: a bus name and
# the item's object path after "/" (KDE's watcher) or "@" (GNOME Shell's
# extension), or a bus name alone for the usual path.
first_sni_item() {
  local item
  item=$(sni_items | head -n 1) || return 1
  SNI_SERVICE=${item%%[/@]*} SNI_PATH=/StatusNotifierItem
  [[ "$item" == *[/@]/* ]] && SNI_PATH=/${item#*[/@]/}
  return 0
}

sni_tooltip() {
  dbus-send --session --print-reply --dest="$SNI_SERVICE" "$SNI_PATH" \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:ToolTip
}

# Settings with one task and "Notification" ticked with a period of 10 s.
write_reminder_settings() { # dir task
  printf '%s\r\n' "[Form1]" "ComboBoxTask_ItemIndex=0" "CheckBNotification_Checked=TRUE" \
    "SpinEditNotification_Value=00000000000000A00240" "" \
    "[Form1\\ComboBoxTask_Items]" "Count=1" "Item0=$2" "" >"$1/hourwick.ini"
}

# Runs the program in dir with the session's notifications watched (into
# $E2E_TMP/bus.log) and waits for its icon to register with the tray's
# watcher and for the function icon_at to find it drawn in the tray, which is
# where. Sets id to the window, ix and iy to the icon's middle; the screen is
# kept as the artifact.
run_program_into_tray() { # dir icon_at where artifact
  dbus-monitor --session "interface='org.freedesktop.Notifications'" >"$E2E_TMP/bus.log" 2>&1 &
  E2E_PIDS+=($!)
  local started
  started=$(now_ms)
  run_program "$1"
  id=$(main_window)
  wait_for 10 first_sni_item || fail "the icon did not register with the watcher of $3"
  wait_for 10 "$2" || fail "the icon does not show in $3"
  read -r ix iy < <("$2")
  echo "the icon shows in $3 at $ix,$iy $(($(now_ms) - started)) ms after the start"
  import -window root "$ARTIFACTS/$4.png"
}

# Presses Start in the window id and waits for the icon's tip to count the
# run of the task; the run began at RUN_STARTED.
start_run_followed_by_tip() { # task
  click_at "$id" 55 111 # Start
  RUN_STARTED=$(now_ms)
  TIP_TASK=$1
  tip_counts() { sni_tooltip | grep -q "$TIP_TASK: 00:0[1-9]"; }
  wait_for 5 tip_counts || fail "the tip does not follow the run: $(sni_tooltip | tr -s ' \n' ' ')"
}

# Hides the window by its Hide button, clicks at a point of the screen and
# waits for the window to come back; says how long that took.
restore_by_click() { # x y what
  click_at "$(main_window)" 276 111 # Hide
  wait_for 5 main_window_gone || fail "Hide left the window on screen"
  local clicked
  clicked=$(now_ms)
  xdotool mousemove "$1" "$2" click 1
  wait_for 5 main_window_shown || fail "a click on $3 did not bring the window back"
  echo "a click on $3 brought the window back after $(($(now_ms) - clicked)) ms"
}

# Hides the window and waits for the reminder at second 10 of the run begun
# at RUN_STARTED to reach the desktop's notification server, whose name is
# checked; the calls are in $E2E_TMP/bus.log (dbus-monitor).
reminder_sent_to() { # server-name
  click_at "$(main_window)" 276 111 # Hide
  wait_for 5 main_window_gone || fail "Hide left the window on screen"
  notified() { grep -qF 'string "Time: 00:10"' "$E2E_TMP/bus.log"; }
  wait_for 15 notified || fail "no reminder reached the notification server"
  echo "the reminder was sent $(($(now_ms) - RUN_STARTED)) ms after Start"
  dbus-send --session --print-reply --dest=org.freedesktop.Notifications /org/freedesktop/Notifications \
    org.freedesktop.Notifications.GetServerInformation | grep -q "string \"$1\"" ||
    fail "the notification server is not $1's"
}

# The mean colour of an area of an image file, as rrggbb.
mean_colour() { # file x y width height
  convert "$1" -crop "$4x$5+$2+$3" -scale '1x1!' -depth 8 txt:- | tail -n 1 |
    sed -E 's/.*#([0-9A-Fa-f]{6}).*/\1/'
}

# The program's icon drawn within a screen area, where nothing else is green
# (a panel's notification area): the middle of the box around its green, as
# "x y". Fails when fewer than 20 pixels are green.
green_icon() { # x y width height
  import -window root -crop "$3x$4+$1+$2" -depth 8 txt:- |
    awk -F'[,: ()]+' -v ox="$1" -v oy="$2" '
      NR > 1 && $9 > $8 + 40 && $9 > $10 + 40 {
        n++
        if (n == 1 || $1 < x0) x0 = $1; if ($1 > x1) x1 = $1
        if (n == 1 || $2 < y0) y0 = $2; if ($2 > y1) y1 = $2
      }
      END { if (n < 20) exit 1; print ox + int((x0 + x1) / 2), oy + int((y0 + y1) / 2) }'
}

# A hash of a screen area, to tell whether it changed.
area_hash() {
  import -window root -crop "$3x$4+$1+$2" -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# Clicks at a point of the window given in window coordinates (button 1
# unless a fourth argument names another).
click_at() {
  local id=$1 x=$2 y=$3 button=${4:-1}
  read -r wx wy _ _ < <(window_geometry "$id")
  xdotool mousemove $((wx + x)) $((wy + y)) click "$button"
}

# The program's icon in the XEmbed tray: a small window of the program's.
tray_icon() {
  local id w h
  for id in $(xdotool search --class hourwick 2>/dev/null); do
    read -r _ _ w h < <(window_geometry "$id")
    if [ "$w" -gt 1 ] && [ "$w" -le 64 ] && [ "$h" -le 64 ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

main_window_shown() { [ -n "$(main_window)" ]; }
main_window_gone() { [ -z "$(main_window)" ]; }

now_ms() { date +%s%3N; }

# Runs a program: RC, OUT, ERR and MS (milliseconds) tell how it went.
run_captured() { # program args...
  local program=$1 start
  shift
  start=$(now_ms)
  RC=0
  "$program" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err" </dev/null || RC=$?
  MS=$(($(now_ms) - start))
  OUT=$(cat "$E2E_TMP/out")
  ERR=$(cat "$E2E_TMP/err")
}

# Runs the program installed in $prog and checks its exit status: a failure
# says why in one line on standard error, a success says nothing there.
expect_exit() { # status args...
  local want=$1
  shift
  run_captured "$prog/hourwick" "$@"
  [ "$RC" = "$want" ] || fail "hourwick $* exited with $RC, not $want; it said: $ERR"
  if [ "$want" = 0 ]; then
    [ -z "$ERR" ] || fail "hourwick $* succeeded but said: $ERR"
  else
    [ -n "$ERR" ] && [ "$(printf '%s\n' "$ERR" | wc -l)" -eq 1 ] ||
      fail "hourwick $* did not say why in one line: '${ERR//$'\n'/\\n}'"
  fi
}

# The control service of the running copy, on the session bus.
service_up() { dbus-send --session --print-reply --dest=$service $object org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1; }
bus_property() { # name -> its value as dbus-send prints it
  dbus-send --session --print-reply=literal --dest=$service $object \
    org.freedesktop.DBus.Properties.Get string:$interface "string:$1" | awk '{print $NF}'
}

# Milliseconds until the main window shows, polling every 10 ms.
ms_until_shown() {
  local start end
  start=$1
  end=$((start + ${2:-5000}))
  while [ "$(now_ms)" -lt "$end" ]; do
    if main_window_shown; then
      echo $(($(now_ms) - start))
      return 0
    fi
    sleep 0.01
  done
  return 1
}
