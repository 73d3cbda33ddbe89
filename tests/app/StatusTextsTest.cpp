/*
 * Checks the three texts made from a ControlState: the short text, the tooltip and the JSON line
 * that holds both with a class. One table of states feeds two tests, the first comparing the plain
 * texts, the second parsing the JSON and expecting the same texts in it. A last test fixes the
 * JSON character by character for one state.
 */
#include "StatusTexts.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct StatusCase
{
    const char *name;
    // Filled in the order running, task, elapsed seconds, total seconds.
    ControlState state;
    std::string text;
    std::string tooltip;
};

void PrintTo(const StatusCase &c, std::ostream *os)
{
    *os << c.name;
}

class StatusTextsTest : public testing::TestWithParam<StatusCase>
{
};

TEST_P(StatusTextsTest, TextAndTooltip)
{
    const StatusCase &c = GetParam();
    EXPECT_EQ(StatusTexts::text(c.state), c.text);
    EXPECT_EQ(StatusTexts::tooltip(c.state), c.tooltip);
}

// The JSON reads back to the same texts, whatever the task's name holds.
TEST_P(StatusTextsTest, JsonIsOneLineThatReadsBack)
{
    const StatusCase &c = GetParam();
    const std::string line = StatusTexts::json(c.state);
    // The first newline found must be the last character, so the one inside the tooltip has to be
    // escaped.
    ASSERT_EQ(line.find('\n'), line.size() - 1) << line;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << line << error.errorString().toStdString();
    const QJsonObject object = document.object();
    // QJsonObject returns its keys sorted, so this list is alphabetical, whatever order the line
    // has them in.
    EXPECT_EQ(object.keys(), (QStringList{"class", "text", "tooltip"}));
    EXPECT_EQ(object.value("text").toString().toStdString(), c.text);
    EXPECT_EQ(object.value("tooltip").toString().toStdString(), c.tooltip);
    EXPECT_EQ(object.value("class").toString(), c.state.running ? "running" : "stopped");
}

// The elapsed time gets an hour part only when needed: 18 gives 00:18, 3725 gives 1:02:05. The
// total always has one and does not wrap at a day: 123456 is 34 hours, 17 minutes and 36 seconds.
INSTANTIATE_TEST_SUITE_P(
    States, StatusTextsTest,
    testing::Values(
        StatusCase{"Running",
                   {true, "My work", 18, 3600},
                   "My work: 00:18",
                   "My work: 00:18\nTime: 01:00:00"},
        StatusCase{"RunningPastAnHour",
                   {true, "My work", 3725, 0},
                   "My work: 1:02:05",
                   "My work: 1:02:05\nTime: 00:00:00"},
        StatusCase{"Stopped", {false, "My work", 42, 123456}, "stopped", "My work\nTime: 34:17:36"},
        StatusCase{"Cyrillic",
                   {true, "Звіт для клієнта", 61, 61},
                   "Звіт для клієнта: 01:01",
                   "Звіт для клієнта: 01:01\nTime: 00:01:01"},
        StatusCase{"QuotesAndBackslashes",
                   {true, R"(Client "A" \ B)", 0, 0},
                   R"(Client "A" \ B: 00:00)",
                   "Client \"A\" \\ B: 00:00\nTime: 00:00:00"},
        StatusCase{"ControlCharacters",
                   {true, "a\tb\x01", 0, 0},
                   "a\tb\x01: 00:00",
                   "a\tb\x01: 00:00\nTime: 00:00:00"},
        StatusCase{"NoTaskSelected", {false, "", 0, 0}, "stopped", "\nTime: 00:00:00"}),
    [](const testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.name); });

// Fixes the order of the keys and the spacing, which the parsing test cannot see.
TEST(StatusTexts, JsonAsStatusBarsExpectIt)
{
    EXPECT_EQ(StatusTexts::json({true, "My work", 18, 3600}),
              "{\"text\": \"My work: 00:18\", \"tooltip\": \"My work: 00:18\\nTime: 01:00:00\", "
              "\"class\": \"running\"}\n");
}

} // namespace
