/*
 * Checks how AutostartEntry writes a desktop entry that starts a program and how it reads one
 * back. execArgument quotes and escapes a path for the Exec key, text builds the whole entry, and
 * programFile and isHidden extract the path and the hidden state. One table of paths drives both
 * directions, so a path that can be written must also be read back unchanged. Two further tables
 * give the readers entries in other layouts.
 */
#include "AutostartEntry_linux.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ExecCase
{
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique there and hold only letters, digits or underscores.
    const char *name;
    std::string file;
    // No value means the path cannot stand in an entry, and text must then refuse it too.
    std::optional<std::string> exec; // as written after "Exec="
};

void PrintTo(const ExecCase &c, std::ostream *os)
{
    *os << c.name;
}

class ExecArgument : public testing::TestWithParam<ExecCase>
{
};

TEST_P(ExecArgument, IsQuotedAndEscapedAsEntriesRead)
{
    EXPECT_EQ(AutostartEntry::execArgument(GetParam().file), GetParam().exec);
}

// The C++ literals add a layer of escaping of their own. One backslash in the path becomes two by
// quoting and four by the string rule, which takes eight in the literal. A percent sign is doubled
// with or without quotes, because a single one would begin a field code.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExecArgument,
    testing::Values(
        ExecCase{"Plain", "/usr/bin/hourwick", "/usr/bin/hourwick"},
        ExecCase{"Cyrillic", "/home/Оля/bin/hourwick", "/home/Оля/bin/hourwick"},
        ExecCase{"Blank", "/home/me/my apps/hourwick", "\"/home/me/my apps/hourwick\""},
        // Inside quotes ", `, $ and \ take a backslash; the string then doubles every backslash.
        ExecCase{"Quote", "/opt/a\"b/hourwick", "\"/opt/a\\\\\"b/hourwick\""},
        ExecCase{"Dollar", "/opt/$HOME/hourwick", "\"/opt/\\\\$HOME/hourwick\""},
        ExecCase{"Backtick", "/opt/a`b/hourwick", "\"/opt/a\\\\`b/hourwick\""},
        ExecCase{"Backslash", "/opt/a\\b/hourwick", "\"/opt/a\\\\\\\\b/hourwick\""},
        ExecCase{"SingleQuoteIsReservedButNotEscaped", "/opt/it's/hourwick",
                 "\"/opt/it's/hourwick\""},
        ExecCase{"PercentDoubled", "/opt/100%/hourwick", "/opt/100%%/hourwick"},
        ExecCase{"PercentInQuotes", "/opt/100 %/hourwick", "\"/opt/100 %%/hourwick\""},
        ExecCase{"OtherReserved", "/opt/a;b&c|d*e?f#g(h)~i<j>/hourwick",
                 "\"/opt/a;b&c|d*e?f#g(h)~i<j>/hourwick\""},
        ExecCase{"LineBreakCannot", "/opt/a\nb/hourwick", std::nullopt},
        ExecCase{"TabCannot", "/opt/a\tb/hourwick", std::nullopt},
        ExecCase{"EmptyCannot", "", std::nullopt}),
    [](const testing::TestParamInfo<ExecCase> &info) { return std::string(info.param.name); });

TEST(AutostartEntry, TextStartsTheProgramAndSaysWhetherHidden)
{
    const std::optional<std::string> entry =
        AutostartEntry::text("Hourwick", "org.example.hourwick", "/opt/my apps/hourwick", false);
    ASSERT_TRUE(entry.has_value());
    // TryExec is a plain path and not a command line, so its blank needs no quotes, while Exec
    // does. With false as the last argument no Hidden line is written.
    EXPECT_EQ(*entry, "[Desktop Entry]\n"
                      "Type=Application\n"
                      "Name=Hourwick\n"
                      "Exec=\"/opt/my apps/hourwick\"\n"
                      "TryExec=/opt/my apps/hourwick\n"
                      "Icon=org.example.hourwick\n"
                      "Terminal=false\n");
    EXPECT_FALSE(AutostartEntry::isHidden(*entry));
    const std::optional<std::string> hidden =
        AutostartEntry::text("Hourwick", "org.example.hourwick", "/opt/a\\b", true);
    ASSERT_TRUE(hidden.has_value());
    // TryExec gets the string escaping alone: the single backslash of the path becomes two here,
    // where a quoted Exec argument would carry four.
    EXPECT_NE(hidden->find("\nTryExec=/opt/a\\\\b\n"), std::string::npos) << *hidden;
    EXPECT_TRUE(hidden->ends_with("\nHidden=true\n")) << *hidden;
    EXPECT_TRUE(AutostartEntry::isHidden(*hidden));
    EXPECT_EQ(AutostartEntry::text("Hourwick", "org.example.hourwick", "/a\nb", false),
              std::nullopt);
}

