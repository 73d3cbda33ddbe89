/*
 * Holds the path handling and whole-file reading built on the per-platform primitives exists(),
 * refuseLinkLoop() and scanFile(). Failures come back as text, not as exceptions from the
 * filesystem calls, which get an error_code where they touch the disk.
 */
#include "FileStore.h"

namespace FileStore {

std::string pathText(const std::filesystem::path &file)
{
    std::filesystem::path shown = file;
    shown.make_preferred();
    const std::u8string utf8 = shown.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::filesystem::path finalTarget(const std::filesystem::path &file)
{
    // A bounded walk, as the system's own, so that a loop of links ends.
    std::filesystem::path target = file;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error))
            return target;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            return target;
        // A relative link counts from the link's own folder: /a/x pointing to b leads to /a/b.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

std::filesystem::path unusedBackupPath(const std::filesystem::path &file)
{
    std::filesystem::path backup = file;
    backup += ".bak";
    // exists() follows links and so misses a looping one; the second test keeps its name from
    // being taken as unused.
    for (int n = 1; FileStore::exists(backup) || refuseLinkLoop("", backup); ++n) {
        // Starts again from the plain name, so suffixes do not pile up: x.bak, then x.1.bak.
        backup = file;
        backup += "." + std::to_string(n) + ".bak";
    }
    return backup;
}

Error removeFile(const std::filesystem::path &file)
{
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error)
        return "Cannot delete file \"" + pathText(file) + "\": " + error.message();
    return std::nullopt;
}

ReadResult readFile(const std::filesystem::path &file)
{
    ReadResult result;
    if ((result.error = refuseLinkLoop("Cannot open file", file))) {
        // Something is there, but nothing that holds bytes.
        result.exists = true;
        return result;
    }
    result.exists = FileStore::exists(file);
    if (!result.exists)
        return result;
    result.error = scanFile(file, [&](std::string_view chunk) { result.bytes.append(chunk); });
    // Chunks read before the failure are dropped, so no caller gets part of a file.
    if (result.error)
        result.bytes.clear();
    return result;
}

} // namespace FileStore
