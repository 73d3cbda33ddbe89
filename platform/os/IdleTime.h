#pragma once

#include "IdleSource.h"

#include <memory>

// The idle source of the desktop the program runs on, chosen once at start:
// the XScreenSaver extension on X11; on Wayland the compositor's idle
// protocol (KWin, wlroots), else its D-Bus service (GNOME's IdleMonitor, or
// org.freedesktop.ScreenSaver where it answers). Where none can report, a
// source that always says 0. The choice is written to standard error in one
// line. (Windows has one source, LastInputIdleSource.)
std::unique_ptr<IdleSource> createIdleSource();
