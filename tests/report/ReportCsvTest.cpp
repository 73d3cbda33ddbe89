/*
 * Checks the CSV form of a report from its smallest part upwards. Two tables of cases pin down
 * csvField, which quotes a field, and defusedText, which keeps a spreadsheet from reading a name
 * as a formula. The later tests build small logs, total them with totalsOf and compare the
 * complete text from reportCsv, where both steps are combined and the order of rows shows.
 */
#include "ReportCsv.h"
#include "ReportLogs.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase
{
    // Becomes the last part of the test's name, so it must be unique within the table and made of
    // letters and digits, as GoogleTest demands.
    const char *name;
    std::string text;
    std::string field;
    // GoogleTest finds this by argument-dependent lookup and prints the name. Without it a failure
    // would show the struct as raw bytes.
    friend void PrintTo(const FieldCase &c, std::ostream *os) { *os << c.name; }
};

// Empty, as it exists to bind the parameter type to the suite.
class CsvField : public testing::TestWithParam<FieldCase>
{
};

TEST_P(CsvField, IsEscapedAsTheRfcSays)
{
    EXPECT_EQ(csvField(GetParam().text), GetParam().field);
}

// A comma, a quote, a line feed or a carriage return makes a field quoted; blanks and non-ASCII
// letters do not. Quotes inside are doubled, so a lone quote becomes four: two for itself and two
// around it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvField,
    testing::Values(FieldCase{"Plain", "Fix the build", "Fix the build"},
                    FieldCase{"Empty", "", ""}, FieldCase{"Cyrillic", "Отчёт", "Отчёт"},
                    FieldCase{"BlanksStay", "  a  ", "  a  "}, FieldCase{"Comma", "a,b", "\"a,b\""},
                    FieldCase{"Quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
                    FieldCase{"OnlyAQuote", "\"", "\"\"\"\""},
                    FieldCase{"LineFeed", "a\nb", "\"a\nb\""},
                    FieldCase{"CarriageReturn", "a\rb", "\"a\rb\""},
                    FieldCase{"CrLf", "a\r\nb", "\"a\r\nb\""},
                    FieldCase{"Everything", "\"x\", y\r\n", "\"\"\"x\"\", y\r\n\""}),
    [](const testing::TestParamInfo<FieldCase> &info) { return std::string(info.param.name); });

struct DefusedCase
{
    // Also the test's name, under the same limits as in FieldCase.
    const char *name;
    std::string text;
    std::string defused;
    friend void PrintTo(const DefusedCase &c, std::ostream *os) { *os << c.name; }
};

class Defused : public testing::TestWithParam<DefusedCase>
{
};

TEST_P(Defused, NamesASpreadsheetWouldTakeForAFormulaBecomeText)
{
    EXPECT_EQ(defusedText(GetParam().text), GetParam().defused);
}

// The first character decides: =, +, -, @, a tab or a carriage return gets an apostrophe in front.
// A sign further on changes nothing, even after a single blank, and a name that already starts
// with an apostrophe gets no second one.
INSTANTIATE_TEST_SUITE_P(
    Cases, Defused,
    testing::Values(DefusedCase{"Plain", "Fix the build", "Fix the build"},
                    DefusedCase{"Empty", "", ""}, DefusedCase{"Formula", "=1+1", "'=1+1"},
                    DefusedCase{"Hyperlink", "=HYPERLINK(\"http://x\",\"y\")",
                                "'=HYPERLINK(\"http://x\",\"y\")"},
                    DefusedCase{"Plus", "+1", "'+1"}, DefusedCase{"Minus", "-2+3", "'-2+3"},
                    DefusedCase{"At", "@SUM(A1)", "'@SUM(A1)"}, DefusedCase{"Tab", "\t=1", "'\t=1"},
                    DefusedCase{"CarriageReturn", "\r=1", "'\r=1"},
                    DefusedCase{"SignsLaterStay", "a=1+2-3@b", "a=1+2-3@b"},
                    DefusedCase{"BlankBeforeASign", " =1", " =1"},
                    DefusedCase{"AlreadyQuoted", "'=1", "'=1"},
                    DefusedCase{"Cyrillic", "Звіт", "Звіт"}),
    [](const testing::TestParamInfo<DefusedCase> &info) { return std::string(info.param.name); });

