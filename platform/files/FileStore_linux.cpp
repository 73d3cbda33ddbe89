#include "FileStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileStore {

namespace {

std::string describe(const char *action, const std::filesystem::path &file, int error)
{
    return std::string(action) + " \"" + file.string() + "\": " + std::strerror(error);
}

// The refusal of anything but a regular file: reading a FIFO could wait for
// ever and reading a device could never end.
std::string refuse(const char *action, const std::filesystem::path &file, mode_t mode)
{
    if (S_ISDIR(mode))
        return describe(action, file, EISDIR);
    const char *kind = S_ISFIFO(mode)   ? "a FIFO"
                       : S_ISSOCK(mode) ? "a socket"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                                        : "of an unknown kind";
    return std::string(action) + " \"" + file.string() + "\": not a regular file but " + kind;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Closes a descriptor when it goes out of scope.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

// Opens an existing file for writing without ever waiting (for a FIFO's
// reader), refusing anything but a regular file; st gets its status.
Error openForWriting(const std::filesystem::path &file, int flags, const char *action,
                     Descriptor &out, struct stat &st)
{
    out.fd = open(file.c_str(), flags | O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (out.fd < 0 || fstat(out.fd, &st) != 0)
        return describe(action, file, errno);
    if (!S_ISREG(st.st_mode))
        return refuse("Cannot write file", file, st.st_mode);
    return std::nullopt;
}

void syncDirectory(const std::filesystem::path &directory)
{
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

Error refuseLinkLoop(const char *action, const std::filesystem::path &file)
{
    // The system's own walk of the links tells: the link is there, what it
    // leads to is not, for too many links.
    struct stat st = {};
    if (lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) || stat(file.c_str(), &st) == 0 ||
        errno != ELOOP)
        return std::nullopt;
    return std::string(action) + " \"" + file.string() + "\": a loop of symbolic links";
}

std::optional<FileIdentity> identify(const std::filesystem::path &file)
{
    struct stat st = {};
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileIdentity{
        static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
        static_cast<std::uint64_t>(st.st_size),
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

bool exists(const std::filesystem::path &file)
{
    struct stat st = {};
    return stat(file.c_str(), &st) == 0;
}

void createPrivateDirectories(const std::filesystem::path &directory)
{
    std::error_code error;
    if (directory.empty() || std::filesystem::is_directory(directory, error))
        return;
    if (directory.has_relative_path() && directory.parent_path() != directory)
        createPrivateDirectories(directory.parent_path());
    mkdir(directory.c_str(), 0700);
}

bool isReadOnly(const std::filesystem::path &file)
{
    struct stat st = {};
    return stat(file.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}

Error scanFile(const std::filesystem::path &file,
               const std::function<void(std::string_view chunk)> &consumer)
{
    // Looked at before the open (a socket cannot be opened at all) and again
    // after it, on what was opened; the open itself never waits for a writer.
    struct stat st = {};
    if (stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return refuse("Cannot open file", file, st.st_mode);
    Descriptor in{open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (in.fd < 0)
        return describe("Cannot open file", file, errno);
    if (fstat(in.fd, &st) != 0)
        return describe("Cannot open file", file, errno);
    if (!S_ISREG(st.st_mode))
        return refuse("Cannot open file", file, st.st_mode);
    // Reads of up to a megabyte, but no buffer larger than the file needs.
    const std::size_t chunkSize =
        std::clamp<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, 4096, 1 << 20);
    std::string buffer(chunkSize, '\0');
    while (true) {
        const ssize_t n = read(in.fd, buffer.data(), chunkSize);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return describe("Cannot read file", file, errno);
        }
        if (n == 0)
            return std::nullopt;
        consumer(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
}

namespace {

std::filesystem::path directoryOf(const std::filesystem::path &file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The way of a folder where no temporary file can be made: the existing file
// is overwritten from its start and cut to the new length.
Error writeInPlace(const std::filesystem::path &file, std::string_view bytes)
{
    Descriptor out{-1};
    struct stat st = {};
    if (Error error = openForWriting(file, 0, "Cannot write file", out, st))
        return error;
    if (!writeAll(out.fd, bytes) || ftruncate(out.fd, static_cast<off_t>(bytes.size())) != 0 ||
        fsync(out.fd) != 0)
        return describe("Cannot write file", file, errno);
    return std::nullopt;
}

// The names replaceFile gives its temporary files: the file's name, ".", the
// six letters or digits that mkostemps chooses, and ".tmp". The suffix keeps
// the user's own "log.txt.backup" from ever looking like one.
constexpr std::string_view TemporarySuffix = ".tmp";

bool isTemporaryName(const std::string &name, const std::string &fileName)
{
    const std::size_t size = fileName.size() + 7 + TemporarySuffix.size();
    if (name.size() != size || !name.starts_with(fileName) || name[fileName.size()] != '.' ||
        !name.ends_with(TemporarySuffix))
        return false;
    const auto letters = name.begin() + static_cast<std::ptrdiff_t>(fileName.size() + 1);
    return std::all_of(letters, letters + 6, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

} // namespace

void removeLeftoverTemporaries(const std::filesystem::path &file)
{
    const std::filesystem::path target = finalTarget(file);
    const std::string fileName = target.filename().string();
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(directoryOf(target), error)) {
        const std::string name = entry.path().filename().string();
        struct stat st = {};
        if (isTemporaryName(name, fileName) && lstat(entry.path().c_str(), &st) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == getuid())
            unlink(entry.path().c_str());
    }
}

Error replaceFile(const std::filesystem::path &link, std::string_view bytes)
{
    // The rename would put a plain file in the place of one of the links.
    if (Error loop = refuseLinkLoop("Cannot write file", link))
        return loop;
    const std::filesystem::path file = finalTarget(link);
    struct stat old = {};
    const bool existed = stat(file.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return refuse("Cannot write file", file, old.st_mode);

    const std::filesystem::path directory = directoryOf(file);
    std::string temporary =
        (directory / (file.filename().string() + ".XXXXXX" + std::string(TemporarySuffix)))
            .string();
    Descriptor out{
        mkostemps(temporary.data(), static_cast<int>(TemporarySuffix.size()), O_CLOEXEC)};
    if (out.fd < 0) {
        const int error = errno;
        if (existed && (error == EACCES || error == EPERM))
            return writeInPlace(file, bytes);
        return describe("Cannot create file", file, error);
    }

    // The new file gets the old one's permissions, or those of a new file.
    mode_t mode;
    if (existed) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }

    int error = 0;
    if (!writeAll(out.fd, bytes) || fchmod(out.fd, mode) != 0 || fsync(out.fd) != 0)
        error = errno;
    if (close(out.fd) != 0 && error == 0)
        error = errno;
    out.fd = -1;
    if (error == 0 && rename(temporary.c_str(), file.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return describe("Cannot write file", file, error);
    }
    syncDirectory(directory);
    return std::nullopt;
}

Error overwriteAt(const std::filesystem::path &file, std::uint64_t offset, std::string_view bytes)
{
    Descriptor out{-1};
    struct stat st = {};
    if (Error error = openForWriting(file, 0, "Cannot write file", out, st))
        return error;
    while (!bytes.empty()) {
        const ssize_t n = pwrite(out.fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return describe("Cannot write file", file, errno);
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
    return std::nullopt;
}

Error flushFile(const std::filesystem::path &file)
{
    Descriptor out{-1};
    struct stat st = {};
    if (Error error = openForWriting(file, 0, "Cannot write file", out, st))
        return error;
    if (fdatasync(out.fd) != 0)
        return describe("Cannot write file", file, errno);
    return std::nullopt;
}

Error appendToFile(const std::filesystem::path &file, std::string_view bytes,
                   std::uint64_t expectedSize, bool &changed)
{
    changed = false;
    Descriptor out{-1};
    struct stat st = {};
    if (Error error = openForWriting(file, O_APPEND, "Cannot open file", out, st))
        return error;
    if (static_cast<std::uint64_t>(st.st_size) != expectedSize) {
        changed = true;
        return std::nullopt;
    }
    if (!writeAll(out.fd, bytes) || fdatasync(out.fd) != 0) {
        const int error = errno;
        // Take back whatever part of the line reached the file.
        if (ftruncate(out.fd, static_cast<off_t>(expectedSize)) == 0)
            fdatasync(out.fd);
        return describe("Cannot write file", file, error);
    }
    return std::nullopt;
}

} // namespace FileStore
