/*
 * Checks the ini text model without files: parsing into sections of trimmed lines, looking up and
 * changing values, and writing back. A parameterised suite compares the parsed sections for one
 * reading rule at a time; the tests after it work on a parsed document, where a change made by
 * setValue or eraseSectionTree is seen in the text that serialize returns.
 */
#include "IniDocument.h"

#include <gtest/gtest.h>

namespace {

using Sections = std::vector<IniDocument::Section>;

struct ParseCase
{
    const char *label;
    std::string bytes;
    // Each inner pair is a section's name and its lines after trimming, in file order; {} alone
    // expects no section.
    Sections sections;

    friend void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.label; }
};

class Parse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(Parse, FollowsTheReadingRules)
{
    EXPECT_EQ(IniDocument::parse(GetParam().bytes).sections(), GetParam().sections);
}

// In "k = a = b" blanks go only around the first equals sign, as the rest is value: "k=a = b".
// Sections [A] and [a] stay apart here; ignoring case is left to the lookups.
INSTANTIATE_TEST_SUITE_P(
    Cases, Parse,
    testing::Values(
        ParseCase{"empty", "", {}},
        ParseCase{"lines before any section dropped", "a=1\r\n[S]\r\nb=2\r\n", {{"S", {"b=2"}}}},
        ParseCase{
            "blanks around = dropped", "[S]\r\n FormVersion = 0 \r\n", {{"S", {"FormVersion=0"}}}},
        ParseCase{"first = splits", "[S]\r\nk = a = b\r\n", {{"S", {"k=a = b"}}}},
        ParseCase{"comments and empty lines dropped",
                  "[S]\r\n; note\r\n\r\n  ;x\r\nk=v\r\n",
                  {{"S", {"k=v"}}}},
        ParseCase{
            "semicolon inside a value kept", "[S]\r\nItem0=a;b=c\r\n", {{"S", {"Item0=a;b=c"}}}},
        ParseCase{"section name trimmed", "[ Form1 ]\r\n", {{"Form1", {}}}},
        ParseCase{"line without = kept", "[S]\r\n  loose text \r\n", {{"S", {"loose text"}}}},
        ParseCase{"LF and CR line ends", "[S]\nk=v\rm=w", {{"S", {"k=v", "m=w"}}}},
        ParseCase{"tabs and controls trimmed", "[S]\r\n\tk=\tv\x01\r\n", {{"S", {"k=v"}}}},
        ParseCase{"empty value", "[S]\r\nk=\r\n", {{"S", {"k="}}}},
        ParseCase{"empty key", "[S]\r\n=v\r\n", {{"S", {"=v"}}}},
        ParseCase{"duplicate sections kept in order",
                  "[A]\r\nk=1\r\n[a]\r\nk=2\r\n",
                  {{"A", {"k=1"}}, {"a", {"k=2"}}}},
        ParseCase{"code page bytes kept",
                  "[S]\r\nItem0=\xD0\xE0\xE1\r\n",
                  {{"S", {"Item0=\xD0\xE0\xE1"}}}},
        ParseCase{
            "brackets only at both ends make a section", "[S]\r\n[x=1\r\n", {{"S", {"[x=1"}}}}));

TEST(IniDocument, LastOccurrenceCountsIgnoringCase)
{
    IniDocument d = IniDocument::parse("[Form1]\r\nk=1\r\nK=2\r\n[FORM1]\r\nk=3\r\nk=4\r\n");
    EXPECT_EQ(d.value("form1", "K"), "4");
    // The last match is changed, the one value() returns, so 4 becomes 5 and the earlier k lines
    // stay.
    d.setValue("Form1", "k", "5");
    EXPECT_EQ(d.serialize(), "[Form1]\r\nk=1\r\nK=2\r\n\r\n[FORM1]\r\nk=3\r\nk=5\r\n\r\n");
    EXPECT_EQ(d.value("Form1", "missing"), std::nullopt);
    EXPECT_EQ(d.value("Nowhere", "k"), std::nullopt);
}

TEST(IniDocument, NewKeysAndSectionsGoToTheEnd)
{
    IniDocument d = IniDocument::parse("[A]\r\nx=1\r\n[B]\r\n");
    d.setValue("A", "y", "2");
    d.setValue("C", "z", "3");
    // Finds x=1 in spite of the case and replaces it in place with the key as spelt here, while
    // the section keeps its name A.
    d.setValue("a", "X", "9");
    EXPECT_EQ(d.serialize(), "[A]\r\nX=9\r\ny=2\r\n\r\n[B]\r\n\r\n[C]\r\nz=3\r\n\r\n");
}

TEST(IniDocument, EraseTakesTheSectionAndItsSubsections)
{
    IniDocument d =
        IniDocument::parse("[Form1]\r\nk=1\r\n[Form1\\ComboBoxTask_Items]\r\nCount=1\r\n"
                           "[form1\\comboboxtask_items]\r\nCount=2\r\n"
                           "[Form1\\ComboBoxTask_ItemsOld]\r\n[Other]\r\n");
    // Case is ignored, and the name is matched as a beginning: ItemsOld goes too, although no
    // backslash follows the name there.
    d.eraseSectionTree("Form1\\ComboBoxTask_Items");
    EXPECT_EQ(d.serialize(), "[Form1]\r\nk=1\r\n\r\n[Other]\r\n\r\n");
}

TEST(IniDocument, WriteReadWriteGivesTheSameBytes)
{
    const std::string messy =
        "junk\r\n[Form1]\r\n FormVersion = 0\r\n;c\r\nloose\n[X]\rY = z \r\n"
        "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0= a=b \r\nItem1=;c\r\n";
    // One pass may tidy the text, so bytes are compared only from this output on; the last check
    // makes sure the tidying changed no content.
    const std::string once = IniDocument::parse(messy).serialize();
    EXPECT_EQ(IniDocument::parse(once).serialize(), once);
    EXPECT_EQ(IniDocument::parse(once), IniDocument::parse(messy));
}

TEST(IniDocument, HugeAndOddInputEndsWithoutHanging)
{
    // With ten million characters, work that grows with the square of a line's length would show
    // as a hang; no time limit is asserted.
    std::string bytes =
        "[S]\r\n" + std::string(10'000'000, 'k') + "=v\r\n" + std::string(1000, '\0');
    bytes += "\xFF\xFE[\r\n]\r\n=\r\n[\r\n";
    const IniDocument d = IniDocument::parse(bytes);
    ASSERT_FALSE(d.sections().empty());
    EXPECT_EQ(d.value("S", std::string(10'000'000, 'K')), "v");
}

} // namespace
