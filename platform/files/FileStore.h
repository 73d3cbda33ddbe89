#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The few file operations the records need, each either done whole or not at
// all. Failures come back as the text the user is shown: it names the file
// and the system's reason.
namespace FileStore {

using Error = std::optional<std::string>;

// A path as the user is shown it and as the toolkit takes it: UTF-8, with the
// system's own separator throughout (backslashes on Windows).
std::string pathText(const std::filesystem::path &file);

// Tells whether a file changed since it was last seen.
struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileIdentity &) const = default;
};

// The identity of an existing regular file, nothing when there is none.
std::optional<FileIdentity> identify(const std::filesystem::path &file);

bool exists(const std::filesystem::path &file);

// Creates the missing folders of a path, each for its owner alone (0700 on
// POSIX), as the user's data folders are made. A failure shows at the write
// that follows, which names the file.
void createPrivateDirectories(const std::filesystem::path &directory);

// Where a write of the path lands: the final target of a symbolic link (of a
// chain of them), the path itself otherwise.
std::filesystem::path finalTarget(const std::filesystem::path &file);

// The refusal, naming the path, of a symbolic link whose chain never reaches
// anything but links: a loop (hourwick.ini -> b.ini -> hourwick.ini), or more
// links than the system follows. Nothing for any other path. Reading and
// replacing a file refuse such a path with it.
Error refuseLinkLoop(const char *action, const std::filesystem::path &file);

// True when the file exists and is marked read-only: on POSIX its owner has
// no write permission (decided from the mode, so that it holds for root too).
bool isReadOnly(const std::filesystem::path &file);

struct ReadResult
{
    bool exists = false;
    std::string bytes;
    Error error;
};
// Reads a whole file; a missing file is not an error. Reading never blocks:
// a FIFO, a device or a socket (or a link to one), and a loop of links, are
// refused with a reason.
ReadResult readFile(const std::filesystem::path &file);

// Feeds an existing file to the consumer in chunks, without holding it whole.
Error scanFile(const std::filesystem::path &file,
               const std::function<void(std::string_view chunk)> &consumer);

// Replaces the file's content, or creates it: the bytes go to a temporary file
// in the same directory, reach the disk, and the temporary file is renamed over
// the old one (keeping its permissions). A crash or a failure part way leaves
// the old file as it was. A symbolic link stays a link: its target is replaced,
// with the temporary file beside the target. Where no temporary file can be
// created (a folder the user may not write), an existing file is written in
// place instead. Anything but a regular file is refused, a loop of links too.
Error replaceFile(const std::filesystem::path &file, std::string_view bytes);

// Removes the temporary files of replaceFile that a crash left beside the file
// (beside its target, for a link). Only names of exactly that form are touched.
void removeLeftoverTemporaries(const std::filesystem::path &file);

// Appends bytes to an existing file whose size must still be expectedSize.
// A failure part way cuts the file back to that size. changed is set, with no
// error and nothing written, when the file is no longer of that size.
Error appendToFile(const std::filesystem::path &file, std::string_view bytes,
                   std::uint64_t expectedSize, bool &changed);

// Writes bytes over an existing regular file's at the offset, without the cost
// of replacing the file. They are in the system's hands when this returns, so
// they outlive the program however it ends, but reach the disk only with the
// system's own write-back or flushFile.
Error overwriteAt(const std::filesystem::path &file, std::uint64_t offset, std::string_view bytes);

// Makes everything written to an existing regular file reach the disk.
Error flushFile(const std::filesystem::path &file);

// Where a copy of a damaged file is kept: the file's own name with ".bak"
// added, or with ".1.bak", ".2.bak" ... when an earlier copy is there.
std::filesystem::path unusedBackupPath(const std::filesystem::path &file);

// Removes a file; a missing one is no error.
Error removeFile(const std::filesystem::path &file);

} // namespace FileStore
