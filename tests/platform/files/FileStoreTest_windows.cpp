/*
 * Checks how FileStore behaves on Windows when another handle has the same file open, when the
 * file is read-only and when something occupies the name of its temporary file. The tables of
 * OpenCase pair an access with a share mode; for each row OtherHandle opens the file, the
 * operation runs beside it, and the outcome is compared with the row. A refusal must name the file
 * and leave its content as it was. Handles must be closed before a round rewrites or replaces the
 * file, so their scopes matter.
 */
#include "FileStore.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

namespace fs = std::filesystem;

// A handle that another program keeps open on a file.
class OtherHandle
{
public:
    // The file must exist already, since OPEN_EXISTING creates nothing. A failed open is kept as
    // INVALID_HANDLE_VALUE, and the tests check isOpen before they rely on the handle.
    OtherHandle(const fs::path &file, DWORD access, DWORD share)
        : m_handle(CreateFileW(file.c_str(), access, share, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~OtherHandle()
    {
        if (isOpen())
            CloseHandle(m_handle);
    }
    // A copy would close the same handle a second time.
    OtherHandle(const OtherHandle &) = delete;
    OtherHandle &operator=(const OtherHandle &) = delete;

    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

    // What a read through this handle sees now, from the start.
    std::string readAll() const
    {
        // Reading moves the handle's position, so it is set back first. At most 4096 bytes are
        // read, and the handle must have been opened for reading.
        SetFilePointer(m_handle, 0, nullptr, FILE_BEGIN);
        std::string bytes(4096, '\0');
        DWORD n = 0;
        ReadFile(m_handle, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
        bytes.resize(n);
        return bytes;
    }

private:
    HANDLE m_handle;
};

struct OpenCase
{
    const char *label;
    DWORD access;
    DWORD share;
    bool allowed; // the operation may go on beside this handle
};

class FileStoreOnWindows : public testing::Test
{
protected:
    TempDirectory dir;
    // Built from dir, so it has to be declared after it: members are initialised in the order of
    // their declaration.
    fs::path file = dir / "hourwick.ini";
    const std::string old = "[Form1]\r\nShowCmd=1\r\n\r\n";

    // Expects that file held old before the call and was alone in the folder, so that a temporary
    // file left behind shows up in the listing. A missing error ends only this helper, not the
    // test that called it.
    void expectRefusedAndOldContentWhole(const FileStore::Error &error, const char *label)
    {
        ASSERT_TRUE(error) << label;
        EXPECT_NE(error->find(file.string()), std::string::npos) << label << ": " << *error;
        EXPECT_EQ(readBytes(file), old) << label;
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"hourwick.ini"}) << label;
    }
};

// The file is renamed over, which the system refuses while another handle
// has it open, however it shares it: the call fails and the file stays whole.
TEST_F(FileStoreOnWindows, AFileOpenElsewhereIsNotReplacedAndStaysWhole)
{
    const OpenCase cases[] = {
        {"reading, sharing reading", GENERIC_READ, FILE_SHARE_READ, false},
        {"reading, sharing everything but deleting", GENERIC_READ,
         FILE_SHARE_READ | FILE_SHARE_WRITE, false},
        {"reading, sharing reading and deleting", GENERIC_READ,
         FILE_SHARE_READ | FILE_SHARE_DELETE, false},
        {"reading, sharing everything", GENERIC_READ,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false},
        {"writing, sharing everything", GENERIC_WRITE,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false},
    };
    for (const auto &c : cases) {
        // The round before left "new" in the file, so the old content is put back.
        writeBytes(file, old);
        {
            // The inner block closes the other handle before the replacement that must succeed.
            OtherHandle other(file, c.access, c.share);
            ASSERT_TRUE(other.isOpen()) << c.label;
            expectRefusedAndOldContentWhole(FileStore::replaceFile(file, "[Form1]\r\nShowCmd=2\r\n"),
                                            c.label);
        }
        // Once the other handle is gone, the same call goes through.
        EXPECT_EQ(FileStore::replaceFile(file, "new"), std::nullopt) << c.label;
        EXPECT_EQ(readBytes(file), "new") << c.label;
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"hourwick.ini"}) << c.label;
    }
}

TEST_F(FileStoreOnWindows, AReadOnlyFileIsNotReplaced)
{
    writeBytes(file, old);
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    // isReadOnly is checked on both sides of the refused call, which must not clear the attribute
    // in passing.
    ASSERT_TRUE(FileStore::isReadOnly(file));
    const FileStore::Error error = FileStore::replaceFile(file, "new");
    expectRefusedAndOldContentWhole(error, "read-only");
    EXPECT_NE(error->find("read-only"), std::string::npos) << *error;
    EXPECT_TRUE(FileStore::isReadOnly(file));
    // With nothing else changed, the same call now succeeds, which shows that the attribute alone
    // was the obstacle.
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(FileStore::isReadOnly(file));
    EXPECT_EQ(FileStore::replaceFile(file, "new"), std::nullopt);
    EXPECT_EQ(readBytes(file), "new");
}

TEST_F(FileStoreOnWindows, AFolderInTheWayOfTheTemporaryFileLeavesTheFileWhole)
{
    writeBytes(file, old);
    // The temporary file has a fixed name here, the file's own with ".new" after it, so a folder
    // of that name keeps it from being made.
    fs::create_directory(dir / "hourwick.ini.new");
    const FileStore::Error error = FileStore::replaceFile(file, "new");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(file.string()), std::string::npos) << *error;
    EXPECT_EQ(readBytes(file), old);
    // The folder in the way must survive the failed call too.
    EXPECT_TRUE(fs::is_directory(dir / "hourwick.ini.new"));
}

