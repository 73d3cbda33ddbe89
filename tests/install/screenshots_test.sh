#!/usr/bin/env bash
# docs/make-screenshots still makes all six pictures of the user guide.
set -euo pipefail
script=$1 program=$2 out=$3
rm -rf "$out"
"$script" "$program" "$out" >/dev/null
for lang in en uk ru; do
  for state in stopped running; do
    file=$out/window-$lang-$state.png
    [ -f "$file" ] || { echo "FAIL: no $file" >&2; exit 1; }
    read -r w h < <(identify -format '%w %h\n' "$file")
    [ "$w" -ge 334 ] && [ "$h" -ge 293 ] || { echo "FAIL: $file is ${w}x$h" >&2; exit 1; }
  done
done
# Stopped and running differ (the display's colour and count).
! cmp -s "$out/window-en-stopped.png" "$out/window-en-running.png" ||
  { echo "FAIL: the running picture shows the stopped window" >&2; exit 1; }
echo "screenshots test passed"
