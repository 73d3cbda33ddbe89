/*
 * Checks the HTML report by searching its text, as no browser or HTML parser is involved. After a
 * table of escaping cases, barsOf and slotDays pull the chart's bars and weekday labels out with
 * regular expressions, and the tests compare them with totals worked out from the Week log. Other
 * tests look for rows of the table, for references that would load something from outside, and for
 * the page of a period without days. The expressions depend on the order of attributes, so a
 * change in the markup must be matched here.
 */
#include "ReportHtml.h"
#include "ReportLogs.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace {

struct HtmlCase
{
    // Serves as the test's name too, so letters and digits without repeats.
    const char *name;
    std::string text;
    std::string html;
    friend void PrintTo(const HtmlCase &c, std::ostream *os) { *os << c.name; }
};

class HtmlText : public testing::TestWithParam<HtmlCase>
{
};

TEST_P(HtmlText, IsEscaped)
{
    EXPECT_EQ(htmlText(GetParam().text), GetParam().html);
}

// An ampersand is escaped even where it already begins an entity, so the name appears as logged.
// Control characters become U+FFFD except tab and line feed, and so does each byte that is not
// valid UTF-8. The Controls literal is split after \x01 because a hex escape takes in all the hex
// digits that follow, and the b would be one.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlText,
    testing::Values(HtmlCase{"Plain", "Fix the build", "Fix the build"},
                    HtmlCase{"Markup", "<b>&amp;</b>", "&lt;b&gt;&amp;amp;&lt;/b&gt;"},
                    HtmlCase{"Quotes", "\"a\" 'b'", "&quot;a&quot; &#39;b&#39;"},
                    HtmlCase{"NonAscii", "Звіт 漢字", "Звіт 漢字"},
                    HtmlCase{"Controls",
                             "a\x01"
                             "b\x1b[31m\x7f\u0085",
                             "a\uFFFDb\uFFFD[31m\uFFFD\uFFFD"},
                    HtmlCase{"TabAndLineFeed", "a\tb\nc", "a\tb\nc"},
                    HtmlCase{"BytesOfNoUtf8", "\xCE\xF2<", "\uFFFD\uFFFD&lt;"}),
    [](const testing::TestParamInfo<HtmlCase> &info) { return std::string(info.param.name); });

struct Bar
{
    // The day and task are kept as they stand in the attributes, so a task is still in its escaped
    // form.
    std::string day, task, fill;
    long long seconds;
    // In SVG y grows downwards: y is the top edge of the bar, and y + height its foot.
    double y, height;
};

std::vector<Bar> barsOf(const std::string &html)
{
    // The named raw-string delimiter is needed because the pattern itself contains )" several
    // times. Matching up to the next quote is enough, as quotes in names are escaped. The optional
    // minus lets a bar of negative time be found, so that the comparison fails instead of missing
    // it.
    static const std::regex Rect(
        R"re(<rect class="bar" data-day="([^"]*)" data-task="([^"]*)" data-seconds="(-?\d+)" x="[^"]*" y="([^"]*)" width="[^"]*" height="([^"]*)" fill="([^"]*)")re");
    std::vector<Bar> bars;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), Rect);
         it != std::sregex_iterator(); ++it) {
        const std::smatch &m = *it;
        // The groups follow the order of the attributes, with fill as the sixth, while Bar has
        // fill before the numbers.
        bars.push_back({m[1], m[2], m[6], std::stoll(m[3]), std::stod(m[4]), std::stod(m[5])});
    }
    return bars;
}

// Fix the build has 5400 + 1800 = 7200 seconds on 6 May and 1800 on 7 May, because the entry
// ending at 00:30 crosses midnight. On 8 May 600 seconds are taken from it on a day when it has no
// other time, which leaves it negative.
const std::string Week = LogHeader + logLine({2024, 5, 6, 9, 30, 0}, "Fix the build", 5400) +
                         logLine({2024, 5, 6, 10, 0, 0}, "<b>&\"x'", 1200) +
                         logLine({2024, 5, 7, 0, 30, 0}, "Fix the build", 3600) +
                         resetLine({2024, 5, 7, 11, 0, 0}, "<b>&\"x'") +
                         logLine({2024, 5, 8, 18, 0, 0}, "Звіт", 30000) +
                         addedLine({2024, 5, 8, 18, 0, 0}, "Fix the build", -600) +
                         addedLine({2024, 5, 9, 18, 0, 0}, "Mail", 45);
