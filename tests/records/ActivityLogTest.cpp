/*
 * Checks the activity log from the single line up to the file on disk. The first tests cover pure
 * functions: recordLine lays out the columns, and contentAfterAppend turns old content and a new
 * line into the whole new text. The fixture tests then call append on a file in a temporary
 * directory and compare its exact bytes. An append returns nullopt on success and otherwise a
 * message that names the file.
 */
#include "ActivityLog.h"
#include "ActivityLogFile.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

namespace {

// Both run and total are in seconds.
struct LineCase
{
    std::string task;
    std::int32_t run;
    std::int32_t total;
    std::string line;

    friend void PrintTo(const LineCase &c, std::ostream *os) { *os << c.run << "/" << c.total; }
};

class RecordLine : public testing::TestWithParam<LineCase>
{
};

TEST_P(RecordLine, HasTheColumnsOfTheHeader)
{
    const LineCase &c = GetParam();
    EXPECT_EQ(ActivityLog::recordLine(May1, c.task, c.run, c.total), c.line);
}

// A total of 125 s is 2 min 5 s. 360000 s is 100 hours, which widens the column rather than
// wrapping or being cut. For -90 s the minutes and the seconds each carry the sign, giving
// 00:-01:-30. An empty task leaves the three spaces of the column gap at the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordLine,
    testing::Values(LineCase{"Fix", 25, 125, "2024-05-01 14:03:07   00:00:25   00:02:05   Fix"},
                    LineCase{"Fix    RESET", 0, 0,
                             "2024-05-01 14:03:07   00:00:00   00:00:00   Fix    RESET"},
                    LineCase{"", 5, 5, "2024-05-01 14:03:07   00:00:05   00:00:05   "},
                    LineCase{"Big", 1, 360000, "2024-05-01 14:03:07   00:00:01   100:00:00   Big"},
                    LineCase{"Odd", 0, -90, "2024-05-01 14:03:07   00:00:00   00:-01:-30   Odd"}));

// The date column takes the user's time separator; the durations keep ":".
TEST(RecordLineSeparator, OnlyTheClockOfTheDateColumnTakesIt)
{
    // The task's durations stay the same in each case, so a separator that reached them would show
    // up.
    const struct
    {
        std::string separator;
        std::string line;
    } cases[] = {
        {":", "2024-05-01 14:03:07   00:00:25   00:02:05   Fix"},
        {".", "2024-05-01 14.03.07   00:00:25   00:02:05   Fix"},
        {"h", "2024-05-01 14h03h07   00:00:25   00:02:05   Fix"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ActivityLog::recordLine(May1, "Fix", 25, 125, c.separator), c.line)
            << c.separator;
    // Equal hours, minutes and seconds each keep their own field.
    EXPECT_EQ(ActivityLog::recordLine({2024, 5, 1, 9, 9, 9}, "x", 0, 0, "."),
              "2024-05-01 09.09.09   00:00:00   00:00:00   x");
}

TEST(ActivityLogLayout, HeaderIs48CharactersAndColumnsLineUp)
{
    // This header has no line end; the Header constant of the fixture's file is the same text with
    // CR LF added.
    EXPECT_EQ(ActivityLog::Header.size(), 48u);
    const std::string line = ActivityLog::recordLine(May1, "Fix", 25, 125);
    for (const char *word : {"Time", "All", "Task"}) {
        // The words start at columns 22, 33 and 44. The date takes 19 characters and each duration
        // 8, with gaps of 3: 19 + 3 = 22, 22 + 8 + 3 = 33, 33 + 8 + 3 = 44.
        const std::size_t column = ActivityLog::Header.find(word);
        EXPECT_NE(line[column], ' ') << word;
        EXPECT_EQ(line.substr(column - 3, 3), "   ") << word;
    }
}

// No value in existing means that there is no file, which differs from an empty one: only the
// missing file gets a header.
struct ContentCase
{
    std::optional<std::string> existing;
    std::string after;

    friend void PrintTo(const ContentCase &c, std::ostream *os)
    {
        *os << (c.existing ? testing::PrintToString(*c.existing) : "no file");
    }
};

class ContentAfterAppend : public testing::TestWithParam<ContentCase>
{
};

TEST_P(ContentAfterAppend, RewritesEveryLineWithCrLf)
{
    const ContentCase &c = GetParam();
    // The view points into the case's own string, which outlives the call.
    const auto existing = c.existing ? std::optional<std::string_view>(*c.existing) : std::nullopt;
    EXPECT_EQ(ActivityLog::contentAfterAppend(existing, "NEW"), c.after);
}

// CR LF counts as one line end, and a lone CR or LF as one each. So "a\r\r\nb" is a, an empty line
// and b, while "\n\r" is two empty lines. A last line without an end gets one before NEW is added.
// The zero byte case needs explicit lengths, as a plain literal would stop at the zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentAfterAppend,
    testing::Values(ContentCase{std::nullopt, Header + "NEW\r\n"}, ContentCase{"", "NEW\r\n"},
                    ContentCase{"a\r\nb\r\n", "a\r\nb\r\nNEW\r\n"},
                    ContentCase{"a\nb\n", "a\r\nb\r\nNEW\r\n"},
                    ContentCase{"a\rb\r", "a\r\nb\r\nNEW\r\n"},
                    ContentCase{"a\r\nb\nc\rd", "a\r\nb\r\nc\r\nd\r\nNEW\r\n"},
                    ContentCase{"a\n\nb\n", "a\r\n\r\nb\r\nNEW\r\n"},
                    ContentCase{"a\r\r\nb", "a\r\n\r\nb\r\nNEW\r\n"},
                    ContentCase{"\n", "\r\nNEW\r\n"}, ContentCase{"\n\r", "\r\n\r\nNEW\r\n"},
                    ContentCase{std::string("z\0y\n", 4), std::string("z\0y\r\nNEW\r\n", 10)}));

