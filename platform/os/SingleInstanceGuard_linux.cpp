#include "SingleInstanceGuard.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The session's own runtime directory when it is ours; otherwise a name in
// /tmp that carries the user id.
std::string lockPath(const std::string &name)
{
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        struct stat st = {};
        if (stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid())
            return std::string(runtime) + "/" + name + ".lock";
    }
    return "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const std::string &name)
{
    // Close-on-exec, so that programs we start (a browser, a text editor)
    // never inherit the lock and keep it after we end.
    const int fd = open(lockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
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
