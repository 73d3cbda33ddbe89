#include "ProgramPlaces.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

// The user's home as the desktop tells it: HOME, or the user database.
std::filesystem::path homeDirectory()
{
    if (const char *home = std::getenv("HOME"); home && *home)
        return home;
    const passwd *user = getpwuid(getuid());
    return user && user->pw_dir ? std::filesystem::path(user->pw_dir) : std::filesystem::path();
}

} // namespace

ProgramPlaces thisCopysPlaces(const std::filesystem::path &programDirectory,
                              const InstalledLayout &configured)
{
    const char *xdg = std::getenv("XDG_DATA_HOME");
    return programPlaces(programDirectory, configured, xdg ? xdg : "", homeDirectory());
}
