#include "FormStorage.h"
#include "FakeControls.h"
#include "SettingsFile.h"
#include "TempDirectory.h"

#include "DesignDefaultsIni.h"

#include <gtest/gtest.h>

namespace {

using Box = StoredControls::CheckBox;
using Spin = StoredControls::Spin;

using Language = StoredControls::Language;

const std::string DesignDefaults = DesignDefaultsIni;

// A settings file in a fresh directory, loaded from the given bytes.
struct Stored
{
    TempDirectory dir;
    SettingsFile file{dir / "hourwick.ini"};
    FormStorage storage{file};
    FakeControls controls;

    explicit Stored(const std::optional<std::string> &bytes = std::nullopt)
    {
        if (bytes)
            writeBytes(file.path(), *bytes);
        EXPECT_EQ(file.load(), std::nullopt);
    }
    void apply() { storage.applySettings(controls); }
};

TEST(FormStorage, DesignDefaultsAreWrittenByteForByte)
{
    Stored s;
    s.apply();
    s.storage.storeSettings(s.controls);
    ASSERT_EQ(s.file.write(), std::nullopt);
    EXPECT_EQ(readBytes(s.file.path()), DesignDefaults);
}

TEST(FormStorage, StoreWriteReadWriteGivesIdenticalBytes)
{
    Stored s;
    s.controls.lines = {"Fix @ 65", " blank ", "a=b;c", "\xD0\xE0\xE1\xEE\xF2\xE0 @ 9"};
    s.controls.index = 3;
    s.controls.languages = {{Language::En, false}, {Language::Ru, true}, {Language::Uk, false}};
    s.storage.storeSettings(s.controls);
    ASSERT_EQ(s.file.write(), std::nullopt);
    const std::string first = readBytes(s.file.path());
    EXPECT_NE(first.find("Item3=\xD0\xE0\xE1\xEE\xF2\xE0 @ 9\r\n"), std::string::npos)
        << "the code page text stays in the code page";

    Stored again(first);
    again.apply();
    EXPECT_EQ(again.controls.lines, (std::vector<std::string>{"Fix @ 65", "blank", "a=b;c",
                                                              "\xD0\xE0\xE1\xEE\xF2\xE0 @ 9"}));
    again.storage.storeSettings(again.controls);
    ASSERT_EQ(again.file.write(), std::nullopt);
    const std::string second = readBytes(again.file.path());
    Stored third(second);
    third.apply();
    third.storage.storeSettings(third.controls);
    ASSERT_EQ(third.file.write(), std::nullopt);
    EXPECT_EQ(readBytes(third.file.path()), second);
}

TEST(FormStorage, AppliesEveryPropertyInOrderThenRestores)
{
    Stored s("[Form1]\r\nShowCmd=1\r\nCheckBInactive_Checked=yes\r\nCheckBoxTictac_Checked=0\r\n"
             "ComboBoxTask_ItemIndex=1\r\nCheckBNotification_Checked= Y \r\n"
             "SpinEditInactive_Value=00000000000000960740\r\n"
             "SpinEditNotification_Value=00000000000000A00140\r\n"
             "LangEn_Checked=TRUE\r\nLangRu_Checked=TRUE\r\nLangUk_Checked=FALSE\r\n"
             "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=A @ 5\r\nItem1=B\r\n");
    s.apply();
    EXPECT_TRUE(s.controls.boxes[Box::Inactive]);
    EXPECT_FALSE(s.controls.boxes[Box::Tictac]);
    EXPECT_TRUE(s.controls.boxes[Box::Notification]);
    EXPECT_EQ(s.controls.lines, (std::vector<std::string>{"A @ 5", "B"}));
    EXPECT_EQ(s.controls.index, 1);
    EXPECT_EQ(s.controls.spins[Spin::Inactive], 300);
    EXPECT_EQ(s.controls.spins[Spin::Notification], 10); // the image of 5, cropped
    EXPECT_TRUE(s.controls.languages[Language::Ru]);
    EXPECT_FALSE(s.controls.languages[Language::En]);
    EXPECT_EQ(s.controls.events, (std::vector<std::string>{"click", "click", "click", "restore"}));
}

TEST(FormStorage, ValuesThatDoNotReadLeaveTheirControl)
{
    Stored s("[Form1]\r\nCheckBInactive_Checked=maybe\r\nSpinEditInactive_Value=300\r\n"
             "SpinEditNotification_Value=5000\r\nComboBoxTask_ItemIndex=first\r\n"
             "LangEn_Checked=FALSE\r\nLangRu_Checked=FALSE\r\nLangUk_Checked=FALSE\r\n"
             "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=A\r\nItem1=B\r\n");
    s.apply();
    EXPECT_FALSE(s.controls.boxes[Box::Inactive]);
    EXPECT_EQ(s.controls.spins[Spin::Inactive], 120);
    EXPECT_EQ(s.controls.spins[Spin::Notification], 180);
    EXPECT_EQ(s.controls.index, -1); // the lines were replaced, the index did not read
    for (const auto &[language, checked] : s.controls.languages)
        EXPECT_FALSE(checked);
    EXPECT_EQ(s.controls.events.back(), "restore");
}

TEST(FormStorage, TaskListRules)
{
    const struct
    {
        const char *label;
        std::string section;
        std::vector<std::string> lines;
    } cases[] = {
        {"no Count keeps the lines", "[Form1\\ComboBoxTask_Items]\r\nItem0=X\r\n", {"My work"}},
        {"no section keeps the lines", "", {"My work"}},
        {"Count 0 empties the list", "[Form1\\ComboBoxTask_Items]\r\nCount=0\r\n", {}},
        {"a missing item below the highest gives an empty line",
         "[Form1\\ComboBoxTask_Items]\r\nCount=3\r\nItem0=A\r\nItem2=C\r\n",
         {"A", "", "C"}},
        {"no line after the highest item present",
         "[Form1\\ComboBoxTask_Items]\r\nCount=2000000000\r\nItem0=A\r\nItem1=B\r\n",
         {"A", "B"}},
        {"Count below the items present",
         "[Form1\\ComboBoxTask_Items]\r\nCount=1\r\nItem0=A\r\nItem1=B\r\n",
         {"A"}},
        {"negative Count empties the list",
         "[Form1\\ComboBoxTask_Items]\r\nCount=-5\r\nItem0=A\r\n",
         {}},
        {"unreadable Count keeps the lines",
         "[Form1\\ComboBoxTask_Items]\r\nCount=many\r\nItem0=A\r\n",
         {"My work"}},
        {"item keys in any case", "[Form1\\ComboBoxTask_Items]\r\ncount=1\r\nITEM0=A\r\n", {"A"}},
        {"blanks at the ends of a line are lost",
         "[Form1\\ComboBoxTask_Items]\r\nCount=1\r\nItem0=  A  \r\n",
         {"A"}},
    };
    for (const auto &c : cases) {
        Stored s("[Form1]\r\n" + c.section);
        s.apply();
        EXPECT_EQ(s.controls.lines, c.lines) << c.label;
    }
}

TEST(FormStorage, SelectionOutsideTheListSelectsNothing)
{
    for (const char *index : {"2", "-1", "-7", "2147483647"}) {
        Stored s(std::string("[Form1]\r\nComboBoxTask_ItemIndex=") + index +
                 "\r\n[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=A\r\nItem1=B\r\n");
        s.apply();
        EXPECT_EQ(s.controls.index, -1) << index;
    }
}

TEST(FormStorage, WindowStateFromShowCmd)
{
    const struct
    {
        const char *showCmd;
        StoredControls::WindowState state;
        bool minimise;
    } cases[] = {{"1", StoredControls::WindowState::Normal, false},
                 {"5", StoredControls::WindowState::Normal, false},
                 {"9", StoredControls::WindowState::Normal, false},
                 {"2", StoredControls::WindowState::Normal, true},
                 {"6", StoredControls::WindowState::Normal, true},
                 {"7", StoredControls::WindowState::Normal, true},
                 {"3", StoredControls::WindowState::Maximised, false},
                 {"0", StoredControls::WindowState::Normal, false},
                 {"42", StoredControls::WindowState::Normal, false}};
    for (const auto &c : cases) {
        Stored s(std::string("[Form1]\r\nShowCmd=") + c.showCmd + "\r\n");
        s.controls.state = StoredControls::WindowState::Maximised;
        s.apply();
        EXPECT_EQ(s.controls.state, c.state) << c.showCmd;
        EXPECT_EQ(s.controls.events.front() == "minimise", c.minimise) << c.showCmd;
    }
}

TEST(FormStorage, VersionAndShowCmdErrorsApplyNothing)
{
    const std::string rest = "CheckBInactive_Checked=TRUE\r\n";
    Stored below("[Form1]\r\nFormVersion=-1\r\n" + rest);
    below.apply();
    EXPECT_TRUE(below.controls.events.empty());
    EXPECT_TRUE(below.controls.errors.empty());
    EXPECT_FALSE(below.controls.boxes[Box::Inactive]);

    for (const char *bad : {"FormVersion=x", "ShowCmd=normal"}) {
        Stored s(std::string("[Form1]\r\n") + bad + "\r\n" + rest);
        s.apply();
        EXPECT_TRUE(s.controls.events.empty()) << bad;
        ASSERT_EQ(s.controls.errors.size(), 1u) << bad;
        EXPECT_NE(s.controls.errors[0].find("hourwick.ini"), std::string::npos)
            << s.controls.errors[0];
        EXPECT_FALSE(s.controls.boxes[Box::Inactive]);
    }
}

TEST(FormStorage, StoreKeepsUnknownKeysAndSectionsAndMovesTheListLast)
{
    Stored s("; my comment\r\n[Form1\\ComboBoxTask_Items]\r\nCount=1\r\nItem0=Old\r\n"
             "[Form1]\r\nMyKey=kept\r\n FormVersion = 0\r\n[Extra]\r\nx=1\r\n");
    s.apply();
    s.storage.storeSettings(s.controls);
    ASSERT_EQ(s.file.write(), std::nullopt);
    EXPECT_EQ(
        readBytes(s.file.path()),
        "[Form1]\r\nMyKey=kept\r\nFormVersion=0\r\nShowCmd=1\r\nCheckBInactive_Checked=FALSE\r\n"
        "CheckBoxTictac_Checked=TRUE\r\nComboBoxTask_ItemIndex=-1\r\n"
        "CheckBNotification_Checked=FALSE\r\nSpinEditInactive_Value=00000000000000F00540\r\n"
        "SpinEditNotification_Value=00000000000000B40640\r\nLangEn_Checked=TRUE\r\n"
        "LangRu_Checked=FALSE\r\nLangUk_Checked=FALSE\r\n\r\n[Extra]\r\nx=1\r\n\r\n"
        "[Form1\\ComboBoxTask_Items]\r\nCount=1\r\nItem0=Old\r\n\r\n");
}

TEST(FormStorage, MinimisedAndMaximisedAreStored)
{
    for (const auto &[state, showCmd] : {std::pair{StoredControls::WindowState::Minimised, "2"},
                                         std::pair{StoredControls::WindowState::Maximised, "3"}}) {
        Stored s;
        s.controls.state = state;
        s.storage.storeSettings(s.controls);
        EXPECT_EQ(s.file.document().value("Form1", "ShowCmd"), showCmd);
    }
}

TEST(FormStorage, StoredSinceApplyFollowsTheCalls)
{
    Stored s;
    EXPECT_FALSE(s.storage.storedSinceApply());
    s.storage.storeSettings(s.controls);
    EXPECT_TRUE(s.storage.storedSinceApply());
    s.apply();
    EXPECT_FALSE(s.storage.storedSinceApply());
}

} // namespace