TEST_F(ActivityLogFile, FirstAppendCreatesHeaderAndLine)
{
    EXPECT_EQ(log.append(CodePageText("Fix"), 25, 125, May1), std::nullopt);
    EXPECT_EQ(readBytes(file), Header + "2024-05-01 14:03:07   00:00:25   00:02:05   Fix\r\n");
}

TEST_F(ActivityLogFile, AppendUsesTheSeparatorItWasGiven)
{
    // Shares the file with the fixture's log but has its own separator.
    ActivityLog dotted{file, CodePageConverter("UTF-8"), "."};
    EXPECT_EQ(dotted.append(CodePageText("Fix"), 25, 125, May1), std::nullopt);
    EXPECT_EQ(readBytes(file), Header + "2024-05-01 14.03.07   00:00:25   00:02:05   Fix\r\n");
}

TEST_F(ActivityLogFile, EmptyFileGetsNoHeader)
{
    // A file that exists with no bytes is taken as content, so no header is added.
    writeBytes(file, "");
    EXPECT_EQ(log.append(CodePageText("Fix"), 1, 1, May1), std::nullopt);
    EXPECT_EQ(readBytes(file), "2024-05-01 14:03:07   00:00:01   00:00:01   Fix\r\n");
}

TEST_F(ActivityLogFile, MixedLineEndsAreRewrittenAndOldUtf8IsKept)
{
    // The bytes after "old" are UTF-8 letters and must come through the rewrite unchanged. The two
    // CRs after "second" are two line ends, hence the empty line before "last".
    writeBytes(file, Header + "old \xD1\x80\xD0\xB0\xD0\xB1\nsecond\r\rlast");
    EXPECT_EQ(log.append(CodePageText("Fix"), 1, 1, May1), std::nullopt);
    EXPECT_EQ(readBytes(file), Header + "old \xD1\x80\xD0\xB0\xD0\xB1\r\nsecond\r\n\r\nlast\r\n" +
                                   "2024-05-01 14:03:07   00:00:01   00:00:01   Fix\r\n");
}

TEST_F(ActivityLogFile, ChangeByAnotherProgramBetweenAppendsIsSeen)
{
    ASSERT_EQ(log.append(CodePageText("A"), 1, 1, May1), std::nullopt);
    // Another program rewrites the log with bare line feeds.
    writeBytes(file, "edited\n");
    // The same log object has to look at the file again: had it relied on its first append, the
    // bare line feed would stay.
    ASSERT_EQ(log.append(CodePageText("B"), 2, 2, May1), std::nullopt);
    EXPECT_EQ(readBytes(file), "edited\r\n2024-05-01 14:03:07   00:00:02   00:00:02   B\r\n");
}

TEST_F(ActivityLogFile, CodePageTaskTextIsWrittenAsUtf8)
{
    // The six task bytes are CP1251 letters, one byte each, and become two bytes each in the file.
    ActivityLog cyrillic(file, CodePageConverter("CP1251"));
    ASSERT_EQ(cyrillic.append(CodePageText("\xD0\xE0\xE1\xEE\xF2\xE0"), 3600, 3600, May1),
              std::nullopt);
    EXPECT_EQ(readBytes(file), Header + "2024-05-01 14:03:07   01:00:00   01:00:00   Работа\r\n");
}

TEST_F(ActivityLogFile, ReadOnlyFileIsReportedAndLeftAsItWas)
{
    // The bare line feed matters: a rewrite would turn it into CR LF, so equal bytes at the end
    // prove that nothing was written.
    const std::string old = Header + "x\n";
    writeBytes(file, old);
    setReadOnly(file, true);
    const auto error = log.append(CodePageText("Fix"), 1, 1, May1);
    // Cleared before the checks, since a failing ASSERT leaves the test at once and the file would
    // stay read-only.
    setReadOnly(file, false);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(file.string()), std::string::npos) << *error;
    EXPECT_NE(error->find("read-only"), std::string::npos) << *error;
    EXPECT_EQ(readBytes(file), old);
}

TEST_F(ActivityLogFile, DirectoryInPlaceOfTheLogIsReported)
{
    // The path exists but cannot be written as a file, so append must return an error.
    std::filesystem::create_directory(file);
    const auto error = log.append(CodePageText("Fix"), 1, 1, May1);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(file.string()), std::string::npos) << *error;
}

} // namespace
