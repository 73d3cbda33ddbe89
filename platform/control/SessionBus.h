#pragma once

#include <chrono>

// The user's session bus, asked before the toolkit speaks to it. The toolkit
// connects to it without a time limit as it starts (its platform theme, the
// tray's watcher) and once it is connected waits on every call with it: a
// bus that takes connections but never answers would hold up the whole
// program, its start and its end.
namespace SessionBus {

enum class Answer
{
    // No bus is named, or none is where it is named.
    Absent,
    // The bus took the greeting and answered Hello, or said why not.
    Answered,
    // The bus took the connection but said nothing in the time given.
    Silent
};

// Connects to the bus that DBUS_SESSION_BUS_ADDRESS names (else the user's
// bus at $XDG_RUNTIME_DIR/bus), authenticates and says Hello, in at most
// wait in all. A bus reached another way than over a local socket counts as
// answered. Absent on Windows, which has no session bus.
Answer ask(std::chrono::milliseconds wait);

// From now on this process, the toolkit in it included, finds no session
// bus, at once.
void disregard();

} // namespace SessionBus
