/*
 * Picks the folder for a lock file from up to three candidates, built in one place by
 * lockFolders() so that both public functions agree on names and order. lockPath() checks the
 * folders on disk, may create one and stops at the first that is private; possiblePaths() only
 * puts the strings together.
 */
#include "LockLocation_linux.h"

#include <array>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace LockLocation {

namespace {

bool isPrivateDirectory(const std::string &path)
{
    // lstat() does not follow a link, so a link to a private directory is refused. Mode 0755
    // passes, 0775 does not.
    struct stat st = {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The directory, made 0700 when it does not exist yet, if it is private.
bool privateDirectory(const std::string &path)
{
    // An existing entry is no failure yet: it may be the user's from an earlier run or someone
    // else's, which the check below decides.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return isPrivateDirectory(path);
}

// The three folders a lock may live in, in the order they are tried; empty
// for one that is not given.
std::array<std::string, 3> lockFolders(const std::string &name, const char *runtimeDirectory,
                                       const std::string &sharedTemp, const std::string &home)
{
    // For the name "app" and user 1000 the folders are sharedTemp/app-1000 and home/.app-1000.
    const std::string own = name + "-" + std::to_string(getuid());
    return {runtimeDirectory && *runtimeDirectory ? std::string(runtimeDirectory) : std::string(),
            sharedTemp + "/" + own, home.empty() ? std::string() : home + "/." + own};
}

std::string lockFile(const std::string &folder, const std::string &name)
{
    return folder + "/" + name + ".lock";
}

} // namespace

std::optional<std::string> lockPath(const std::string &name, const char *runtimeDirectory,
                                    const std::string &sharedTemp, const std::string &home)
{
    const auto [runtime, temp, own] = lockFolders(name, runtimeDirectory, sharedTemp, home);
    // The runtime directory is only checked, never created, unlike the two after it.
    if (!runtime.empty() && isPrivateDirectory(runtime))
        return lockFile(runtime, name);
    if (privateDirectory(temp))
        return lockFile(temp, name);
    if (!own.empty() && privateDirectory(own))
        return lockFile(own, name);
    return std::nullopt;
}

std::vector<std::string> possiblePaths(const std::string &name, const char *runtimeDirectory,
                                       const std::string &sharedTemp, const std::string &home)
{
    std::vector<std::string> paths;
    // Folders that lockPath() would refuse are listed too; only those not given are left out.
    for (const std::string &folder : lockFolders(name, runtimeDirectory, sharedTemp, home)) {
        if (!folder.empty())
            paths.push_back(lockFile(folder, name));
    }
    return paths;
}

} // namespace LockLocation
