#!/usr/bin/env bash
# In a fresh prefix, where no Verdana is installed nor replaced, the window is
# drawn in the sans face that follows Verdana in its list of families, DejaVu
# Sans here: exactly as in the tests' prefix, which maps Verdana to DejaVu
# Sans, and not in the toolkit's serif default.
source "$(dirname "$0")/wine.sh"

# A hash of the window's pixels, which keeps them as an artifact.
window_pixels() { # artifact
  import -window "$(main_window)" "$ARTIFACTS/$1"
  convert "$ARTIFACTS/$1" -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

start_wine_desktop wm
copy_program
start_program
sleep 0.5
replaced=$(window_pixels windows-fonts-replaced.png)
end_program

# A prefix of the test's own, as a fresh installation has it.
wineserver -k 2>/dev/null || true
wineserver -w
export WINEPREFIX=$E2E_TMP/prefix
wineboot --init >"$E2E_TMP/wineboot.log" 2>&1 || fail "wineboot failed"
wineserver -w
wine reg query 'HKCU\Software\Wine\Fonts\Replacements' /v Verdana >/dev/null 2>&1 &&
  fail "the fresh prefix replaces Verdana"
start_program
sleep 0.5
fresh=$(window_pixels windows-fonts-fresh.png)
end_program
[ "$fresh" = "$replaced" ] ||
  fail "the window in a fresh prefix is drawn otherwise than with Verdana replaced (see windows-fonts-*.png)"
echo "windows fonts test: a fresh prefix draws the window as the prefix that maps Verdana to DejaVu Sans"
