/*
 * Checks the JSON report: first how jsonString escapes single strings, then the complete text from
 * reportJson for a week and for a log without entries. The expected reports are raw strings
 * compared byte for byte, so spacing, the order of keys and the final line feed count as well.
 */
#include "ReportJson.h"
#include "ReportLogs.h"

#include <gtest/gtest.h>

namespace {

struct StringCase
{
    // Used as the test's name, hence unique and without blanks or signs.
    const char *name;
    std::string text;
    std::string json;
    friend void PrintTo(const StringCase &c, std::ostream *os) { *os << c.name; }
};

class JsonString : public testing::TestWithParam<StringCase>
{
};

TEST_P(JsonString, IsEscaped)
{
    EXPECT_EQ(jsonString(GetParam().text), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonString,
    testing::Values(
        StringCase{"Plain", "Fix the build", "\"Fix the build\""}, StringCase{"Empty", "", "\"\""},
        StringCase{"QuoteAndBackslash", "say \"hi\" C:\\log", R"("say \"hi\" C:\\log")"},
        StringCase{"ShortEscapes", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
        StringCase{"OtherControls", std::string("\x01\x1f\x7f", 3) + std::string(1, '\0'),
                   R"("\u0001\u001f\u007f\u0000")"},
        StringCase{"LineAndParagraphSeparators", "a\u2028b\u2029c", R"("a\u2028b\u2029c")"},
        StringCase{"NonAsciiAsItIs", "Звіт 漢字 \U0001F600", "\"Звіт 漢字 \U0001F600\""},
        StringCase{"SlashAsItIs", "a/b", "\"a/b\""},
        StringCase{"ByteOfAnotherCodePage", "\xCE\xF2\xF7\xB8\xF2",
                   "\"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\""},
        StringCase{"CutSequence", "ab\xD0", "\"ab\uFFFD\""},
        StringCase{"CutSequenceBeforeAQuote", "\xE2\x82\"", "\"\uFFFD\uFFFD\\\"\""},
        StringCase{"Surrogate", "\xED\xA0\x80", "\"\uFFFD\uFFFD\uFFFD\""}),
    [](const testing::TestParamInfo<StringCase> &info) { return std::string(info.param.name); });

// On 7 May the first task has the 1800 seconds after midnight less the 600 taken away, so 1200.
// With 1800 added for another task the day comes to 3000.
const std::string Week = LogHeader + logLine({2024, 5, 6, 9, 30, 0}, "Fix \"the\" build", 5400) +
                         logLine({2024, 5, 6, 10, 0, 0}, "=1+1", 1200) +
                         logLine({2024, 5, 7, 0, 30, 0}, "Fix \"the\" build", 3600) +
                         resetLine({2024, 5, 7, 11, 0, 0}, "=1+1") +
                         addedLine({2024, 5, 7, 18, 0, 0}, "Звіт", 1800) +
                         addedLine({2024, 5, 7, 18, 5, 0}, "Fix \"the\" build", -600);

TEST(Json, ListsThePeriodTheLogsAndEachDay)
{
    // The days after 7 May have no entries and are not listed, though the period covers them. Task
    // names are not defused as in the CSV: =1+1 stays as it is. The added seconds are already part
    // of "seconds", and a negative sum keeps its sign.
    EXPECT_EQ(reportJson(totalsOf(Week, Period::between(date(2024, 5, 6), date(2024, 5, 12))),
                         {"/home/me/log.txt", "/mnt/sync/desk\\log.txt"}),
              R"({
  "period": {"from": "2024-05-06", "to": "2024-05-12"},
  "logs": ["/home/me/log.txt", "/mnt/sync/desk\\log.txt"],
  "days": [
    {"date": "2024-05-06", "seconds": 8400, "tasks": [
      {"task": "Fix \"the\" build", "seconds": 7200, "reset": false, "added": 0},
      {"task": "=1+1", "seconds": 1200, "reset": false, "added": 0}
    ]},
    {"date": "2024-05-07", "seconds": 3000, "tasks": [
      {"task": "Fix \"the\" build", "seconds": 1200, "reset": false, "added": -600},
      {"task": "=1+1", "seconds": 0, "reset": true, "added": 0},
      {"task": "Звіт", "seconds": 1800, "reset": false, "added": 1800}
    ]}
  ]
}
)");
}

TEST(Json, OfTheWholeLogHasAPeriodOfNoBounds)
{
    // Without a period both bounds are null, not empty strings, and the list of days is an empty
    // array.
    EXPECT_EQ(reportJson(totalsOf(LogHeader), {"log.txt"}), R"({
  "period": {"from": null, "to": null},
  "logs": ["log.txt"],
  "days": []
}
)");
}

} // namespace
