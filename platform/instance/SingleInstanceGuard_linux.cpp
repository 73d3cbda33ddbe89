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

std::optional<std::string> lockPath(const std::string &name)
{
    const char *home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd *entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    return LockLocation::lockPath(name, std::getenv("XDG_RUNTIME_DIR"), "/tmp", home ? home : "");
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
    int rc;
    do {
        rc = flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        m_anotherCopy = errno == EWOULDBLOCK;
        close(fd);
        return;
    }
    m_handle = fd;
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_handle >= 0)
        close(static_cast<int>(m_handle));
}
