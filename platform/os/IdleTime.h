#pragma once

#include "IdleSource.h"

#include <memory>

// The idle source of the desktop the program runs on, chosen once at start:
// the XScreenSaver extension on X11, the compositor's D-Bus service on
// Wayland (GNOME's IdleMonitor, or org.freedesktop.ScreenSaver on KDE and
// others), the last-input time on Windows. Where none can report, a source
// that always says 0.
std::unique_ptr<IdleSource> createIdleSource();
