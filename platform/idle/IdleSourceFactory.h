#pragma once

#include "IdleSource.h"

#include <filesystem>
#include <memory>

// The idle source of the desktop the program runs on, chosen once at start.
// On Linux, where the choice is named on standard error in one line: the XScreenSaver
// extension on X11; on Wayland the compositor's idle protocol (KWin,
// wlroots), else its D-Bus service (GNOME's IdleMonitor, or
// org.freedesktop.ScreenSaver where it answers); where none can report, a
// source that always says 0. Linux's sources live in the idle module in
// moduleDirectory, loaded here; without it the source says 0 too, and
// standard error says why. Linux's sources need the toolkit's application to
// exist. On Windows: the system's last-input time.
std::unique_ptr<IdleSource> createIdleSource(const std::filesystem::path &moduleDirectory);
