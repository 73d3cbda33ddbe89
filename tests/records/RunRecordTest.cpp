#include "ActivityLog.h"
#include "RunRecord.h"
#include "RunRecovery.h"
#include "SettingsFile.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

namespace {

const LocalTime Started{2026, 12, 30, 9, 15, 0};
const LocalTime Now{2026, 12, 30, 11, 0, 5};

TEST(RunRecord, ReadsBackWhatItWrites)
{
    for (const RunRecord::Run &run :
         {RunRecord::Run{3, "Fix @ 100", Started, 0}, RunRecord::Run{-1, "", Started, 2147483647},
          RunRecord::Run{0, "Звіт = ; @ x", Started, 61}}) {
        const std::string bytes = RunRecord::serialize(run);
        EXPECT_EQ(RunRecord::parse(bytes), run) << bytes;
        EXPECT_EQ(bytes.substr(0, RunRecord::TicksOffset), "Ticks=");
    }
}

TEST(RunRecord, RecordsThatDoNotReadGiveNothing)
{
    const std::string good = RunRecord::serialize({1, "Fix", Started, 5});
    for (const std::string &bytes :
         {std::string(), good.substr(0, 20), std::string("Ticks=-000000001\nLine=1\nStarted=") +
                                                  "2026-12-30 09:15:00\nTask=Fix\n",
          std::string("Ticks=0000000001\nLine=-2\nStarted=2026-12-30 09:15:00\nTask=Fix\n"),
          std::string("Ticks=00000000x1\nLine=1\nStarted=2026-12-30 09:15:00\nTask=Fix\n"),
          std::string("Ticks=0000000001\nLine=1\nStarted=yesterday\nTask=Fix\n")})
        EXPECT_EQ(RunRecord::parse(bytes), std::nullopt) << bytes;
}

// A settings file with a list, a log, and the record a crash left.
struct Crashed
{
    TempDirectory dir;
    SettingsFile settings{dir / "hourwick.ini"};
    ActivityLog log{dir / "log.txt", CodePageConverter("UTF-8")};
    RunRecord record{dir / "hourwick.run"};

    Crashed(const std::string &items, const RunRecord::Run &run)
    {
        writeBytes(settings.path(), "[Form1]\r\nComboBoxTask_ItemIndex=1\r\n\r\n"
                                    "[Form1\\ComboBoxTask_Items]\r\n" +
                                        items + "\r\n");
        writeBytes(record.path(), RunRecord::serialize(run));
        EXPECT_EQ(settings.load(), std::nullopt);
    }
    std::string item(int index) const
    {
        return settings.document()
            .value("Form1\\ComboBoxTask_Items", "Item" + std::to_string(index))
            .value_or("(none)");
    }
    std::string logTail() const
    {
        const std::string bytes = readBytes(log.path());
        const std::size_t start = bytes.rfind("\r\n", bytes.size() - 3);
        return bytes.substr(start + 2 + 19);
    }
};

TEST(RunRecovery, KeepsTheRunAsStopWouldHave)
{
    const std::string items = "Count=3\r\nItem0=Fix\r\nItem1=Report @ 100\r\nItem2=Max @ 2147483600\r\n";
    const struct
    {
        const char *label;
        RunRecord::Run run;
        std::string expectedItem;
        int itemIndex;
        bool folded;
        std::string logTail;
    } cases[] = {
        {"a line with a total", {1, "Report @ 100", Started, 120}, "Report @ 220", 1, true,
         "   00:02:00   00:03:40   Report\r\n"},
        {"a bare line", {0, "Fix", Started, 60}, "Fix @ 60", 0, true,
         "   00:01:00   00:01:00   Fix\r\n"},
        {"a total at the end of the range stays there", {2, "Max @ 2147483600", Started, 600},
         "Max @ 2147483647", 2, true, "   00:10:00   596523:14:07   Max\r\n"},
        {"a line that is gone is only logged", {7, "Old task @ 50", Started, 180}, "(none)", 7,
         false, "   00:03:00   00:03:00   Old task\r\n"},
        {"another line in its place is only logged", {1, "Other @ 5", Started, 60},
         "Report @ 100", 1, false, "   00:01:00   00:01:00   Other\r\n"},
        {"no line selected: logged with no name", {-1, "", Started, 240}, "(none)", -1, false,
         "   00:04:00   00:04:00   \r\n"},
    };
    for (const auto &c : cases) {
        Crashed crashed(items, c.run);
        const RunRecovery::Outcome outcome =
            RunRecovery::recover(crashed.record, crashed.settings, crashed.log, Now);
        EXPECT_TRUE(outcome.errors.empty()) << c.label;
        ASSERT_TRUE(outcome.recovered) << c.label;
        EXPECT_EQ(outcome.recovered->folded, c.folded) << c.label;
        EXPECT_EQ(outcome.recovered->runSeconds, c.run.ticks) << c.label;
        EXPECT_EQ(crashed.item(c.itemIndex), c.expectedItem) << c.label;
        EXPECT_EQ(crashed.logTail(), c.logTail) << c.label;
        EXPECT_EQ(readBytes(crashed.log.path()).substr(0, 48), ActivityLog::Header) << c.label;
        EXPECT_FALSE(std::filesystem::exists(crashed.record.path())) << c.label;
        // Saved at once: a second crash now would not lose it again.
        SettingsFile reread(crashed.settings.path());
        ASSERT_EQ(reread.load(), std::nullopt);
        EXPECT_EQ(reread.document(), crashed.settings.document()) << c.label;
    }
}

TEST(RunRecovery, ARunItsStopHadSavedIsNotCountedTwice)
{
    Crashed crashed("Count=2\r\nItem0=Fix\r\nItem1=Report @ 230\r\n",
                    {1, "Report @ 100", Started, 120});
    const RunRecovery::Outcome outcome =
        RunRecovery::recover(crashed.record, crashed.settings, crashed.log, Now);
    EXPECT_FALSE(outcome.recovered);
    EXPECT_EQ(crashed.item(1), "Report @ 230");
    EXPECT_FALSE(std::filesystem::exists(crashed.log.path()));
    EXPECT_FALSE(std::filesystem::exists(crashed.record.path()));
}

TEST(RunRecovery, NoRecordNothingToDo)
{
    TempDirectory dir;
    SettingsFile settings{dir / "hourwick.ini"};
    ActivityLog log{dir / "log.txt", CodePageConverter("UTF-8")};
    RunRecord record{dir / "hourwick.run"};
    const RunRecovery::Outcome outcome = RunRecovery::recover(record, settings, log, Now);
    EXPECT_FALSE(outcome.recovered);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "hourwick.ini"));
    EXPECT_FALSE(std::filesystem::exists(dir / "log.txt"));
}

TEST(RunRecovery, AFailedSaveKeepsTheRecordForTheNextStart)
{
    Crashed crashed("Count=2\r\nItem0=Fix\r\nItem1=Report @ 100\r\n",
                    {1, "Report @ 100", Started, 120});
    std::filesystem::remove(crashed.settings.path());
    std::filesystem::create_directory(crashed.settings.path());
    const RunRecovery::Outcome outcome =
        RunRecovery::recover(crashed.record, crashed.settings, crashed.log, Now);
    ASSERT_EQ(outcome.errors.size(), 1u);
    EXPECT_NE(outcome.errors[0].find("hourwick.ini"), std::string::npos) << outcome.errors[0];
    EXPECT_FALSE(outcome.recovered);
    EXPECT_TRUE(std::filesystem::exists(crashed.record.path()));
    EXPECT_FALSE(std::filesystem::exists(crashed.log.path()));
}

} // namespace