// A name is defused first and then quoted as the RFC says, so a spreadsheet
// shows it as the text it was; with Raw it is exactly as logged.
TEST(Csv, DefusesNamesUnlessRaw)
{
    const std::string log =
        LogHeader + logLine({2024, 5, 6, 9, 0, 0}, "=HYPERLINK(\"http://x\",\"y\")", 60) +
        logLine({2024, 5, 6, 10, 0, 0}, "=1+1", 60) + logLine({2024, 5, 6, 11, 0, 0}, "-x, y", 60) +
        logLine({2024, 5, 6, 12, 0, 0}, "Fix", 60);
    // The apostrophe stands inside the opening quote, which shows the order of the steps: -x, y
    // becomes '-x, y and is then quoted for its comma.
    EXPECT_EQ(reportCsv(totalsOf(log)),
              "date,task,seconds\r\n"
              "2024-05-06,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",60\r\n"
              "2024-05-06,'=1+1,60\r\n"
              "2024-05-06,\"'-x, y\",60\r\n"
              "2024-05-06,Fix,60\r\n");
    // Raw drops the apostrophe but not the quoting, without which the comma in -x, y would split
    // the row.
    EXPECT_EQ(reportCsv(totalsOf(log), CsvNames::Raw),
              "date,task,seconds\r\n"
              "2024-05-06,\"=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",60\r\n"
              "2024-05-06,=1+1,60\r\n"
              "2024-05-06,\"-x, y\",60\r\n"
              "2024-05-06,Fix,60\r\n");
}

TEST(Csv, OneRowPerDayAndTaskByDateThenFirstAppearance)
{
    // Fix the build gets 5400 seconds on 6 May plus the 1800 before midnight of the entry that
    // ends at 00:30, hence 7200, and the other 1800 go to 7 May. The Reset on 7 May gives no row,
    // while the entry of zero seconds on 8 May does give one.
    const std::string log = LogHeader + logLine({2024, 5, 6, 9, 30, 0}, "Fix the build", 5400) +
                            logLine({2024, 5, 6, 10, 0, 0}, "Отчёт для клиента", 1200) +
                            logLine({2024, 5, 7, 0, 30, 0}, "Fix the build", 3600) +
                            resetLine({2024, 5, 7, 11, 0, 0}, "Отчёт для клиента") +
                            logLine({2024, 5, 7, 12, 0, 0}, "Client \"A\", phase 2", 600) +
                            // An earlier day written later: the rows still go by date.
                            logLine({2024, 5, 5, 12, 0, 0}, "Client \"A\", phase 2", 60) +
                            resetLine({2024, 5, 8, 9, 0, 0}, "Fix the build") +
                            logLine({2024, 5, 8, 10, 0, 0}, "Fix the build", 0);
    EXPECT_EQ(reportCsv(totalsOf(log)), "date,task,seconds\r\n"
                                        "2024-05-05,\"Client \"\"A\"\", phase 2\",60\r\n"
                                        "2024-05-06,Fix the build,7200\r\n"
                                        "2024-05-06,Отчёт для клиента,1200\r\n"
                                        "2024-05-07,Fix the build,1800\r\n"
                                        "2024-05-07,\"Client \"\"A\"\", phase 2\",600\r\n"
                                        "2024-05-08,Fix the build,0\r\n");
}

TEST(Csv, OfNothingIsTheHeaderAlone)
{
    // An empty log, the header alone, a line that does not read, and a Reset without any time:
    // none of them yields a row.
    for (const std::string &log : {std::string(), LogHeader, LogHeader + "x\r\n",
                                   LogHeader + resetLine({2024, 5, 8, 9, 0, 0}, "Fix")})
        EXPECT_EQ(reportCsv(totalsOf(log)), "date,task,seconds\r\n") << log;
}

} // namespace
