/*
 * Checks how readReportArguments() turns the words of a command line into a ReportRequest or a
 * complaint. The result is a variant: the good cases expect the request and compare its fields,
 * the bad ones expect a string and compare its exact words. Today is passed in, so the periods
 * named by a word don't depend on the day the tests run.
 */
#include "ReportArguments.h"
#include "ReportLogs.h"

#include <gtest/gtest.h>

namespace {

// A Wednesday.
const std::chrono::local_days Today = date(2024, 5, 15);

// The defaults are what a request holds when no option sets it: a table, no named logs, not raw,
// no output file. The cases are filled by position, so one that sets output has to write out form,
// logs and raw before it.
struct ArgumentsCase
{
    const char *name;
    // Views, not copies; they point at string literals, which live as long as the program.
    std::vector<std::string_view> arguments;
    Period period;
    ReportForm form = ReportForm::Table;
    std::vector<std::filesystem::path> logs = {};
    bool raw = false;
    std::optional<std::filesystem::path> output = std::nullopt;
    friend void PrintTo(const ArgumentsCase &c, std::ostream *os) { *os << c.name; }
};

class GoodArguments : public testing::TestWithParam<ArgumentsCase>
{
};

TEST_P(GoodArguments, GiveTheRequest)
{
    const ArgumentsCase &c = GetParam();
    const auto read = readReportArguments(c.arguments, Today);
    // The message is evaluated only on failure. That matters, as std::get<std::string> would throw
    // if the variant held a request.
    ASSERT_TRUE(std::holds_alternative<ReportRequest>(read)) << std::get<std::string>(read);
    const ReportRequest &request = std::get<ReportRequest>(read);
    EXPECT_EQ(request.period, c.period);
    EXPECT_EQ(request.form, c.form);
    EXPECT_EQ(request.logs, c.logs);
    EXPECT_EQ(request.raw, c.raw);
    EXPECT_EQ(request.output, c.output);
}

// No argument at all means the whole log. Options and period may come in any order, and --from and
// --to may change places; equal dates make a period of one day. The word after --log is its value
// whatever it looks like, so "--log --csv" names a log and leaves the form a table. Logs keep
// their order, and one named twice stays in the list twice. Giving the same form twice is no
// conflict.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoodArguments,
    testing::Values(
        ArgumentsCase{"None", {}, Period::all()}, ArgumentsCase{"All", {"all"}, Period::all()},
        ArgumentsCase{"Today", {"today"}, Period::dayOf(Today)},
        ArgumentsCase{"Week", {"week"}, Period::between(date(2024, 5, 13), date(2024, 5, 19))},
        ArgumentsCase{"Month", {"month"}, Period::between(date(2024, 5, 1), date(2024, 5, 31))},
        ArgumentsCase{"FromTo",
                      {"--from", "2024-04-28", "--to", "2024-05-03"},
                      Period::between(date(2024, 4, 28), date(2024, 5, 3))},
        ArgumentsCase{"ToFrom",
                      {"--to", "2024-05-03", "--from", "2024-04-28"},
                      Period::between(date(2024, 4, 28), date(2024, 5, 3))},
        ArgumentsCase{"OneDayFromTo",
                      {"--from", "2024-02-29", "--to", "2024-02-29"},
                      Period::dayOf(date(2024, 2, 29))},
        ArgumentsCase{"CsvAndLog",
                      {"--csv", "week", "--log", "/tmp/my log.txt"},
                      Period::between(date(2024, 5, 13), date(2024, 5, 19)),
                      ReportForm::Csv,
                      {"/tmp/my log.txt"}},
        ArgumentsCase{"LogNamedLikeAnOption",
                      {"--log", "--csv"},
                      Period::all(),
                      ReportForm::Table,
                      {"--csv"}},
        ArgumentsCase{"CsvTwice", {"--csv", "--csv"}, Period::all(), ReportForm::Csv},
        ArgumentsCase{"RawCsv", {"--raw", "--csv"}, Period::all(), ReportForm::Csv, {}, true},
        ArgumentsCase{"Json",
                      {"week", "--json"},
                      Period::between(date(2024, 5, 13), date(2024, 5, 19)),
                      ReportForm::Json},
        ArgumentsCase{"Html", {"--html"}, Period::all(), ReportForm::Html},
        ArgumentsCase{"HtmlIntoAFile",
                      {"--output", "/tmp/week.html", "--html"},
                      Period::all(),
                      ReportForm::Html,
                      {},
                      false,
                      "/tmp/week.html"},
        ArgumentsCase{
            "LogsInTheirOrder",
            {"--log", "/b/log.txt", "today", "--log", "/a/log.txt", "--log", "/b/log.txt"},
            Period::dayOf(Today),
            ReportForm::Table,
            {"/b/log.txt", "/a/log.txt", "/b/log.txt"}}),
    [](const testing::TestParamInfo<ArgumentsCase> &info) { return std::string(info.param.name); });

