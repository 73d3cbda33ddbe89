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

// The places of an installation, as the build was configured for it.
struct InstalledLayout
{
    // Where the installed program lives (an absolute path).
    std::filesystem::path binDirectory;
    // Where the sound module and the sound lie, relative to binDirectory. It is
    // not the data folder's parent, which with a prefix of ~/.local would
    // mix the installed files with the user's.
    std::filesystem::path resourceDirectory;
};

// The copy running from layout.binDirectory is the installed program: a
// system's program folder is not the user's, so it keeps the settings and the
// log in the user's data folder, "hourwick" under XDG_DATA_HOME (an absolute
// path), or under home/.local/share when that is unset or relative. Every
// other copy (a build tree, a folder of its own, a copy on a stick) keeps them
// beside itself. The module and the sound are taken from where an installation
// puts them when that folder is there beside the copy (so that an installation
// unpacked elsewhere still plays), and from beside the copy otherwise.
ProgramPlaces programPlaces(const std::filesystem::path &programDirectory,
                            const InstalledLayout &layout, std::string_view xdgDataHome,
                            const std::filesystem::path &home);

// On Windows the installer records the folder it installed into (see
// InstalledRecord). The copy running from that folder is the installed program:
// a folder under Program Files is not the user's, so it keeps the settings and
// the log in roamingData/Hourwick, the user's roaming application data. Every
// other copy (the unpacked folder, a copy on a stick) keeps them beside itself.
// Every copy finds its sound module and sound beside itself.
ProgramPlaces recordedInstallPlaces(const std::filesystem::path &programDirectory,
                                    const std::filesystem::path &recordedDirectory,
                                    const std::filesystem::path &roamingData);

// Where the Windows installer records the folder it installed into: a string
// value under HKEY_LOCAL_MACHINE, written at install, removed at uninstall.
namespace InstalledRecord {
inline constexpr wchar_t Key[] = L"Software\\Hourwick";
inline constexpr wchar_t Value[] = L"InstallDir";
} // namespace InstalledRecord

// The places of this copy, running from programDirectory, as this system
// decides them: on Linux programPlaces() with the layout the build was
// configured for and the user's XDG_DATA_HOME and home; on Windows, where the
// user chooses the folder at install, recordedInstallPlaces() with the
// installer's record and the user's roaming application data. Every path
// uses the system's own separator.
ProgramPlaces thisCopysPlaces(const std::filesystem::path &programDirectory,
                              const InstalledLayout &configured);
