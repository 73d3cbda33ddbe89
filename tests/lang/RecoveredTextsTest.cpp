#include "MessageTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

int occurrences(const std::string &text, const std::string &part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The balloon after a recovered run fills in the time (%1) and the task (%2):
// each text of each language must hold both once, and be its own language's.
TEST(RecoveredTexts, EveryLanguageHasBothTextsWithTheirPlaceholders)
{
    std::set<std::string> seen;
    for (const char *code : {"en", "uk", "ru"}) {
        const std::optional<MessageTable> table = MessageTable::forCode(code);
        ASSERT_TRUE(table) << code;
        EXPECT_EQ(table->MsgRecoveredTitle, "Hourwick") << code;
        for (const std::string *text : {&table->MsgRecoveredText, &table->MsgRecoveredLoggedText}) {
            EXPECT_EQ(occurrences(*text, "%1"), 1) << code << ": " << *text;
            EXPECT_EQ(occurrences(*text, "%2"), 1) << code << ": " << *text;
            EXPECT_EQ(occurrences(*text, "%"), 2) << code << ": " << *text;
            EXPECT_TRUE(seen.insert(*text).second) << code << ": " << *text;
        }
    }
    EXPECT_EQ(MessageTable::forCode("en"), MessageTable());
}

} // namespace
