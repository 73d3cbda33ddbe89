/*
 * Decides where a copy of the program keeps its data and finds its resources. Both functions start
 * from the program's own folder and move away from it only on evidence of an installation: a mark
 * file, or a recorded folder equal to this one.
 */
#include "ProgramPlaces.h"

#include <system_error>

namespace {

bool sameDirectory(const std::filesystem::path &a, const std::filesystem::path &b)
{
    if (a.empty() || b.empty())
        return false;
    // The same folder may be reached through links.
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error))
        return true;
    // Reached also when a folder cannot be examined. Appending "" ends both paths in a separator,
    // so "/opt/x/../a" and "/opt/a/" compare equal.
    return a.lexically_normal() / "" == b.lexically_normal() / "";
}

} // namespace

ProgramPlaces programPlaces(const std::filesystem::path &programDirectory,
                            const InstalledLayout &layout, std::string_view xdgDataHome,
                            const std::filesystem::path &home)
{
    // For example, "/usr/bin" with "../lib/app" gives "/usr/lib/app".
    const std::filesystem::path installation =
        (programDirectory / layout.resourceDirectory).lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_regular_file(installation / layout.mark, error))
        return {programDirectory, programDirectory};
    const std::filesystem::path xdg(xdgDataHome);
    const std::filesystem::path dataHome = xdg.is_absolute() ? xdg : home / ".local" / "share";
    return {dataHome / "hourwick", installation};
}

ProgramPlaces recordedInstallPlaces(const std::filesystem::path &programDirectory,
                                    const std::filesystem::path &recordedDirectory,
                                    const std::filesystem::path &roamingData)
{
    ProgramPlaces places{programDirectory, programDirectory};
    if (sameDirectory(programDirectory, recordedDirectory) && roamingData.is_absolute())
        places.data = roamingData / ProgramName;
    return places;
}
