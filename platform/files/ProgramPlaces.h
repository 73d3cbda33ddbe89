#pragma once

#include "ProgramName.h"

#include <filesystem>
#include <string>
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
inline const std::wstring Key = std::wstring(L"Software\\") + ProgramNameWide;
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
