#include "SingleInstanceGuard.h"

#include "LockLocation_linux.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string homeDirectory()
{
    const char *home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd *entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    return home ? home : "";
}

std::optional<std::string> lockPath(const std::string &name)
{
    return LockLocation::lockPath(name, std::getenv("XDG_RUNTIME_DIR"), "/tmp", homeDirectory());
}

// flock() again after a signal.
int lockFile(int fd, int operation)
{
    int rc;
    do {
        rc = flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const std::string &name)
{
    // Close-on-exec, so that programs we start (a browser, a text editor)
    // never inherit the lock and keep it after we end.
    const std::optional<std::string> path = lockPath(name);
    if (!path)
        return;
    const int fd = open(path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    struct stat st = {};
    if (fstat(fd, &st) != 0 || st.st_uid != getuid() || !S_ISREG(st.st_mode)) {
        close(fd);
        return;
    }
    if (lockFile(fd, LOCK_EX | LOCK_NB) != 0) {
        m_anotherCopy = errno == EWOULDBLOCK;
        close(fd);
        return;
    }
    m_handle = fd;
}

bool SingleInstanceGuard::isHeld(const std::string &name)
{
    // Each place a copy may have chosen: it may have run with another runtime
    // folder, or none.
    for (const std::string &path : LockLocation::possiblePaths(name, std::getenv("XDG_RUNTIME_DIR"),
                                                               "/tmp", homeDirectory())) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st = {};
        const bool held = fstat(fd, &st) == 0 && st.st_uid == getuid() && S_ISREG(st.st_mode) &&
                          lockFile(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        close(fd);
        if (held)
            return true;
    }
    return false;
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_handle >= 0)
        close(static_cast<int>(m_handle));
}
