#!/usr/bin/env bash
# hourwick-uninstall, run from the installed tree alone: it removes every file
# the installs into that prefix wrote and the folders they made, and leaves
# the user's data, other programs' files and folders that were there before.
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

finish uninstall
