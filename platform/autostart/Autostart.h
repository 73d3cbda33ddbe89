#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Starting the program when the user logs in: on Linux an entry in the
// user's autostart folder, where desktops look at login; on Windows a value
// under the user's Run key. Nothing turns it on but turnOn().
namespace Autostart {

// The program to start, and the names it goes by.
struct Program
{
    // The application id: the entry's file name is the id and ".desktop".
    std::string appId;
    // The name shown for it ("Hourwick"); on Windows the Run value's name.
    std::string name;
    // The program file to start, absolute.
    std::filesystem::path file;
};

// The text the user is told about a failure, naming the file or the key.
using Error = std::optional<std::string>;

Error turnOn(const Program &program);
// Removes what turnOn made. On Linux, where an entry of the same name in a
// system folder would start the program anyway, the user's entry stays and
// says Hidden=true, which the XDG autostart rules read as "not started".
Error turnOff(const Program &program);

// What starts at login.
struct Status
{
    enum class State
    {
        Off,
        On,
        // An entry is on, but the program it names is not there (uninstalled
        // or moved), so nothing starts.
        ProgramGone,
    };
    State state = State::Off;
    // The entry that decides, as the user is told it: the file on Linux, the
    // key and value on Windows. Empty when there is none.
    std::string entry;
    // The program file the entry names (UTF-8), empty when it names none.
    std::string program;
    bool operator==(const Status &) const = default;
};

Status status(const Program &program);

} // namespace Autostart
