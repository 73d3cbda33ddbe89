#pragma once

#include "IdleSource.h"

#include <memory>

// The idle source of the desktop the program runs on, chosen once at start.
// On Linux, where the choice is named on standard error in one line: the XScreenSaver
// extension on X11; on Wayland the compositor's idle protocol (KWin,
// wlroots), else its D-Bus service (GNOME's IdleMonitor, or
// org.freedesktop.ScreenSaver where it answers); where none can report, a
// source that always says 0. On Windows: the system's last-input time.
// Linux's sources need the toolkit's application to exist.
std::unique_ptr<IdleSource> createIdleSource();