// Monday to Sunday with both ends included, longer than the days that have entries.
const Period WeekPeriod = Period::between(date(2024, 5, 6), date(2024, 5, 12));

TEST(Html, BarsAreInProportionToTheirSecondsAndStackByDay)
{
    const std::string html = reportHtml(totalsOf(Week, WeekPeriod), {"/home/me/log.txt"});
    const std::vector<Bar> bars = barsOf(html);
    // Each part with time; the time taken away and the Reset of no time draw none.
    struct Part
    {
        // Just the fields with exact expected values; positions and heights are checked by
        // proportion below.
        std::string day, task;
        long long seconds;
        bool operator==(const Part &) const = default;
    };
    std::vector<Part> parts;
    for (const Bar &bar : bars)
        parts.push_back({bar.day, bar.task, bar.seconds});
    EXPECT_EQ(parts, (std::vector<Part>{{"2024-05-06", "Fix the build", 7200},
                                        {"2024-05-06", "&lt;b&gt;&amp;&quot;x&#39;", 1200},
                                        {"2024-05-07", "Fix the build", 1800},
                                        {"2024-05-08", "Звіт", 30000},
                                        {"2024-05-09", "Mail", 45}}));
    // Stops here if nothing matched, since front() of an empty vector is undefined.
    ASSERT_FALSE(bars.empty());
    // Chart units per second, taken from the first bar. The other bars and the hour labels must
    // agree with it.
    const double scale = bars.front().height / bars.front().seconds;
    // For each day seen so far, the top edge of its highest part, where the next part must stand.
    std::map<std::string, double> tops;
    // 0 means not known yet; the first bar sets it to the height of the axis.
    double base = 0;
    for (const Bar &bar : bars) {
        EXPECT_NEAR(bar.height, bar.seconds * scale, 0.002) << bar.day << " " << bar.task;
        // The first part of a day stands on the axis, each next one on the part before.
        if (!tops.count(bar.day)) {
            if (base == 0)
                base = bar.y + bar.height;
            EXPECT_NEAR(bar.y + bar.height, base, 0.002) << bar.day;
        } else {
            EXPECT_NEAR(bar.y + bar.height, tops[bar.day], 0.002) << bar.day;
        }
        tops[bar.day] = bar.y;
    }
    // The longest day has 8:20:00 in its bar: the axis goes in steps of two
    // hours, its top the first above that.
    const std::regex Label(
        R"re(<text x="\d+" y="([^"]*)" text-anchor="end" dominant-baseline="middle">(\d+) h</text>)re");
    // Keyed by hour and so sorted, which makes the last entry the top of the axis.
    std::map<int, double> labels;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), Label);
         it != std::sregex_iterator(); ++it)
        labels[std::stoi((*it)[2])] = std::stod((*it)[1]);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.rbegin()->first, 10);
    // The labels are 0, 2, 4, 6, 8 and 10.
    EXPECT_EQ(labels.size(), 6u);
    // The text is centred on its y, so that value can be compared with the bars: the label for 2 h
    // must be 7200 seconds' worth above the base.
    for (const auto &[hours, y] : labels)
        EXPECT_NEAR(base - y, hours * 3600 * scale, 0.002) << hours;
}

TEST(Html, GivesEachTaskItsOwnColour)
{
    std::string log = Week;
    for (int day = 1; day <= 12; ++day)
        log += logLine({2024, 6, day, 12, 0, 0}, "Task " + std::to_string(day), 600 * day);
    // Brings back a task of the first week after twelve others, to show that it keeps its colour.
    log += logLine({2024, 6, 13, 12, 0, 0}, "Fix the build", 600);
    const std::vector<Bar> bars = barsOf(reportHtml(totalsOf(log), {"log.txt"}));
    std::map<std::string, std::string> colours;
    for (const Bar &bar : bars) {
        // emplace leaves an existing entry alone, so it->second is the fill of the task's first
        // bar and later bars are compared with that.
        const auto [it, first] = colours.emplace(bar.task, bar.fill);
        EXPECT_EQ(it->second, bar.fill) << bar.task;
    }
    // Sixteen tasks and a palette of twelve: the first twelve differ.
    std::set<std::string> fills;
    for (const Bar &bar : bars)
        fills.insert(bar.fill);
    EXPECT_EQ(colours.size(), 16u);
    // Four of the sixteen tasks have to share a fill with another.
    EXPECT_EQ(fills.size(), 12u);
}