// The log and the run record are written in place: beside a reader that lets
// others write, they are; beside one that does not, or beside another writer,
// the call fails naming the file and nothing of the file changes.
TEST_F(FileStoreOnWindows, WritesInPlaceGoOnOnlyBesideHandlesThatShareWriting)
{
    // Windows compares sharing both ways: the new access must be allowed by the handles already
    // open, and their access by the share mode of the new open. The last row shares everything, so
    // it is the second half that refuses the call: the writes do not put up with another writer.
    const OpenCase cases[] = {
        {"reading, sharing reading and writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
         true},
        {"reading, sharing everything", GENERIC_READ,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true},
        {"reading, sharing reading", GENERIC_READ, FILE_SHARE_READ, false},
        {"writing, sharing everything", GENERIC_WRITE,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false},
    };
    const fs::path log = dir / "log.txt";
    for (const auto &c : cases) {
        writeBytes(log, "0123456789\r\n");
        // Lives until the end of the round and is closed before the next one writes the file
        // afresh.
        OtherHandle other(log, c.access, c.share);
        ASSERT_TRUE(other.isOpen()) << c.label;

        // Starts as true, so the false expected below must have been set by the call, even when
        // the append is refused.
        bool changed = true;
        // 12 is the size of the file just written: ten digits and the two bytes of the line
        // ending.
        const FileStore::Error appended = FileStore::appendToFile(log, "line\r\n", 12, changed);
        EXPECT_FALSE(changed) << c.label;
        // Offset 2 counts from 0, so "AB" takes the place of "23" and "0123456789" becomes
        // "01AB456789" with its length unchanged.
        const FileStore::Error overwritten = FileStore::overwriteAt(log, 2, "AB");
        if (c.allowed) {
            EXPECT_EQ(appended, std::nullopt) << c.label;
            EXPECT_EQ(overwritten, std::nullopt) << c.label;
            // What was written reaches the disk beside the same readers.
            EXPECT_EQ(FileStore::flushFile(log), std::nullopt) << c.label;
            EXPECT_EQ(readBytes(log), "01AB456789\r\nline\r\n") << c.label;
            // This handle was open before the writes and must still see them.
            EXPECT_EQ(other.readAll(), "01AB456789\r\nline\r\n") << c.label;
        } else {
            // The overwrite is tried even after the append has failed, so both refusals are
            // checked in each such row.
            for (const FileStore::Error &error : {appended, overwritten}) {
                ASSERT_TRUE(error) << c.label;
                EXPECT_NE(error->find(log.string()), std::string::npos) << *error;
            }
            EXPECT_EQ(readBytes(log), "0123456789\r\n") << c.label;
        }
    }
}

// The settings file and the log are read with others allowed to read, not to
// write: a file that another handle may write is refused, naming it.
TEST_F(FileStoreOnWindows, ReadingGoesOnOnlyWhileNoOtherHandleMayWrite)
{
    // Two handles that only read never disturb each other here. The writers are refused whatever
    // they share, because the read does not itself share writing.
    const OpenCase cases[] = {
        {"reading, sharing reading", GENERIC_READ, FILE_SHARE_READ, true},
        {"reading, sharing everything", GENERIC_READ,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true},
        {"writing, sharing everything", GENERIC_WRITE,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false},
        {"writing, sharing reading", GENERIC_WRITE, FILE_SHARE_READ, false},
        {"reading and writing, sharing nothing", GENERIC_READ | GENERIC_WRITE, 0, false},
    };
    // Written once for all rows, as nothing in the loop changes it.
    writeBytes(file, old);
    for (const auto &c : cases) {
        OtherHandle other(file, c.access, c.share);
        ASSERT_TRUE(other.isOpen()) << c.label;
        const FileStore::ReadResult read = FileStore::readFile(file);
        // A refused file still counts as existing, so a caller can tell it from one that is
        // absent.
        EXPECT_TRUE(read.exists) << c.label;
        std::string scanned;
        const FileStore::Error scan =
            FileStore::scanFile(file, [&](std::string_view chunk) { scanned.append(chunk); });
        if (c.allowed) {
            EXPECT_EQ(read.error, std::nullopt) << c.label;
            EXPECT_EQ(read.bytes, old) << c.label;
            EXPECT_EQ(scan, std::nullopt) << c.label;
            EXPECT_EQ(scanned, old) << c.label;
        } else {
            ASSERT_TRUE(read.error) << c.label;
            EXPECT_NE(read.error->find(file.string()), std::string::npos) << *read.error;
            EXPECT_TRUE(read.bytes.empty()) << c.label;
            ASSERT_TRUE(scan) << c.label;
            EXPECT_NE(scan->find(file.string()), std::string::npos) << *scan;
            // On a refusal the callback must not have been given any bytes.
            EXPECT_TRUE(scanned.empty()) << c.label;
        }
    }
}

TEST_F(FileStoreOnWindows, TheLeftoverTemporaryIsRemovedAndNothingElse)
{
    // log.txt.new has the right ending but belongs to another file, and only the temporary of the
    // file passed in may go.
    const std::vector<std::string> kept = {"hourwick.ini",     "log.txt",
                                           "hourwick.ini.bak", "hourwick.ini.new.bak",
                                           "log.txt.new",      "xhourwick.ini.new"};
    for (const auto &name : kept)
        writeBytes(dir / name, "keep");
    writeBytes(dir / "hourwick.ini.new", "half");
    FileStore::removeLeftoverTemporaries(file);
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"hourwick.ini", "hourwick.ini.bak", "hourwick.ini.new.bak",
                                        "log.txt", "log.txt.new", "xhourwick.ini.new"}));
}

} // namespace
