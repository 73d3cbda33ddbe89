/*
 * Exercises FileStore on real Linux files: what it refuses to read or replace, how it writes
 * through symbolic links and into locked folders, and which temporary files it clears away. Every
 * test works in the fixture's own temporary folder, and most list the folder afterwards to catch
 * stray files. The test of the locked folder needs permissions to count, so it does its writing
 * through withoutPrivileges.
 */
#include "FileStore.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs work as a user without the power to ignore permissions: as is when the
// tests run as a plain user, in a child as "nobody" when they run as root.
// Returns work's result.
int withoutPrivileges(const fs::path &ownedTree, const std::function<int()> &work)
{
    // A plain user is already bound by permissions. Root is not, so a read-only folder would stop
    // nothing and the test would prove nothing.
    if (geteuid() != 0)
        return work();
    // Ownership is handed over while still root, so that the child owns the files as a plain
    // user's test would. The iterator does not visit the top folder itself, which is why that one
    // follows separately.
    for (const auto &entry : fs::recursive_directory_iterator(ownedTree)) {
        if (lchown(entry.path().c_str(), 65534, 65534) != 0)
            return 98;
    }
    if (lchown(ownedTree.c_str(), 65534, 65534) != 0)
        return 98;
    const pid_t pid = fork();
    if (pid == 0) {
        // The group goes first: once the user id is dropped, the process may no longer change its
        // group.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(99);
        // _exit ends the child without running the exit handlers it inherited from the test
        // program. The result travels as an exit status, so work must return 0 to 255 and keep
        // clear of 98, 99 and 100, which stand for a failed change of owner, a failed drop of
        // privileges and a child that did not exit normally.
        _exit(work());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

class FileStoreTest : public testing::Test
{
protected:
    TempDirectory dir;
};

TEST_F(FileStoreTest, FilesThatAreNotRegularAreRefusedWithTheirNameAndWhy)
{
    mkfifo((dir / "fifo").c_str(), 0600);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
    // hourwick.ini -> b.ini -> hourwick.ini
    fs::create_symlink("b.ini", dir / "hourwick.ini");
    // Either link can be made before its target exists, which is what allows the loop.
    fs::create_symlink("hourwick.ini", dir / "b.ini");
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (dir / "socket").string();
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    // Binding creates the socket's file in the folder; nothing ever listens on it.
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    fs::create_directory(dir / "folder");

    const struct
    {
        const char *name;
        const char *reason;
    } cases[] = {
        {"fifo", "not a regular file but a FIFO"},
        {"link-to-fifo", "not a regular file but a FIFO"},
        {"zero", "not a regular file but a character device"},
        {"socket", "not a regular file but a socket"},
        {"folder", "Is a directory"},
        {"hourwick.ini", "a loop of symbolic links"},
        {"b.ini", "a loop of symbolic links"},
    };
    for (const auto &c : cases) {
        const fs::path path = dir / c.name;
        // A FIFO without a writer would block an ordinary open for ever, and
        // /dev/zero would fill the memory: both come back at once.
        const FileStore::ReadResult read = FileStore::readFile(path);
        // Something of that name is there even when it cannot be read, so exists is true for the
        // looping links as well.
        EXPECT_TRUE(read.exists) << c.name;
        ASSERT_TRUE(read.error) << c.name;
        EXPECT_NE(read.error->find(path.string()), std::string::npos) << *read.error;
        EXPECT_NE(read.error->find(c.reason), std::string::npos) << *read.error;
        EXPECT_TRUE(read.bytes.empty());
        const FileStore::Error write = FileStore::replaceFile(path, "new");
        ASSERT_TRUE(write) << c.name;
        EXPECT_NE(write->find(c.reason), std::string::npos) << *write;
    }
    // A replacement by renaming would have put a regular file in the place of these entries, so
    // their kinds and link targets are checked after all the refused writes.
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_EQ(fs::read_symlink(dir / "hourwick.ini"), "b.ini");
    EXPECT_EQ(fs::read_symlink(dir / "b.ini"), "hourwick.ini");
    EXPECT_TRUE(fs::is_symlink(dir / "zero"));
    EXPECT_TRUE(fs::is_socket(dir / "socket"));
    close(sock);
}

TEST_F(FileStoreTest, ALinkStaysALinkAndItsTargetGetsTheContent)
{
    // The link lives in a folder of its own, its target in another.
    fs::create_directory(dir / "links");
    fs::create_directory(dir / "data");
    writeBytes(dir / "data" / "hourwick.ini", "old");
    // 0640 differs from the 0644 a new file gets under the common umask of 022, so the check below
    // shows that the old permissions were carried over.
    chmod((dir / "data" / "hourwick.ini").c_str(), 0640);
    fs::create_symlink("../data/hourwick.ini", dir / "links" / "hourwick.ini");
    // Two links must be followed: chain.ini leads to links/hourwick.ini, whose relative target
    // counts from its own folder and so means data/hourwick.ini.
    fs::create_symlink(dir / "links" / "hourwick.ini", dir / "links" / "chain.ini");

    EXPECT_EQ(FileStore::replaceFile(dir / "links" / "chain.ini", "new content"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir / "links" / "chain.ini"));
    EXPECT_TRUE(fs::is_symlink(dir / "links" / "hourwick.ini"));
    EXPECT_EQ(readBytes(dir / "data" / "hourwick.ini"), "new content");
    EXPECT_EQ(fs::status(dir / "data" / "hourwick.ini").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Neither folder may keep a temporary file from the write.
    EXPECT_EQ(namesIn(dir / "links"), (std::vector<std::string>{"chain.ini", "hourwick.ini"}));
    EXPECT_EQ(namesIn(dir / "data"), std::vector<std::string>{"hourwick.ini"});

    // A link whose target does not exist yet creates the target.
    fs::create_symlink("../data/log.txt", dir / "links" / "log.txt");
    EXPECT_EQ(FileStore::replaceFile(dir / "links" / "log.txt", "first"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir / "links" / "log.txt"));
    EXPECT_EQ(readBytes(dir / "data" / "log.txt"), "first");
}

TEST_F(FileStoreTest, AFolderThatIsNotWritableGetsItsFilesWrittenInPlace)
{
    // The child must be able to pass through this parent folder, which is not part of the tree
    // handed over to it.
    chmod(dir.path().c_str(), 0755);
    const fs::path folder = dir / "locked";
    fs::create_directory(folder);
    // The old content is 20 bytes and the new one 5. Writing in place without cutting the file
    // would leave "shortger old content".
    writeBytes(folder / "hourwick.ini", "a longer old content");
    chmod((folder / "hourwick.ini").c_str(), 0644);
    // The folder is locked only after its file is written. Without write permission no temporary
    // file can be made in it, nor anything renamed there.
    chmod(folder.c_str(), 0555);
    // A failed expectation inside a forked child would not reach this process, so each step that
    // can fail returns a number of its own.
    const int result = withoutPrivileges(folder, [&] {
        if (FileStore::replaceFile(folder / "hourwick.ini", "short"))
            return 1;
        if (readBytes(folder / "hourwick.ini") != "short")
            return 2;
        // A new file cannot be made there at all: the reason is the true one.
        const FileStore::Error error = FileStore::replaceFile(folder / "log.txt", "x");
        if (!error || error->find("Permission denied") == std::string::npos ||
            error->find((folder / "log.txt").string()) == std::string::npos)
            return 3;
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"hourwick.ini"});
}

TEST_F(FileStoreTest, LeftoverTemporariesAreRemovedAndNothingElse)
{
    // A leftover is the file's name, a dot, six letters or digits and ".tmp".
    const std::vector<std::string> leftovers = {"hourwick.ini.g7YMKu.tmp",
                                                "hourwick.ini.000000.tmp", "log.txt.AbC123.tmp"};
    // The near misses each break that pattern in one way: five characters, seven, a hyphen among
    // the six, the name of another file, something before the name or after the ending.
    const std::vector<std::string> kept = {
        "hourwick.ini",         "log.txt",          "hourwick.ini.bak",
        "log.txt.backup",       "hourwick.ini.g7YMK.tmp", "hourwick.ini.g7YMKuu.tmp",
        "hourwick.ini.g7-MKu.tmp", "notes.txt.AbC123.tmp", "xhourwick.ini.g7YMKu.tmp",
        "hourwick.ini.g7YMKu.tmpx"};
    for (const auto &name : leftovers)
        writeBytes(dir / name, "half");
    for (const auto &name : kept)
        writeBytes(dir / name, "keep");
    // A folder of that name is not ours to remove.
    fs::create_directory(dir / "log.txt.Folder.tmp");

    FileStore::removeLeftoverTemporaries(dir / "hourwick.ini");
    FileStore::removeLeftoverTemporaries(dir / "log.txt");

    std::vector<std::string> expected = kept;
    // "Folder" has six letters, so this name fits the pattern and only being a folder saves it.
    expected.push_back("log.txt.Folder.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir.path()), expected);
}

TEST_F(FileStoreTest, LeftoversOfALinkedFileAreLookedForBesideItsTarget)
{
    fs::create_directory(dir / "data");
    writeBytes(dir / "data" / "real.ini", "x");
    writeBytes(dir / "data" / "real.ini.Q1w2E3.tmp", "half");
    // The link and the leftover lie in different folders, so a search beside the link would find
    // nothing.
    fs::create_symlink(dir / "data" / "real.ini", dir / "hourwick.ini");
    FileStore::removeLeftoverTemporaries(dir / "hourwick.ini");
    EXPECT_EQ(namesIn(dir / "data"), std::vector<std::string>{"real.ini"});
}

} // namespace
