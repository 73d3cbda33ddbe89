/*
 * Reads, writes and inspects files through the Win32 API. An operation that returns Error gives
 * back text with the action, the path and usually the system's reason, or nullopt on success.
 * replaceFile() writes the whole content to a ".new" sibling, flushes it and renames it over the
 * target, so the old content stays in place until the new one is complete. overwriteAt() and
 * appendToFile() change the file in place; overwriteAt() does not flush, so its bytes are only
 * sure to reach the disk after flushFile(). No state is kept between calls.
 */
#include "FileStore.h"

#include <algorithm>
#include <windows.h>

namespace FileStore {

namespace {

// The system's reason in the user's language, as UTF-8 like every message
// text: the wide text, since the ANSI one is in the code page.
std::string systemReason(DWORD error)
{
    wchar_t *text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // pointer, so it must go back through LocalFree. IGNORE_INSERTS is needed because no arguments
    // are passed for placeholders in the message.
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::wstring wide = n ? std::wstring(text, n) : std::wstring();
    if (text)
        LocalFree(text);
    // System messages end in a full stop and a line break: "Access is denied.\r\n" becomes "Access
    // is denied", which fits at the end of describe()'s sentence.
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.' ||
                             wide.back() == L' '))
        wide.pop_back();
    if (wide.empty())
        return "error " + std::to_string(error);
    // The first call only measures. Since the length is passed explicitly, no terminating null is
    // counted and the string gets exactly the bytes of the text.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                          nullptr, 0, nullptr, nullptr);
    std::string reason(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), reason.data(),
                        bytes, nullptr, nullptr);
    return reason;
}

// Takes the error code as a parameter because later system calls, even those made in building this
// text, may change GetLastError(). Callers fetch it right after the failure.
std::string describe(const char *action, const std::filesystem::path &file, DWORD error)
{
    return std::string(action) + " \"" + pathText(file) + "\": " + systemReason(error);
}

