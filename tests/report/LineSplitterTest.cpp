/*
 * Feeds bytes to a LineSplitter in chunks and compares the lines it hands back with the expected
 * ones. split() plays the caller: it feeds the chunks in order, then calls finish() so that a last
 * line without a line end comes out too. The tables and loops move the chunk boundaries through
 * the bytes, and the long-line test does the same around the LongestLine limit.
 */
#include "LineSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One callback of the splitter, kept for comparison. A line over the limit arrives with whole
// false and an empty text, so the flag tells it from a truly empty line.
struct Line
{
    std::string text;
    bool whole;
    bool operator==(const Line &) const = default;
    friend void PrintTo(const Line &l, std::ostream *os)
    {
        *os << testing::PrintToString(l.text) << (l.whole ? "" : " (cut)");
    }
};

// The lines of bytes fed in chunks that end at the given offsets.
std::vector<Line> split(const std::string &bytes, const std::vector<std::size_t> &cuts)
{
    std::vector<Line> lines;
    // The view is copied into a string, so the collected lines don't depend on the splitter's or
    // the chunk's memory after the callback returns.
    const auto onLine = [&](std::string_view line, bool whole) {
        lines.push_back({std::string(line), whole});
    };
    LineSplitter splitter;
    std::size_t from = 0;
    // The cuts must ascend and stay within the bytes: a smaller one would wrap cut - from, and one
    // past the end would make the next substr() throw. For "ab\r\ncd" and a cut at 3 the chunks
    // are "ab\r" and "\ncd".
    for (const std::size_t cut : cuts) {
        splitter.feed(std::string_view(bytes).substr(from, cut - from), onLine);
        from = cut;
    }
    splitter.feed(std::string_view(bytes).substr(from), onLine);
    splitter.finish(onLine);
    return lines;
}

std::vector<Line> whole(std::initializer_list<const char *> texts)
{
    std::vector<Line> lines;
    for (const char *text : texts)
        lines.push_back({text, true});
    return lines;
}

struct SplitCase
{
    const char *name;
    std::string bytes;
    std::vector<Line> lines;
    friend void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }
};

class Splitting : public testing::TestWithParam<SplitCase>
{
};

// Every way of cutting the bytes into two or three chunks gives the same
// lines as the bytes in one piece: a line end may fall on any boundary,
// a CR LF across one included.
TEST_P(Splitting, GivesTheSameLinesHoweverTheChunksFall)
{
    const SplitCase &c = GetParam();
    EXPECT_EQ(split(c.bytes, {}), c.lines);
    for (std::size_t a = 0; a <= c.bytes.size(); ++a) {
        ASSERT_EQ(split(c.bytes, {a}), c.lines) << "cut at " << a;
        // Starting b at a also feeds an empty middle chunk. Eight bytes give 45 pairs of cuts.
        for (std::size_t b = a; b <= c.bytes.size(); ++b)
            ASSERT_EQ(split(c.bytes, {a, b}), c.lines) << "cuts at " << a << " and " << b;
    }
}

// A line end closes a line and opens none: "\r\n" is one empty line, and no bytes are no line.
INSTANTIATE_TEST_SUITE_P(
    Cases, Splitting,
    testing::Values(SplitCase{"Empty", "", {}},
                    SplitCase{"CrLf", "ab\r\ncd\r\n", whole({"ab", "cd"})},
                    SplitCase{"Lf", "ab\ncd\n", whole({"ab", "cd"})},
                    SplitCase{"Cr", "ab\rcd\r", whole({"ab", "cd"})},
                    SplitCase{"LastLineUnended", "ab\r\ncd", whole({"ab", "cd"})},
                    SplitCase{"OneLineEnd", "\r\n", whole({""})},
                    SplitCase{"EmptyLinesStay", "a\r\n\r\n\n\rb\n", whole({"a", "", "", "", "b"})},
                    SplitCase{"LfCrIsTwoEnds", "a\n\rb", whole({"a", "", "b"})},
                    SplitCase{"Mixed", "a\rb\nc\r\nd", whole({"a", "b", "c", "d"})}),
    [](const testing::TestParamInfo<SplitCase> &info) { return std::string(info.param.name); });

TEST(LongLine, IsHandedOnCutAndTheNextLineWhole)
{
    const std::string longLine(LineSplitter::LongestLine + 1, 'x');
    const std::string exact(LineSplitter::LongestLine, 'y');
    const std::string bytes = longLine + "\r\n" + exact + "\nlast";
    const std::vector<Line> expected{{"", false}, {exact, true}, {"last", true}};
    EXPECT_EQ(split(bytes, {}), expected);
    // These cuts fall inside the long line and three bytes into the next one; the pair below falls
    // between CR and LF and right after LF.
    EXPECT_EQ(split(bytes, {10, longLine.size() - 10, longLine.size() + 5}), expected);
    EXPECT_EQ(split(bytes, {longLine.size() + 1, longLine.size() + 2}), expected);
    EXPECT_EQ(split(longLine, {1}), (std::vector<Line>{{"", false}}));
}

} // namespace
