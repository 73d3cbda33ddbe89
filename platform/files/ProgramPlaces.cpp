#include "ProgramPlaces.h"

#include <system_error>

ProgramPlaces programPlaces(const std::filesystem::path &programDirectory,
                            const InstalledLayout &layout, std::string_view xdgDataHome,
                            const std::filesystem::path &home)
{
    const std::filesystem::path installation =
        (programDirectory / layout.resourceDirectory).lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_regular_file(installation / layout.mark, error))
        return {programDirectory, programDirectory};
    const std::filesystem::path xdg(xdgDataHome);
    const std::filesystem::path dataHome = xdg.is_absolute() ? xdg : home / ".local" / "share";
    return {dataHome / "hourwick", installation};
}
