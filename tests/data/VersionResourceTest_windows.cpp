/*
 * Reads the version record and the icon of the running test executable through the Windows API and
 * compares them with fixed values. The version test loads the whole record into a buffer, then
 * looks up the binary version and the strings inside it. The icon test overlays packed structs on
 * the icon directory in the module's resources, then has Windows load the image itself.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

std::vector<char> ownVersionRecord()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<char> record(size);
    // A missing record (size 0) and a failed read both end as an empty vector, which the caller
    // asserts against before it queries anything.
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, record.data()))
        record.clear();
    return record;
}

std::string stringValue(std::vector<char> &record, const char *name)
{
    // The path names one string table by language and code page, so strings stored under another
    // table are not found and come back empty.
    const std::string key = std::string("\\StringFileInfo\\040904B0\\") + name;
    char *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(record.data(), key.c_str(), reinterpret_cast<void **>(&value), &length) ||
        length == 0)
        return {};
    // The length of a string value includes its terminating NUL, hence the minus one. Zero has
    // already returned above, where the subtraction would wrap round. The pointer leads into
    // record, so the text is copied out.
    return std::string(value, length - 1);
}

#pragma pack(push, 2)
// The stored entry is 14 bytes long. Under default packing this struct would grow to 16, and the
// entries in IconDirectory would start at offset 8 instead of 6.
struct IconDirectoryEntry
{
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInResource;
    WORD id;
};
struct IconDirectory
{
    WORD reserved;
    WORD type;
    WORD count;
    // Declared with one element, though count says how many follow in the resource. The test
    // asserts that count is 1 before it reads the entry.
    IconDirectoryEntry entries[1];
};
#pragma pack(pop)

TEST(VersionResource, FileVersionIsTheProjectsAndProductVersionIsOne)
{
    std::vector<char> record = ownVersionRecord();
    ASSERT_FALSE(record.empty());
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(record.data(), "\\", reinterpret_cast<void **>(&fixed), &length));
    // Each DWORD packs two 16-bit parts, the high word first: 0x00010001 and 0 give 1.1.0.0.
    const std::string fileVersion = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                    std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                    std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                                    std::to_string(LOWORD(fixed->dwFileVersionLS));
    // Written out here, not taken from the build that made the record: a
    // release changes this line with the project's version.
    EXPECT_EQ(fileVersion, "1.1.0.0");
    EXPECT_EQ(stringValue(record, "FileVersion"), "1.1.0.0");
    EXPECT_EQ(stringValue(record, "ProductVersion"), "1");
    EXPECT_EQ(stringValue(record, "ProductName"), "Hourwick");
}

TEST(VersionResource, IconIsOne32By32ImageOf32Bits)
{
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(found, nullptr);
    const auto *directory = static_cast<const IconDirectory *>(LockResource(LoadResource(nullptr, found)));
    ASSERT_NE(directory, nullptr);
    ASSERT_EQ(directory->count, 1);
    EXPECT_EQ(directory->entries[0].width, 32);
    EXPECT_EQ(directory->entries[0].height, 32);
    EXPECT_EQ(directory->entries[0].bitCount, 32);
    // The image itself is there and loads as an icon.
    HICON icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
    EXPECT_NE(icon, nullptr);
    if (icon)
        DestroyIcon(icon);
}

} // namespace