// Owns a handle and closes it at the end of the scope. INVALID_HANDLE_VALUE means there is nothing
// to close, which also lets replaceFile() close early without a second close here.
struct Handle
{
    HANDLE h;
    ~Handle()
    {
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
};

bool writeAll(HANDLE h, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        // WriteFile takes a 32-bit length, so the size is capped at 1 MiB before the cast: 2.5 MiB
        // goes out as 1, 1 and 0.5.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 20));
        if (!WriteFile(h, bytes.data(), chunk, &written, nullptr))
            return false;
        // Advances by what was really written, not by what was asked for, so a short write
        // continues where it stopped.
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

Error refuseLinkLoop(const char *action, const std::filesystem::path &file)
{
    // The link itself is there, but the system cannot resolve where it leads.
    const DWORD attributes = GetFileAttributesW(file.c_str());
    // A missing file or one that is not a reparse point cannot be a loop, so the caller goes on.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return std::nullopt;
    // Opening without FILE_FLAG_OPEN_REPARSE_POINT makes the system follow the links, which is the
    // test itself. FILE_FLAG_BACKUP_SEMANTICS allows the target to be a directory.
    const Handle target{CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    // Only the unresolvable name is reported here; after any other failure the caller carries on
    // and meets it in its own calls.
    if (target.h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_CANT_RESOLVE_FILENAME)
        return std::nullopt;
    return std::string(action) + " \"" + file.string() + "\": a loop of symbolic links";
}

std::optional<FileIdentity> identify(const std::filesystem::path &file)
{
    // Asking for attributes alone is enough for the identity, and the sharing flags let others
    // keep reading and writing the file.
    Handle h{CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    BY_HANDLE_FILE_INFORMATION info{};
    if (h.h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(h.h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    // Windows splits each 64-bit number into two halves. The high one must be widened before the
    // shift: high 1 and low 5 give 4294967301.
    return FileIdentity{
        info.dwVolumeSerialNumber, (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
        (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
        static_cast<std::int64_t>((std::uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32) |
                                  info.ftLastWriteTime.dwLowDateTime)};
}

bool exists(const std::filesystem::path &file)
{
    // True for directories too, and for a link whose target is gone, as the attributes are those
    // of the link itself.
    return GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void createPrivateDirectories(const std::filesystem::path &directory)
{
    // New folders under the user's profile are the user's alone by inheritance.
    std::error_code error;
    std::filesystem::create_directories(directory, error);
}

bool isReadOnly(const std::filesystem::path &file)
{
    const DWORD attributes = GetFileAttributesW(file.c_str());
    // A file that does not exist counts as writable, so replaceFile() can create it.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

Error scanFile(const std::filesystem::path &file,
               const std::function<void(std::string_view chunk)> &consumer)
{
    // Others may read the file meanwhile, not write it.
    Handle in{CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
    if (in.h == INVALID_HANDLE_VALUE)
        return describe("Cannot open file", file, GetLastError());
    static constexpr DWORD ChunkSize = 1 << 16;
    // One buffer serves every chunk, so the view given to the consumer holds only during that
    // call. If a later read fails, the consumer has already seen the earlier chunks.
    std::string buffer(ChunkSize, '\0');
    while (true) {
        DWORD n = 0;
        if (!ReadFile(in.h, buffer.data(), ChunkSize, &n, nullptr))
            return describe("Cannot read file", file, GetLastError());
        // A successful read of zero bytes is the end of the file; an empty file ends here without
        // a call to the consumer.
        if (n == 0)
            return std::nullopt;
        consumer(std::string_view(buffer.data(), n));
    }
}

void removeLeftoverTemporaries(const std::filesystem::path &file)
{
    // Must build the same name as replaceFile(), or a temporary left by an interrupted write would
    // stay behind.
    std::filesystem::path temporary = finalTarget(file);
    temporary += L".new";
    DeleteFileW(temporary.c_str());
}

Error replaceFile(const std::filesystem::path &link, std::string_view bytes)
{
    // The rename would put a plain file in the place of one of the links.
    if (Error loop = refuseLinkLoop("Cannot write file", link))
        return loop;
    const std::filesystem::path file = finalTarget(link);
    // Some systems rename over a read-only file, others refuse to: it is
    // refused here, before anything is written.
    if (isReadOnly(file))
        return "Cannot write file \"" + pathText(file) + "\": the file is read-only";
    // Placed beside the target, so the rename stays within one folder and needs no copying.
    std::filesystem::path temporary = file;
    temporary += L".new";
    {
        // CREATE_ALWAYS empties a leftover temporary, and the share mode of 0 keeps everyone else
        // out while it is written. The enclosing block closes the handle before the rename, which
        // would otherwise fail on the open file.
        Handle out{CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr)};
        if (out.h == INVALID_HANDLE_VALUE)
            return describe("Cannot create file", file, GetLastError());
        if (!writeAll(out.h, bytes) || !FlushFileBuffers(out.h)) {
            // Saved first, because the clean-up calls below may replace the error. The handle must
            // be closed before the delete, as it shares nothing.
            const DWORD error = GetLastError();
            CloseHandle(out.h);
            out.h = INVALID_HANDLE_VALUE;
            DeleteFileW(temporary.c_str());
            return describe("Cannot write file", file, error);
        }
    }
    if (!MoveFileExW(temporary.c_str(), file.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        return describe("Cannot write file", file, error);
    }
    return std::nullopt;
}

Error overwriteAt(const std::filesystem::path &file, std::uint64_t offset, std::string_view bytes)
{
    // OPEN_EXISTING neither creates nor truncates: bytes outside the written range keep their
    // values, and a missing file is an error.
    Handle out{CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (out.h == INVALID_HANDLE_VALUE)
        return describe("Cannot write file", file, GetLastError());
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(out.h, at, nullptr, FILE_BEGIN) || !writeAll(out.h, bytes))
        return describe("Cannot write file", file, GetLastError());
    return std::nullopt;
}

Error flushFile(const std::filesystem::path &file)
{
    // The system's cache of the file is one for all its handles: flushing
    // through this one writes what the earlier ones wrote.
    Handle out{CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (out.h == INVALID_HANDLE_VALUE || !FlushFileBuffers(out.h))
        return describe("Cannot write file", file, GetLastError());
    return std::nullopt;
}

Error appendToFile(const std::filesystem::path &file, std::string_view bytes,
                   std::uint64_t expectedSize, bool &changed)
{
    changed = false;
    // Readers (a viewer of the log) may keep the file open; no other writer
    // may come between the size check and the append.
    Handle out{CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (out.h == INVALID_HANDLE_VALUE)
        return describe("Cannot open file", file, GetLastError());
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(out.h, &size))
        return describe("Cannot open file", file, GetLastError());
    // A size mismatch is not an Error: nothing is written and nullopt is returned, so callers must
    // look at changed as well before taking the append as done.
    if (static_cast<std::uint64_t>(size.QuadPart) != expectedSize) {
        changed = true;
        return std::nullopt;
    }
    LARGE_INTEGER end{};
    end.QuadPart = size.QuadPart;
    if (!SetFilePointerEx(out.h, end, nullptr, FILE_BEGIN) || !writeAll(out.h, bytes) ||
        !FlushFileBuffers(out.h)) {
        const DWORD error = GetLastError();
        // Cuts the file back to its old length, so a failed append leaves no partial record: with
        // 100 bytes before and 30 of 50 written, it returns to 100. The error was saved above
        // because these calls may replace it.
        if (SetFilePointerEx(out.h, end, nullptr, FILE_BEGIN))
            SetEndOfFile(out.h);
        return describe("Cannot write file", file, error);
    }
    return std::nullopt;
}

} // namespace FileStore
