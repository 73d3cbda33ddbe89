/*
 * Pins the texts of three languages, held as tables of "key=text" lines and as message tables with
 * a named member for each text. The structural tests take the English keys as the yardstick and
 * require the same keys in the same order from the other languages. Parameterized tests compare
 * chosen rows with their exact wording, and the rest cover language codes, language names and
 * failed lookups. Tests build the tables they need afresh, so none depends on what another did.
 */
#include "LanguageTables.h"
#include "MessageTable.h"

#include <gtest/gtest.h>

#include <ostream>

#include <set>

namespace {

struct Language
{
    const char *code;
    const LanguageTable *table;
};

// The pointers lead into the argument, so the result is usable only while that LanguageTables
// object lives.
std::vector<Language> languagesOf(const LanguageTables &tables)
{
    return {{"en", &tables.LangTableEn}, {"uk", &tables.LangTableUk}, {"ru", &tables.LangTableRu}};
}

std::string keyOf(const std::string &line)
{
    // Without a '=' find returns npos and the whole line comes back as the key, which is why the
    // test asserts separately that the sign is there.
    return line.substr(0, line.find('='));
}

TEST(LanguageTables, EveryLanguageHasEveryKeyOnceInOneOrder)
{
    const LanguageTables tables = LanguageTables::build();
    std::vector<std::string> englishKeys;
    for (const std::string &line : tables.LangTableEn)
        englishKeys.push_back(keyOf(line));
    // The number is written out, so adding or removing a key in the tables means changing it here
    // as well.
    EXPECT_EQ(englishKeys.size(), 19u);
    // A set drops duplicates, so equal sizes prove that no English key occurs twice. The
    // comparison by position below carries that over to the other languages.
    EXPECT_EQ(std::set<std::string>(englishKeys.begin(), englishKeys.end()).size(),
              englishKeys.size());

    for (const Language &language : languagesOf(tables)) {
        // Compares addresses, not contents: forCode has to return the table inside this very
        // object.
        EXPECT_EQ(tables.forCode(language.code), language.table) << language.code;
        // This must stop the test on a mismatch, because the loop below indexes the table by
        // English positions and would run past the end of a shorter one.
        ASSERT_EQ(language.table->size(), englishKeys.size()) << language.code;
        for (std::size_t i = 0; i < englishKeys.size(); ++i) {
            const std::string &line = (*language.table)[i];
            ASSERT_NE(line.find('='), std::string::npos) << language.code << " line " << i + 1;
            EXPECT_EQ(keyOf(line), englishKeys[i]) << language.code << " line " << i + 1;
            // The text begins after the first '=', so a text may contain that sign itself.
            const std::string text = line.substr(line.find('=') + 1);
            EXPECT_FALSE(text.empty()) << language.code << " " << englishKeys[i];
            EXPECT_EQ(lookUp(*language.table, englishKeys[i]), text) << englishKeys[i];
        }
    }
}

TEST(LanguageTables, KeysAreControlNamesOrTheirHints)
{
    // A key names a control; "-Hint" after it names the control's hint. A
    // control's caption and hint keys both start with its object name.
    for (const std::string &line : LanguageTables::build().LangTableEn) {
        const std::string key = keyOf(line);
        const std::size_t hint = key.find("-Hint");
        // The suffix may stand only at the end: in SBTaskAdd-Hint it is found at 9, and 9 + 5 is
        // the length, 14.
        EXPECT_TRUE(hint == std::string::npos || hint + 5 == key.size()) << key;
        // The first character that is neither a letter nor a digit has to be the hyphen of
        // "-Hint". For a caption key both sides are npos, so the key is letters and digits
        // throughout.
        EXPECT_EQ(
            key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
            hint)
            << key;
    }
}

struct Fixture
{
    const char *code;
    const char *key;
    const char *text;
};

// Identifies a failing row by its code and key; without this GoogleTest would print the raw bytes
// of the struct.
void PrintTo(const Fixture &f, std::ostream *os)
{
    *os << f.code << ' ' << f.key;
}

class TextOfTheProgram : public testing::TestWithParam<Fixture>
{
};

TEST_P(TextOfTheProgram, IsKeptExactly)
{
    const LanguageTables tables = LanguageTables::build();
    const LanguageTable *table = tables.forCode(GetParam().code);
    // An unknown code gives null, so a mistyped row ends here instead of being dereferenced below.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(lookUp(*table, GetParam().key), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TextOfTheProgram,
    testing::Values(
        Fixture{"en", "SBStart", "Start"}, Fixture{"uk", "SBHide", "Сховати"},
        Fixture{"ru", "SBHide", "Скрыть"}, Fixture{"en", "SBTaskAdd-Hint", "Add new task"},
        Fixture{"en", "CheckBNotification-Hint", "Periodic notification of the current task"},
        Fixture{"uk", "CheckBInactive-Hint", "Відстежувати неактивність користувача"},
        Fixture{"ru", "SpinEditNotification-Hint", "Период напоминания (секунды)"},
        Fixture{"en", "LabelTimeHeader", "Time:"}, Fixture{"uk", "LabelTimeHeader", "Час:"},
        Fixture{"ru", "LabelTimeHeader", "Время:"},
        // "тiк" with the Latin small letter i between Cyrillic т and к.
        Fixture{"uk", "CheckBoxTictac-Hint",
                "\xD0\x92\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87\xD0\xB8\xD1\x82\xD0\xB8 "
                "\xD1\x82\x69\xD0\xBA-\xD1\x82\xD0\xB0\xD0\xBA"},
        Fixture{"ru", "CheckBoxTictac-Hint", "Включить тик-так"}));

// The spellings are compared letter by letter, "Stoped" and "stoped" included, so changing them in
// the tables fails this test.
TEST(LanguageTables, SpellingsOfTheProgramAreKept)
{
    const LanguageTables tables = LanguageTables::build();
    EXPECT_EQ(tables.LangTableEn.front(), "SBStart=Start");
    EXPECT_EQ(keyOf(tables.LangTableUk.back()), "CheckBoxTictac-Hint");
    EXPECT_EQ(MessageTable().MsgInactiveText, "Stoped - inactive");
    EXPECT_EQ(MessageTable().MsgStoppedText, "Time is stoped");
}

TEST(LanguageTables, OnlyExactCodesChooseATable)
{
    const LanguageTables tables = LanguageTables::build();
    // Codes match only exactly: other case, a trailing blank or a longer word is refused. The
    // three functions report that differently, with null, an empty optional and an empty string.
    for (const char *code : {"EN", "Uk", "ru ", "", "de", "english"}) {
        EXPECT_EQ(tables.forCode(code), nullptr) << code;
        EXPECT_FALSE(MessageTable::forCode(code).has_value()) << code;
        EXPECT_EQ(languageName(code), "") << code;
    }
    // An unknown key yields an empty text. The second key shows that beginning with a known key is
    // not enough.
    EXPECT_EQ(lookUp(tables.LangTableEn, "NoSuchKey"), "");
    EXPECT_EQ(lookUp(tables.LangTableEn, "SBStart-"), "");
}

TEST(LanguageTables, EachLanguageNamesItselfInTheMenu)
{
    EXPECT_EQ(languageName("en"), "English");
    EXPECT_EQ(languageName("uk"), "Українська");
    EXPECT_EQ(languageName("ru"), "Русский");
}

// The list is kept by hand: a message member left out of it is not checked for being empty.
std::vector<std::string> slotsOf(const MessageTable &m)
{
    return {m.MsgTimePrefix,    m.MsgInactiveTitle, m.MsgInactiveText,  m.MsgNewTaskCaption,
            m.MsgNewTaskPrompt, m.MsgDeleteText,    m.MsgDeleteCaption, m.MsgResetText,
            m.MsgResetCaption,  m.MsgStoppedTitle,  m.MsgStoppedText};
}

TEST(MessageTable, EverySlotInEachLanguage)
{
    // A default-constructed MessageTable holds the English texts.
    EXPECT_EQ(MessageTable(), *MessageTable::forCode("en"));
    for (const char *code : {"en", "uk", "ru"}) {
        const std::optional<MessageTable> table = MessageTable::forCode(code);
        ASSERT_TRUE(table.has_value()) << code;
        for (const std::string &text : slotsOf(*table))
            EXPECT_FALSE(text.empty()) << code;
        // The titles are the program's name in every language.
        EXPECT_EQ(table->MsgInactiveTitle, "Hourwick") << code;
        EXPECT_EQ(table->MsgStoppedTitle, "Hourwick") << code;
        // Each question is its own caption.
        EXPECT_EQ(table->MsgDeleteText, table->MsgDeleteCaption) << code;
        EXPECT_EQ(table->MsgResetText, table->MsgResetCaption) << code;
    }
    // Catches one language's texts being returned for the other, which the checks for empty texts
    // would miss.
    EXPECT_NE(MessageTable::forCode("uk"), MessageTable::forCode("ru"));
}

struct MessageFixture
{
    const char *code;
    // A pointer to member lets a row name the field itself, so a renamed field stops the build
    // instead of failing as a lookup.
    std::string MessageTable::*slot;
    const char *text;
};

// A pointer to member has no readable name at run time, so the expected text identifies the row.
void PrintTo(const MessageFixture &f, std::ostream *os)
{
    *os << f.code << " \"" << f.text << '"';
}

class MessageOfTheProgram : public testing::TestWithParam<MessageFixture>
{
};

TEST_P(MessageOfTheProgram, IsKeptExactly)
{
    // Rows must use a code that forCode knows, since the optional is dereferenced directly; the
    // row's member is then picked from the table.
    EXPECT_EQ((*MessageTable::forCode(GetParam().code)).*GetParam().slot, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MessageOfTheProgram,
    testing::Values(MessageFixture{"en", &MessageTable::MsgTimePrefix, "Time: "},
                    MessageFixture{"uk", &MessageTable::MsgTimePrefix, "Час: "},
                    MessageFixture{"ru", &MessageTable::MsgTimePrefix, "Время: "},
                    MessageFixture{"uk", &MessageTable::MsgInactiveText, "Зупинено - неактивність"},
                    MessageFixture{"ru", &MessageTable::MsgInactiveText,
                                   "Остановлено - неактивность"},
                    MessageFixture{"en", &MessageTable::MsgNewTaskCaption, "New task"},
                    MessageFixture{"uk", &MessageTable::MsgNewTaskPrompt, "Завдання"},
                    MessageFixture{"ru", &MessageTable::MsgResetText, "Сбросить эту задачу?"},
                    MessageFixture{"en", &MessageTable::MsgDeleteText, "Delete this task?"},
                    MessageFixture{"ru", &MessageTable::MsgStoppedText, "Время остановлено"}));

} // namespace
