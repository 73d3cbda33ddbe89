#!/usr/bin/env bash
# `cmake --install --prefix DIR` writes a desktop entry that names DIR, and
# the menu's launchers start the program from it whatever the folder's name:
# GLib's (gio launch, as GNOME and most menus start programs) and dex. The
# installed program is replaced by a stand-in that notes how it was started.
source "$(dirname "$0")/checks.sh"
build=$1
entry_name=org.example.hourwick.desktop

# A folder below the temporary one, and the launchers that must start it.
# dex takes a quoted argument as it stands, escapes and all, so the names
# with \ " ` $ are left to GLib.
cases=(
  "my hours/Облік часу|gio dex"
  "it's (mine) & #1 ~ *?|gio dex"
  'cost $5 "net" `x`|gio'
)
for case in "${cases[@]}"; do
  name=${case%|*} launchers=${case#*|}
  prefix=$tmp/$name
  if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
    fail "installing into '$prefix' failed: $(tail -n 5 "$tmp/install.log")"
    continue
  fi
  entry=$prefix/share/applications/$entry_name
  desktop-file-validate "$entry" >"$tmp/validate.log" 2>&1 && [ ! -s "$tmp/validate.log" ] ||
    fail "the entry for '$name' does not validate: $(cat "$tmp/validate.log")"
  printf '#!/bin/sh\nprintf "%%s|%%s\\n" "$0" "$#" >"%s"\n' "$tmp/started" >"$prefix/bin/hourwick"
  for launcher in $launchers; do
    rm -f "$tmp/started"
    case $launcher in
      gio) gio launch "$entry" >"$tmp/launch.log" 2>&1 ;;
      dex) dex "$entry" >"$tmp/launch.log" 2>&1 ;;
    esac
    if ! wait_until 10 test -s "$tmp/started"; then
      fail "$launcher did not start the program in '$name': $(cat "$tmp/launch.log")"
    elif [ "$(cat "$tmp/started")" != "$prefix/bin/hourwick|0" ]; then
      fail "$launcher started '$(cat "$tmp/started")' for '$name'"
    fi
  done
done

# A staged install (DESTDIR, as packagers do) names the prefix, not the stage,
# in the entry and in its Start and Stop actions.
DESTDIR=$tmp/stage cmake --install "$build" --prefix "/opt/hour wick" >"$tmp/install.log" 2>&1 ||
  fail "the staged install failed: $(tail -n 5 "$tmp/install.log")"
exec_lines=$(grep '^Exec=' "$tmp/stage/opt/hour wick/share/applications/$entry_name")
[ "$exec_lines" = 'Exec="/opt/hour wick/bin/hourwick"
Exec="/opt/hour wick/bin/hourwick" --start
Exec="/opt/hour wick/bin/hourwick" --stop' ] || fail "the staged entry says $exec_lines"

finish launchers
