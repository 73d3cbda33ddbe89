# Whether a copy of the program holds its single-instance lock: in the
# session's runtime folder, or in the private folders it falls back on.
running_copy() {
  local name=Hourwick_Semaphore lock
  for lock in "${XDG_RUNTIME_DIR:-/nonexistent}/$name.lock" "/tmp/$name-$(id -u)/$name.lock" \
    "${HOME:-/nonexistent}/.$name-$(id -u)/$name.lock"; do
    [ -f "$lock" ] && [ ! -L "$lock" ] || continue
    flock --nonblock --conflict-exit-code 10 "$lock" true || [ $? -ne 10 ] || return 0
  done
  return 1
}
