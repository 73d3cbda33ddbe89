#!/usr/bin/env bash
# The packaged program and its modules are built as Debian hardens its
# own: PIE, full RELRO with immediate binding, stack protector and fortified
# functions, and are stripped of symbols and of the .comment section. The
# same checks on this build's own program and sound module (built without those
# flags) must find what they lack, so that a check that passes everything
# shows.
source "$(dirname "$0")/checks.sh"
deb=$1 plain_program=$2 plain_module=$3

# Prints one line for each hardening the ELF file lacks.
# (No grep -q at the end of a pipe: under pipefail the writer it leaves
# behind would fail the check.)
hardening_faults() { # file program|module
  local file=$1 kind=$2 segments dynamic symbols sections
  segments=$(readelf -lW "$file")
  dynamic=$(readelf -dW "$file")
  symbols=$(readelf --dyn-syms -W "$file" | awk '{print $8}')
  sections=$(readelf -SW "$file")
  grep -qw GNU_RELRO <<<"$segments" || echo "no RELRO"
  grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).* NOW' <<<"$dynamic" || echo "no immediate binding"
  if [ "$kind" = program ]; then
    grep -Eq '\(FLAGS_1\).* PIE' <<<"$dynamic" || echo "no PIE"
  fi
  grep -q '^__stack_chk_fail' <<<"$symbols" || echo "no stack protector"
  grep -Ev '^__stack_chk_fail' <<<"$symbols" >"$tmp/symbols"
  grep -Eq '^__[a-z0-9_]+_chk(@|$)' "$tmp/symbols" || echo "no fortified functions"
  grep -qF ' .comment ' <<<"$sections" && echo "a .comment section"
  grep -qF ' .symtab ' <<<"$sections" && echo "not stripped"
  return 0
}

dpkg -x "$deb" "$tmp/root" || fail "cannot unpack $deb"
modules=$(compgen -G "$tmp/root/usr/lib/*/hourwick")
for target in "$tmp/root/usr/bin/hourwick|program" "$modules/hourwick_sound.so|module" \
  "$modules/hourwick_idle.so|module"; do
  faults=$(hardening_faults "${target%|*}" "${target#*|}")
  [ -z "$faults" ] || fail "the packaged $(basename "${target%|*}") has: $(echo $faults)"
done

for target in "$plain_program|program" "$plain_module|module"; do
  faults=$(hardening_faults "${target%|*}" "${target#*|}")
  for fault in "no immediate binding" "no stack protector" "no fortified functions" "a .comment section"; do
    grep -qx "$fault" <<<"$faults" || fail "the checks missed '$fault' in ${target%|*}"
  done
done

finish hardening
