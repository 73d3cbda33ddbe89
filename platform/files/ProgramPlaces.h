#pragma once

#include <filesystem>
#include <string_view>

// Where a copy of the program finds what it reads and keeps what it writes.
struct ProgramPlaces
{
    // The settings file and the log.
    std::filesystem::path data;
    // The sound module and the tic-tac sound "timer.wav".
    std::filesystem::path resources;
};

// What an installation puts beside the program it installs.
struct InstalledLayout
{
    // The folder of the sound module and the sound, relative to the program's
    // folder. It is not the data folder's parent, which with a prefix of
    // ~/.local would mix the installed files with the user's.
    std::filesystem::path resourceDirectory;
    // A file that only an installation writes into resourceDirectory.
    std::filesystem::path mark;
};

// A copy with an installation's mark beside it is an installed program,
// wherever it was installed to: a system's program folder is not the user's,
// so it keeps the settings and the log in the user's data folder, "hourwick"
// under XDG_DATA_HOME (an absolute path), or under home/.local/share when that
// is unset or relative, and takes the module and the sound from the
// installation's folder. Every other copy (a build tree, a folder of its own,
// a copy on a stick) keeps and takes them all beside itself.
ProgramPlaces programPlaces(const std::filesystem::path &programDirectory,
                            const InstalledLayout &layout, std::string_view xdgDataHome,
                            const std::filesystem::path &home);
