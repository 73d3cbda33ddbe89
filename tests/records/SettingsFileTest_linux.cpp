/*
 * Checks the folders, failures and interruptions of a settings write on Linux. Folder modes are
 * read back with stat, a file size limit stands in for a full disk, and a child killed while it
 * writes shows whether a half-written file can ever be seen. The code run under the limit reports
 * through its exit code, which the test then compares with 0.
 */
#include "SettingsFile.h"
#include "SettingsFileFaults.h"
#include "ChildProcess.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <thread>

namespace {

TEST_F(SettingsFileFaults, MissingFoldersAreCreatedForTheOwnerAlone)
{
    // The user's data folder (~/.local/share/hourwick) may not exist yet, nor its parent.
    const std::filesystem::path share = dir / "share";
    const std::filesystem::path nested = share / "hourwick" / "hourwick.ini";
    // A mode other than 0700 on the folder that already exists lets the last check show that write
    // left it alone.
    chmod(dir.path().c_str(), 0755);
    SettingsFile file(nested);
    ASSERT_EQ(file.load(), std::nullopt);
    file.document().setValue("Form1", "ShowCmd", "1");
    EXPECT_EQ(file.write(), std::nullopt);
    EXPECT_EQ(readBytes(nested), "[Form1]\r\nShowCmd=1\r\n\r\n");
    struct stat st {};
    for (const std::filesystem::path &made : {share, share / "hourwick"}) {
        ASSERT_EQ(stat(made.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
    ASSERT_EQ(stat(dir.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}

TEST_F(SettingsFileFaults, FailureWhileWritingLeavesTheOldFile)
{
    writeBytes(path, old);
    // The old file fits the limit with 20 bytes to spare, while the 4096 bytes of padding do not.
    // Exit codes: 2 for a failed load, 1 for a first write that succeeds or whose message lacks
    // the path, 3 for a failed second write.
    const int exit = runWithFileSizeLimit(old.size() + 20, [&] {
        SettingsFile file(path);
        if (file.load())
            return 2;
        file.document().setValue("Form1", "Padding", std::string(4096, 'p'));
        const auto error = file.write();
        if (!error || error->find(path.string()) == std::string::npos)
            return 1;
        // The copy keeps its values: once space is back they are all written.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // A process may raise its soft limit up to the hard one without privileges. The write
        // after it uses the same object with no new load, so the padding can only come from the
        // copy in memory.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
        return file.write() ? 3 : 0;
    });
    EXPECT_EQ(exit, 0);
    EXPECT_NE(readBytes(path).find("Padding="), std::string::npos);
}

TEST_F(SettingsFileFaults, FailedWriteKeepsTheOldBytes)
{
    writeBytes(path, old);
    const int exit = runWithFileSizeLimit(old.size() + 20, [&] {
        SettingsFile file(path);
        file.load();
        file.document().setValue("Form1", "Padding", std::string(4096, 'p'));
        // Here the error is the wanted result, and no second write follows, so the old bytes must
        // still be there.
        return file.write() ? 0 : 1;
    });
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(readBytes(path), old);
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "hourwick.ini") << "a temporary file was left";
}

TEST_F(SettingsFileFaults, KillDuringWritesLeavesTheOldOrTheNewFile)
{
    IniDocument small = IniDocument::parse("[Form1]\r\nShowCmd=1\r\n");
    IniDocument large = small;
    large.setValue("Form1", "Padding", std::string(200000, 'x'));
    // The expected bytes come from serialize, not from the text parsed above, because serializing
    // adds an empty line after the section.
    const std::string a = small.serialize();
    const std::string b = large.serialize();
    writeBytes(path, a);

    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        const pid_t pid = fork();
        if (pid == 0) {
            SettingsFile file(path);
            file.load();
            for (int i = 0;; ++i) {
                // The first pass writes the large document over the small one, then they
                // alternate. Their sizes are far apart, so a cut-off write would match neither.
                file.document() = (i % 2) ? IniDocument::parse(a) : IniDocument::parse(b);
                file.write();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        const std::string now = readBytes(path);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
}

} // namespace