// Runs over the same rows as the quoting test, in the opposite direction.
TEST_P(ExecArgument, IsReadBackAsTheProgramFile)
{
    if (!GetParam().exec) {
        EXPECT_EQ(AutostartEntry::text("Hourwick", "org.example.hourwick", GetParam().file, false),
                  std::nullopt);
        return;
    }
    // With no TryExec and an extra argument, programFile has to undo the escaping of Exec and stop
    // after the first argument. The whole entry below has a TryExec, which is preferred, so both
    // ways of finding the path are covered.
    const std::string entry = "[Desktop Entry]\nExec=" + *GetParam().exec + " --show\n";
    EXPECT_EQ(AutostartEntry::programFile(entry), GetParam().file) << entry;
    const std::optional<std::string> whole =
        AutostartEntry::text("Hourwick", "org.example.hourwick", GetParam().file, false);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(AutostartEntry::programFile(*whole), GetParam().file) << *whole;
}

TEST(AutostartEntry, ProgramFileIsTryExecOrElseExecsFirstArgument)
{
    // TryExec wins even when it comes after Exec, and an empty one gives no value instead of
    // falling back to Exec. In a value \s is a blank and a doubled backslash a single one. Blanks
    // around the equals sign and a carriage return at the line's end are dropped. An unclosed
    // quote gives no value, and keys outside the [Desktop Entry] group do not count.
    const std::pair<const char *, std::optional<std::string>> entries[] = {
        {"[Desktop Entry]\nExec=/usr/bin/b\nTryExec=/usr/bin/a\n", "/usr/bin/a"},
        {"[Desktop Entry]\nExec=/usr/bin/b --show\n", "/usr/bin/b"},
        {"[Desktop Entry]\r\nExec = hourwick\r\n", "hourwick"},
        {"[Desktop Entry]\nTryExec=/opt/my\\sapps/a\\\\b\n", "/opt/my apps/a\\b"},
        {"[Desktop Entry]\nExec=\"/opt/my apps/b\" %u\n", "/opt/my apps/b"},
        {"[Desktop Entry]\nExec=\"/opt/open\n", std::nullopt},
        {"[Desktop Entry]\nExec=\n", std::nullopt},
        {"[Desktop Entry]\nTryExec=\nExec=/usr/bin/b\n", std::nullopt},
        {"[Desktop Action Stop]\nExec=/usr/bin/stop\n[Desktop Entry]\nName=X\n", std::nullopt},
        {"Exec=/usr/bin/b\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[entry, file] : entries)
        EXPECT_EQ(AutostartEntry::programFile(entry), file) << entry;
}

TEST(AutostartEntry, HiddenIsReadFromTheMainGroupOnly)
{
    // Only the exact lowercase value true counts, under exactly the key Hidden. The same line in a
    // group before or after [Desktop Entry], in a comment or ahead of any group header leaves the
    // entry visible.
    const std::pair<const char *, bool> entries[] = {
        {"[Desktop Entry]\nName=X\nHidden=true\n", true},
        {"[Desktop Entry]\r\nHidden = true\r\n", true},
        {"[Desktop Entry]\nHidden=false\n", false},
        {"[Desktop Entry]\nHidden=True\n", false},
        {"[Desktop Entry]\nXHidden=true\n", false},
        {"[Desktop Entry]\n# Hidden=true\n", false},
        {"[Desktop Action Stop]\nHidden=true\n[Desktop Entry]\nName=X\n", false},
        {"[Desktop Entry]\nName=X\n[Other]\nHidden=true\n", false},
        {"Hidden=true\n", false},
        {"", false},
    };
    for (const auto &[entry, hidden] : entries)
        EXPECT_EQ(AutostartEntry::isHidden(entry), hidden) << entry;
}

} // namespace
