/*
 * Checks the name that screenReaderName gives a control when it is handed only a table, without a
 * language code. The rows cover a control that has such a name in three languages and controls
 * that have none, and the last test covers tables that belong to no language.
 */
#include "LanguageTables.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct NameFixture
{
    const char *code;
    const char *control;
    const char *name;
};

void PrintTo(const NameFixture &f, std::ostream *os)
{
    *os << f.code << ' ' << f.control;
}

class ScreenReaderName : public testing::TestWithParam<NameFixture>
{
};

TEST_P(ScreenReaderName, FollowsTheLanguageOfTheTable)
{
    const LanguageTables tables = LanguageTables::build();
    EXPECT_EQ(screenReaderName(*tables.forCode(GetParam().code), GetParam().control),
              GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ScreenReaderName,
    testing::Values(NameFixture{"en", "JvLabelDisplay", "Run time"},
                    NameFixture{"uk", "JvLabelDisplay", "Час роботи"},
                    NameFixture{"ru", "JvLabelDisplay", "Время работы"},
                    // Controls named by their caption or their hint have none of their own.
                    NameFixture{"en", "SBStart", ""}, NameFixture{"uk", "CheckBoxTictac", ""},
                    NameFixture{"ru", "JvStaticText1", ""}, NameFixture{"en", "", ""}));

TEST(ScreenReaderName, NoneForATableOfNoLanguage)
{
    const LanguageTables tables = LanguageTables::build();
    // A Ukrainian copy with its last line replaced, an empty table and a table of one line all
    // have to give an empty name, with no fallback to some language and no trouble with short
    // tables.
    LanguageTable changed = tables.LangTableUk;
    changed.back() = "CheckBoxTictac-Hint=Включити тік-так";
    for (const LanguageTable &table : {changed, LanguageTable(), LanguageTable(1, "SBStart=Start")})
        EXPECT_EQ(screenReaderName(table, "JvLabelDisplay"), "");
}

} // namespace
