#pragma once

#include "IdleSource.h"

// The idle sources of Linux desktops and the choice among them live in a
// module of their own (hourwick_idle.so, kept with the sound module), loaded
// once the window is shown: the X and Wayland client libraries they need
// cost the start nothing. Its one entry makes the source of the desktop the
// program runs on, as createIdleSource() tells, and names it on standard
// error; null where none can report. The caller owns the source.
using IdleModuleEntry = IdleSource *(*)();
inline constexpr char IdleModuleEntryName[] = "hourwickCreateIdleSource";
