#include "LockLocation_linux.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace LockLocation {

namespace {

bool isPrivateDirectory(const std::string &path)
{
    struct stat st = {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The directory, made 0700 when it does not exist yet, if it is private.
bool privateDirectory(const std::string &path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return isPrivateDirectory(path);
}

} // namespace

std::optional<std::string> lockPath(const std::string &name, const char *runtimeDirectory,
                                    const std::string &sharedTemp, const std::string &home)
{
    const std::string file = "/" + name + ".lock";
    if (runtimeDirectory && *runtimeDirectory && isPrivateDirectory(runtimeDirectory))
        return runtimeDirectory + file;
    const std::string own = name + "-" + std::to_string(getuid());
    if (privateDirectory(sharedTemp + "/" + own))
        return sharedTemp + "/" + own + file;
    if (!home.empty() && privateDirectory(home + "/." + own))
        return home + "/." + own + file;
    return std::nullopt;
}

} // namespace LockLocation
