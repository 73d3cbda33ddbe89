#pragma once

#include <optional>
#include <string>
#include <vector>

// Where the single-instance lock of a POSIX session lives: in the session's
// runtime directory when it is the user's own, otherwise in a directory that
// only the user can write, so that nobody else can take the lock first (and
// block the program) or replace it (and switch the guard off).
namespace LockLocation {

// The lock file's path for the given name: runtimeDirectory/name.lock when
// that directory is the user's and closed to others; else inside
// sharedTemp/name-UID, made 0700 now if missing; else, when another user
// holds that name, inside home/.name-UID. Each directory is checked: it is no
// link, belongs to the user and nobody else may write it. Nothing when no
// such directory can be had.
std::optional<std::string> lockPath(const std::string &name, const char *runtimeDirectory,
                                    const std::string &sharedTemp, const std::string &home);

// Every path lockPath() may choose for these folders, in its order, whatever
// the folders are; nothing is made.
std::vector<std::string> possiblePaths(const std::string &name, const char *runtimeDirectory,
                                       const std::string &sharedTemp, const std::string &home);

} // namespace LockLocation