struct BadCase
{
    const char *name;
    std::vector<std::string_view> arguments;
    // Compared word for word, so a change to a message has to be made here too.
    std::string complaint;
    friend void PrintTo(const BadCase &c, std::ostream *os) { *os << c.name; }
};

class BadArguments : public testing::TestWithParam<BadCase>
{
};

TEST_P(BadArguments, AreRefusedInOneLine)
{
    const BadCase &c = GetParam();
    const auto read = readReportArguments(c.arguments, Today);
    // A string in the variant means refusal. The next line needs it, since std::get throws on the
    // other alternative.
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), c.complaint);
}

// An unknown word and an unknown option get the same message, with the word quoted. Two different
// forms are refused in either order, and so is --raw without --csv or --output without --html.
// Dates need four, two and two digits: 2024-3-1 names a real day but is refused, as is 2024-02-30,
// which has the form but no such day. With --from last and nothing after it, the complaint is
// about the missing value, not about a missing partner for --to.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadArguments,
    testing::Values(
        BadCase{
            "UnknownPeriod",
            {"year"},
            "unknown report argument \"year\" (periods: today, week, month, all, --from D --to D)"},
        BadCase{"UnknownOption",
                {"--xml"},
                "unknown report argument \"--xml\" (periods: today, week, month, all, --from D "
                "--to D)"},
        BadCase{"TwoForms", {"--csv", "--json"}, "one form only, please: --csv, --json or --html"},
        BadCase{
            "HtmlAndCsv", {"--html", "--csv"}, "one form only, please: --csv, --json or --html"},
        BadCase{"RawWithJson", {"--json", "--raw"}, "--raw goes with --csv"},
        BadCase{"OutputWithoutHtml", {"--csv", "--output", "a.html"}, "--output goes with --html"},
        BadCase{"OutputTwice",
                {"--html", "--output", "a.html", "--output", "b.html"},
                "one --output only, please"},
        BadCase{"OutputWithoutValue", {"--html", "--output"}, "--output needs a value"},
        BadCase{
            "TwoPeriods", {"today", "week"}, "one period only, please: today, week, month or all"},
        BadCase{"NoSuchDay",
                {"--from", "2024-02-30", "--to", "2024-03-01"},
                "--from \"2024-02-30\" is no date of the form YYYY-MM-DD"},
        BadCase{"OtherDateForm",
                {"--from", "2024-03-01", "--to", "1.3.2024"},
                "--to \"1.3.2024\" is no date of the form YYYY-MM-DD"},
        BadCase{"ShortDate",
                {"--from", "2024-3-1", "--to", "2024-03-01"},
                "--from \"2024-3-1\" is no date of the form YYYY-MM-DD"},
        BadCase{"FromWithoutTo", {"--from", "2024-03-01"}, "--from needs --to as well"},
        BadCase{"ToWithoutFrom", {"--to", "2024-03-01"}, "--to needs --from as well"},
        BadCase{"ToBeforeFrom",
                {"--from", "2024-03-02", "--to", "2024-03-01"},
                "--to 2024-03-01 is before --from 2024-03-02"},
        BadCase{"PeriodAndFromTo",
                {"month", "--from", "2024-03-01", "--to", "2024-03-02"},
                "either a period or --from and --to, not both"},
        BadCase{"FromWithoutValue", {"--to", "2024-03-01", "--from"}, "--from needs a value"},
        BadCase{"LogWithoutValue", {"--log"}, "--log needs a value"},
        BadCase{"RawWithoutCsv", {"week", "--raw"}, "--raw goes with --csv"}),
    [](const testing::TestParamInfo<BadCase> &info) { return std::string(info.param.name); });

} // namespace