TEST(Html, NeedsNothingFromOutsideAndEscapesEveryText)
{
    const std::string html =
        reportHtml(totalsOf(Week, WeekPeriod), {"/tmp/<script>alert(1)</script>/log.txt"});
    // Banning http: also rules out an xmlns on the SVG, which inline SVG in HTML does not need.
    // The log path above must contain no double slash, or the search for // would find it.
    for (const char *outside :
         {"<script", "src=", "<link", "url(", "http:", "https:", "//", "@import"})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("@media print"), std::string::npos);
}

TEST(Html, HoldsTheRowsOfTheTable)
{
    const std::string html = reportHtml(totalsOf(Week, WeekPeriod), {"log.txt"});
    // Unlike the chart, the table does show the Reset and the negative time. The total for 8 May
    // is 30000 - 600 = 29400 seconds, or 8:10:00, and the week's is 39645, or 11:00:45.
    for (const char *row : {
             "<tr><th colspan=\"3\">2024-05-06 Mon</th></tr>",
             "<tr><td>Fix the build</td><td class=\"time\">2:00:00</td><td "
             "class=\"marker\"></td></tr>",
             "<tr><td>&lt;b&gt;&amp;&quot;x&#39;</td><td class=\"time\">0:00:00</td><td "
             "class=\"marker\">(reset)</td></tr>",
             "<tr><td>Fix the build</td><td class=\"time\">-0:10:00</td><td "
             "class=\"marker\">(added)</td></tr>",
             "<tr class=\"total\"><td>Day total</td><td class=\"time\">8:10:00</td>",
             "<tr><th colspan=\"3\">2024-05-06 to 2024-05-12</th></tr>",
             "<tr class=\"total\"><td>Total</td><td class=\"time\">11:00:45</td>",
         })
        EXPECT_NE(html.find(row), std::string::npos) << row;
}

// The days under the bars: each day of a year, only those with time of longer.
std::vector<std::string> slotDays(const std::string &html)
{
    // Weekday labels are told from the hour labels by their anchor, which is middle here and end
    // there.
    static const std::regex Weekday(
        R"re(text-anchor="middle">(Mon|Tue|Wed|Thu|Fri|Sat|Sun)</text>)re");
    std::vector<std::string> days;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), Weekday);
         it != std::sregex_iterator(); ++it)
        days.push_back((*it)[1]);
    return days;
}

TEST(Html, ChartsEveryDayOfAYearButOnlyTheDaysWithTimeOfMore)
{
    const std::string log = LogHeader + logLine({2024, 1, 1, 10, 0, 0}, "Fix", 600) +
                            logLine({2024, 12, 31, 10, 0, 0}, "Fix", 600);
    // 2024 is a leap year, so 1 January to 31 December makes 366 slots, though just two days have
    // time.
    EXPECT_EQ(slotDays(reportHtml(totalsOf(log), {"log.txt"})).size(), 366u);
    // One more day makes the span 367, and the chart falls back to the three days with time: a
    // Monday, a Tuesday and a Wednesday.
    EXPECT_EQ(slotDays(reportHtml(totalsOf(log + logLine({2025, 1, 1, 10, 0, 0}, "Fix", 600)),
                                  {"log.txt"})),
              (std::vector<std::string>{"Mon", "Tue", "Wed"}));
    // A named period is charted in full, so Friday to Sunday get slots without any bar.
    EXPECT_EQ(slotDays(reportHtml(totalsOf(Week, WeekPeriod), {"log.txt"})),
              (std::vector<std::string>{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
}

TEST(Html, OfNoDayHasNoChart)
{
    // 1 July lies outside the log's entries, so there are no days to show, yet the page must still
    // be complete up to its closing tag.
    const std::string html =
        reportHtml(totalsOf(Week, Period::dayOf(date(2024, 7, 1))), {"log.txt"});
    EXPECT_EQ(html.find("<svg"), std::string::npos);
    EXPECT_EQ(html.find("<table"), std::string::npos);
    EXPECT_NE(html.find("</html>"), std::string::npos);
}

} // namespace
