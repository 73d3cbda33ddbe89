#include "ReportCommand.h"
#include "ReportLogs.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace {

// A FIFO would make a reading wait for a writer, a device would never end:
// both are refused at once.
TEST(ReportOfNoRegularFile, IsRefusedWithoutWaiting)
{
    TempDirectory dir;
    ASSERT_EQ(mkfifo((dir / "log.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.txt");
    const struct
    {
        std::filesystem::path log;
        std::string reason;
    } cases[] = {{dir / "log.txt", "not a regular file but a FIFO"},
                 {dir / "zero.txt", "not a regular file but a character device"}};
    for (const auto &c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(runReport({}, date(2024, 5, 7), c.log, out, err), 1);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(),
                  "hourwick: Cannot open file \"" + c.log.string() + "\": " + c.reason + "\n");
    }
}

} // namespace
