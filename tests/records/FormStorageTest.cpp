/*
 * Checks how the form's state is read from an ini file and written back, down to the exact bytes.
 * Each test builds a Stored, which loads a file in its own directory; apply() moves the loaded
 * values into the state, and store() moves the state back into the document in memory. Nothing
 * reaches the disk before file.write(). A file found damaged by apply() has its old bytes kept
 * under a backup name by that write, so the order of the three calls matters in the tests of
 * damage.
 */
#include "FormStorage.h"
#include "SettingsFile.h"
#include "TaskLists.h"
#include "TempDirectory.h"

#include "DesignDefaultsIni.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using WindowState = StoredState::WindowState;
using WindowCommand = FormStorage::WindowCommand;

const std::string DesignDefaults = DesignDefaultsIni;

// A settings file in a fresh directory, loaded from the given bytes, and a
// state at the design values, under the given code page; every apply's
// errors are collected.
struct Stored
{
    // The order of these members matters: file takes its path from dir, and storage is given file
    // and codePage, so those must be constructed first. Destruction runs backwards, so the
    // directory goes last.
    TempDirectory dir;
    SettingsFile file{dir / "hourwick.ini"};
    CodePageConverter codePage;
    FormStorage storage{file, codePage};
    StoredState state;
    FormStorage::Applied applied;
    std::vector<std::string> errors;

    // Without bytes no file is made at all, which is a different start from an empty string, where
    // an empty file is written.
    explicit Stored(const std::optional<std::string> &bytes = std::nullopt,
                    const char *codePageName = "UTF-8")
        : codePage(codePageName)
    {
        if (bytes)
            writeBytes(file.path(), *bytes);
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_EQ(file.load(), std::nullopt);
    }
    void apply()
    {
        applied = storage.ApplySettings(state);
        // Appended, while applied is replaced, so a test that applies twice can count a message
        // over both calls.
        errors.insert(errors.end(), applied.errors.begin(), applied.errors.end());
    }
    void store() { storage.StoreSettings(state); }
    std::vector<std::string> lines() const { return linesOf(state.tasks); }
    void setLines(const std::vector<std::string> &lines, int selected = 0)
    {
        state.tasks = taskListOf(lines, selected);
    }
};

// With no file to read, apply must leave the design values alone, and store must write every key
// in the design's order and spelling.
TEST(FormStorage, DesignDefaultsAreWrittenByteForByte)
{
    Stored s;
    s.apply();
    s.store();
    ASSERT_EQ(s.file.write(), std::nullopt);
    EXPECT_EQ(readBytes(s.file.path()), DesignDefaults);
}

// The texts are ones that could change on the way: blanks at the ends, an equals sign and a
// semicolon inside, bytes outside ASCII. Reading drops the end blanks, so the first file may
// differ from the second; from the second on the bytes must stay the same.
TEST(FormStorage, StoreWriteReadWriteGivesIdenticalBytes)
{
    // Under the code page the Cyrillic line is written in.
    Stored s(std::nullopt, "CP1251");
    s.setLines({"Fix @ 65", " blank ", "a=b;c", "\xD0\xE0\xE1\xEE\xF2\xE0 @ 9"}, 3);
    s.state.language = Language::Ru;
    s.store();
    ASSERT_EQ(s.file.write(), std::nullopt);
    const std::string first = readBytes(s.file.path());
    EXPECT_NE(first.find("Item3=\xD0\xE0\xE1\xEE\xF2\xE0 @ 9\r\n"), std::string::npos)
        << "the code page text stays in the code page";

    Stored again(first, "CP1251");
    again.apply();
    EXPECT_EQ(again.lines(), (std::vector<std::string>{"Fix @ 65", "blank", "a=b;c",
                                                       "\xD0\xE0\xE1\xEE\xF2\xE0 @ 9"}));
    again.store();
    ASSERT_EQ(again.file.write(), std::nullopt);
    const std::string second = readBytes(again.file.path());
    Stored third(second, "CP1251");
    third.apply();
    third.store();
    ASSERT_EQ(third.file.write(), std::nullopt);
    EXPECT_EQ(readBytes(third.file.path()), second);
}

// The file mixes spellings of a checked box (yes, Y between blanks, TRUE) with 0 for an unchecked
// one. ItemIndex=1 stands before the list section yet must take effect after it: 1 lies within the
// two lines read, but outside a list of one line such as "My work".
TEST(FormStorage, AppliesEveryPropertyInOrderThenRestores)
{
    Stored s("[Form1]\r\nShowCmd=1\r\nCheckBInactive_Checked=yes\r\nCheckBoxTictac_Checked=0\r\n"
             "ComboBoxTask_ItemIndex=1\r\nCheckBNotification_Checked= Y \r\n"
             "SpinEditInactive_Value=00000000000000960740\r\n"
             "SpinEditNotification_Value=00000000000000A00140\r\n"
             "LangEn_Checked=TRUE\r\nLangRu_Checked=TRUE\r\nLangUk_Checked=FALSE\r\n"
             "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=A @ 5\r\nItem1=B\r\n");
    s.apply();
    EXPECT_TRUE(s.state.inactiveChecked);
    EXPECT_FALSE(s.state.tictacChecked);
    EXPECT_TRUE(s.state.notificationChecked);
    EXPECT_EQ(s.lines(), (std::vector<std::string>{"A @ 5", "B"}));
    EXPECT_EQ(s.state.tasks.selectedIndex(), 1);
    EXPECT_EQ(s.state.inactiveSeconds, 300);
    EXPECT_EQ(s.state.notificationSeconds, 10); // the image of 5, cropped
    // Both checked in the file: the later of the group stays.
    EXPECT_EQ(s.state.language, Language::Ru);
    EXPECT_EQ(s.applied.window, WindowCommand::Normal);
    EXPECT_TRUE(s.applied.restore);
    EXPECT_TRUE(s.errors.empty());
}

// A value that cannot be read leaves just its own control as it was. The spin values here are
// plain decimal text instead of the hexadecimal image, so 300 and 5000 are refused and 120 and 180
// stay.
TEST(FormStorage, ValuesThatDoNotReadLeaveTheirControl)
{
    Stored s("[Form1]\r\nCheckBInactive_Checked=maybe\r\nSpinEditInactive_Value=300\r\n"
             "SpinEditNotification_Value=5000\r\nComboBoxTask_ItemIndex=first\r\n"
             "LangEn_Checked=FALSE\r\nLangRu_Checked=FALSE\r\nLangUk_Checked=FALSE\r\n"
             "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=A\r\nItem1=B\r\n");
    s.apply();
    EXPECT_FALSE(s.state.inactiveChecked);
    EXPECT_EQ(s.state.inactiveSeconds, 120);
    EXPECT_EQ(s.state.notificationSeconds, 180);
    EXPECT_EQ(s.state.tasks.selectedIndex(), -1); // the lines were replaced, the index did not read
    // These three lines do read, and all say FALSE, so the language ends up unset instead of
    // keeping its earlier value.
    EXPECT_EQ(s.state.language, std::nullopt);
    EXPECT_TRUE(s.applied.restore);
}

// Count sets the number of lines, capped by how many lines the section itself holds, Count
// included. So Count=2000000000 beside Item0 and Item1 gives three lines, the last empty, and no
// huge list is built. An absent or unreadable Count keeps the list as it was, while zero or a
// negative one empties it. Item01, Item-0 and Item+1 fill no line.
TEST(FormStorage, TaskListRules)
{
    // One literal is split after \xA0 because a hex escape takes in every hex digit that follows
    // it, and the B of the text would become part of it.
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
        {"Count 2 with only Item0 gives a second, empty line",
         "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=A\r\n",
         {"A", ""}},
        {"a huge Count builds no more lines than the section holds",
         "[Form1\\ComboBoxTask_Items]\r\nCount=2000000000\r\nItem0=A\r\nItem1=B\r\n",
         {"A", "B", ""}},
        {"a stray high item key builds no more lines than the section holds",
         "[Form1\\ComboBoxTask_Items]\r\nCount=2000000000\r\nItem1999999999=Z\r\n",
         {"", ""}},
        {"the later of two equal keys counts",
         "[Form1\\ComboBoxTask_Items]\r\nCount=1\r\nItem0=A\r\nitem0=B\r\n",
         {"B"}},
        {"an item key with a leading zero is no item",
         "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=A\r\nItem01=B\r\n",
         {"A", ""}},
        {"Count below the items present",
         "[Form1\\ComboBoxTask_Items]\r\nCount=1\r\nItem0=A\r\nItem1=B\r\n",
         {"A"}},
        {"negative Count empties the list",
         "[Form1\\ComboBoxTask_Items]\r\nCount=-5\r\nItem0=A\r\n",
         {}},
        {"unreadable Count keeps the lines",
         "[Form1\\ComboBoxTask_Items]\r\nCount=many\r\nItem0=A\r\n",
         {"My work"}},
        {"a signed item key is no item",
         "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=A\r\nItem-0=B\r\nItem-1=C\r\n"
         "Item+1=D\r\n",
         {"A", ""}},
        {"a line without an equals sign is no item",
         "[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=A\r\nItem1\xA0"
         "B\r\n",
         {"A", ""}},
        {"item keys in any case", "[Form1\\ComboBoxTask_Items]\r\ncount=1\r\nITEM0=A\r\n", {"A"}},
        {"blanks at the ends of a line are lost",
         "[Form1\\ComboBoxTask_Items]\r\nCount=1\r\nItem0=  A  \r\n",
         {"A"}},
    };
    for (const auto &c : cases) {
        Stored s("[Form1]\r\n" + c.section);
        s.apply();
        EXPECT_EQ(s.lines(), c.lines) << c.label;
    }
}

TEST(FormStorage, SelectionOutsideTheListSelectsNothing)
{
    // Two lines have the places 0 and 1, so 2 is the first value past the end. -7 must become -1
    // and not be kept as it stands.
    for (const char *index : {"2", "-1", "-7", "2147483647"}) {
        Stored s(std::string("[Form1]\r\nComboBoxTask_ItemIndex=") + index +
                 "\r\n[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=A\r\nItem1=B\r\n");
        s.apply();
        EXPECT_EQ(s.state.tasks.selectedIndex(), -1) << index;
    }
}

// 0 and 42 have no window state of their own here and fall back to Normal; text that is no number
// is an error instead, as the next test shows.
TEST(FormStorage, WindowStateFromShowCmd)
{
    const struct
    {
        const char *showCmd;
        WindowCommand command;
    } cases[] = {{"1", WindowCommand::Normal},
                 {"5", WindowCommand::Normal},
                 {"9", WindowCommand::Normal},
                 {"2", WindowCommand::NormalThenMinimise},
                 {"6", WindowCommand::NormalThenMinimise},
                 {"7", WindowCommand::NormalThenMinimise},
                 {"3", WindowCommand::Maximised},
                 {"0", WindowCommand::Normal},
                 {"42", WindowCommand::Normal}};
    for (const auto &c : cases) {
        Stored s(std::string("[Form1]\r\nShowCmd=") + c.showCmd + "\r\n");
        // Set beforehand so that a write by apply would show: with ShowCmd=1 the command is
        // Normal, and the state must still be Maximised.
        s.state.windowState = WindowState::Maximised;
        s.apply();
        EXPECT_EQ(s.applied.window, c.command) << c.showCmd;
        // The state is the window's to report once it has carried the command out.
        EXPECT_EQ(s.state.windowState, WindowState::Maximised) << c.showCmd;
    }
}

TEST(FormStorage, VersionAndShowCmdErrorsApplyNothing)
{
    // The box is unchecked at the start, so this line would show in the state if apply went on
    // after the error.
    const std::string rest = "CheckBInactive_Checked=TRUE\r\n";
    Stored below("[Form1]\r\nFormVersion=-1\r\n" + rest);
    below.apply();
    EXPECT_FALSE(below.applied.restore);
    EXPECT_EQ(below.applied.window, std::nullopt);
    // Said only to tell where the file is kept (see DamagedFilesAreKept).
    ASSERT_EQ(below.errors.size(), 1u);
    EXPECT_NE(below.errors[0].find("hourwick.ini.bak"), std::string::npos);
    EXPECT_FALSE(below.state.inactiveChecked);

    for (const char *bad : {"FormVersion=x", "ShowCmd=normal"}) {
        Stored s(std::string("[Form1]\r\n") + bad + "\r\n" + rest);
        s.apply();
        EXPECT_FALSE(s.applied.restore) << bad;
        EXPECT_EQ(s.applied.window, std::nullopt) << bad;
        ASSERT_EQ(s.errors.size(), 1u) << bad;
        EXPECT_NE(s.errors[0].find("hourwick.ini"), std::string::npos) << s.errors[0];
        EXPECT_FALSE(s.state.inactiveChecked);
    }
}

// In each case apply must name the fault and tell once where the old bytes will be kept; the
// backup itself is made by the first write. The faults are values that do not read or do not fit
// the items, keys given twice, keys that are no item, and a last line without its end. Such a line
// may have been cut short: "Gamma @ 1080" could be the start of a longer number.
TEST(FormStorage, DamagedFilesAreKeptBeforeTheFirstSaveAndTheUserIsToldWhere)
{
    const std::string list = "[Form1\\ComboBoxTask_Items]\r\nCount=1\r\nItem0=Years @ 987654\r\n";
    // Ends in the list section's header, so a case can add its own Count and items.
    // items.substr(9) drops the nine bytes of "[Form1]" and its line end, which leaves the header
    // alone to open a second section of the same name.
    const std::string items = "[Form1]\r\n[Form1\\ComboBoxTask_Items]\r\n";
    // For an item given twice, told names the earlier line: the later one counts on reading, so
    // the earlier is the one a save would lose.
    const struct
    {
        const char *label;
        std::string bytes;
        // What the message names: the line or the value at fault.
        const char *told;
    } cases[] = {
        {"unreadable FormVersion", "[Form1]\r\nFormVersion=zero\r\n" + list, "\"zero\""},
        {"negative FormVersion", "[Form1]\r\nFormVersion=-3\r\n" + list, "FormVersion -3"},
        {"unreadable ShowCmd", "[Form1]\r\nShowCmd=normal\r\n" + list, "\"normal\""},
        {"unreadable Count", items + "Count=many\r\nItem0=Y @ 5\r\n", "\"many\""},
        {"negative Count", items + "Count=-1\r\nItem0=Y @ 5\r\n", "\"-1\""},
        {"no Count beside the items", items + "Item0=A @ 5\r\nItem1=B @ 9\r\n", "no Count"},
        {"a misspelt Count", items + "Kount=2\r\nItem0=A @ 5\r\nItem1=B @ 9\r\n", "no Count"},
        {"Count below the items present",
         items + "Count=3\r\nItem0=A\r\nItem1=B\r\nItem2=C\r\nItem3=D @ 18000\r\n"
                 "Item4=E @ 14400\r\n",
         "Count 3"},
        {"an item past a Count that the section cannot fill",
         items + "Count=2000000000\r\nItem1999999999=Z\r\n", "Count 2000000000"},
        {"an item given twice",
         items + "Count=2\r\nItem0=A @ 100\r\nItem1=B @ 200\r\nItem1=C @ 300\r\n",
         "\"Item1=B @ 200\""},
        {"an item given twice in two cases",
         items + "Count=1\r\nItem0=A @ 100\r\nITEM0=B @ 200\r\n", "\"Item0=A @ 100\""},
        {"Count given twice", items + "Count=1\r\nItem0=A @ 100\r\nCount=1\r\n", "\"Count=1\""},
        {"a negative item key", items + "Count=1\r\nItem0=A @ 100\r\nItem-1=B @ 200\r\n",
         "\"Item-1=B @ 200\""},
        {"an item key with a leading zero",
         items + "Count=2\r\nItem0=A @ 100\r\nItem01=B @ 200\r\n", "\"Item01=B @ 200\""},
        {"an item key with a minus zero", items + "Count=1\r\nItem0=A @ 100\r\nItem-0=B @ 200\r\n",
         "\"Item-0=B @ 200\""},
        {"a bit flipped in an item key", items + "Count=2\r\nItem0=A @ 100\r\nItem|=B @ 3600\r\n",
         "\"Item|=B @ 3600\""},
        {"a bit flipped in the equals sign",
         items + "Count=2\r\nItem0=A @ 100\r\nItem1\xA0"
                 "B @ 10800\r\n",
         "\"Item1\xA0"
         "B @ 10800\""},
        {"a key of another name", items + "Count=1\r\nItem0=A\r\nNote=x\r\n", "\"Note=x\""},
        {"an earlier list section",
         items + "Count=1\r\nItem0=Old @ 7200\r\n" + items.substr(9) + "Count=1\r\nItem0=A\r\n",
         "[Form1\\ComboBoxTask_Items]"},
        {"a section the list's save erases",
         items + "Count=1\r\nItem0=A\r\n[Form1\\ComboBoxTask_Items_Old]\r\nItem0=B @ 7200\r\n",
         "[Form1\\ComboBoxTask_Items_Old]"},
        {"cut inside the last item's total",
         items + "Count=3\r\nItem0=Alpha @ 60\r\nItem1=Beta @ 120\r\nItem2=Gamma @ 1080",
         "\"Item2=Gamma @ 1080\""},
        {"cut between the items", items + "Count=2\r\nItem0=Alpha @ 60\r\nItem1=", "\"Item1=\""},
        {"a hand-edited file with no final line end",
         "[Form1]\nShowCmd=1\n[Form1\\ComboBoxTask_Items]\nCount=1\nItem0=Alpha @ 60",
         "\"Item0=Alpha @ 60\""},
        {"zeros after the last line end",
         items + "Count=1\r\nItem0=Alpha @ 60\r\n" + std::string(4, '\0'), "has no line end"},
    };
    for (const auto &c : cases) {
        Stored s(c.bytes);
        const std::filesystem::path backup = s.dir / "hourwick.ini.bak";
        s.apply();
        s.apply(); // a later showing tells nothing new
        EXPECT_EQ(std::count_if(s.errors.begin(), s.errors.end(),
                                [&](const std::string &e) {
                                    return e.find(backup.string()) != std::string::npos;
                                }),
                  1)
            << c.label;
        EXPECT_TRUE(std::ranges::any_of(s.errors, [&](const std::string &e) {
            return e.find(c.told) != std::string::npos;
        })) << c.label;
        EXPECT_FALSE(std::filesystem::exists(backup)) << c.label;

        // The user's new run goes into the new file; the old bytes stay beside it.
        s.setLines({"New run @ 65"});
        s.store();
        ASSERT_EQ(s.file.write(), std::nullopt) << c.label;
        // Compared with the bytes given and not with a parsed form, so text that reading drops,
        // such as zeros after the last line end, must be in the backup too.
        EXPECT_EQ(readBytes(backup), c.bytes) << c.label;
        EXPECT_NE(readBytes(s.file.path()).find("Item0=New run @ 65\r\n"), std::string::npos)
            << c.label;

        // Only the first save keeps it: the next one leaves the backup alone.
        s.setLines({"New run @ 99"});
        s.store();
        ASSERT_EQ(s.file.write(), std::nullopt) << c.label;
        // Keeping the file again under the same name would put "New run @ 65" here and lose the
        // old bytes.
        EXPECT_EQ(readBytes(backup), c.bytes) << c.label;
    }
}

// The other side of the test above: gaps, odd order, comments and other line ends are not treated
// as damage. Count=2 with Item0 alone simply reads as a second, empty line.
TEST(FormStorage, FilesThatLoseNothingAreNotDamage)
{
    for (const std::string &bytes : std::vector<std::string>{
             "", "[Form1]\r\n", "[Form1]\r\n[Form1\\ComboBoxTask_Items]\r\n",
             "[Form1]\r\n[Form1\\ComboBoxTask_Items]\r\nCount=0\r\n",
             "[Form1]\r\n[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem0=A\r\n",
             "[Form1]\r\n[Form1\\ComboBoxTask_Items]\r\nCount=2\r\nItem1=B\r\nitem0=A\r\n",
             "[Form1]\r\n[Form1\\ComboBoxTask_Items]\r\n; a note\r\n\r\n COUNT = 1 \r\nItem0=A\r\n",
             // An empty section of the list's tree holds nothing to lose.
             "[Form1\\ComboBoxTask_Items]\r\n[Form1\\ComboBoxTask_Items]\r\nCount=1\r\nItem0=A\r\n",
             // Line ends of another system, the last line ended.
             "[Form1]\nShowCmd=1\n[Form1\\ComboBoxTask_Items]\nCount=1\nItem0=A @ 5\n",
             "[Form1]\rShowCmd=1\r[Form1\\ComboBoxTask_Items]\rCount=1\rItem0=A @ 5\r",
             // Cut after the last line's end: only the empty line is gone.
             DesignDefaults.substr(0, DesignDefaults.size() - 2)}) {
        Stored s(bytes);
        s.apply();
        // The streamed part runs only when the expectation fails, so front() is not called on an
        // empty vector.
        EXPECT_TRUE(s.errors.empty()) << bytes << s.errors.front();
        s.store();
        ASSERT_EQ(s.file.write(), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(s.dir / "hourwick.ini.bak")) << bytes;
    }
}

TEST(FormStorage, ADamagedFileSavedBeforeItIsAppliedIsStillKeptWhole)
{
    // A program that ends before its window shows saves the file before it is
    // applied and found damaged.
    const std::string bytes = "[Form1]\r\nFormVersion=zero\r\n[Form1\\ComboBoxTask_Items]\r\n"
                              "Count=1\r\nItem0=Years @ 987654\r\n; a note\r\n";
    Stored s(bytes);
    // The note at the end of the file is the telltale: reading drops comments, so if this write
    // put the parsed form on the disk and the backup were taken from that, the last comparison
    // would fail.
    ASSERT_EQ(s.file.write(), std::nullopt);
    s.apply();
    s.store();
    ASSERT_EQ(s.file.write(), std::nullopt);
    EXPECT_EQ(readBytes(s.dir / "hourwick.ini.bak"), bytes);
}

TEST(FormStorage, ASoundFileIsNotKept)
{
    Stored s(DesignDefaults);
    s.apply();
    s.store();
    ASSERT_EQ(s.file.write(), std::nullopt);
    EXPECT_TRUE(s.errors.empty());
    EXPECT_FALSE(std::filesystem::exists(s.dir / "hourwick.ini.bak"));
}

TEST(FormStorage, AnEarlierKeptFileStays)
{
    const std::string bytes = "[Form1]\r\nFormVersion=zero\r\n";
    Stored s(bytes);
    // Both must exist before apply, which picks the backup's name and tells it; with .bak and
    // .1.bak taken, .2.bak is the first free one.
    writeBytes(s.dir / "hourwick.ini.bak", "kept last month");
    writeBytes(s.dir / "hourwick.ini.1.bak", "kept last week");
    s.apply();
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_NE(s.errors[0].find("hourwick.ini.2.bak"), std::string::npos);
    s.store();
    ASSERT_EQ(s.file.write(), std::nullopt);
    EXPECT_EQ(readBytes(s.dir / "hourwick.ini.bak"), "kept last month");
    EXPECT_EQ(readBytes(s.dir / "hourwick.ini.1.bak"), "kept last week");
    EXPECT_EQ(readBytes(s.dir / "hourwick.ini.2.bak"), bytes);
}

TEST(FormStorage, ADamagedFileIsNotReplacedWhenItCannotBeKept)
{
    const std::string bytes = "[Form1]\r\nFormVersion=zero\r\n";
    Stored s(bytes);
    s.apply();
    // Something took the chosen name meanwhile.
    std::filesystem::create_directory(s.dir / "hourwick.ini.bak");
    s.store();
    // The write has to refuse, since going on would destroy the only copy of the bytes that apply
    // said would be kept.
    const FileStore::Error error = s.file.write();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("hourwick.ini.bak"), std::string::npos) << *error;
    EXPECT_EQ(readBytes(s.file.path()), bytes);
}

// The list section stands first and must end up last, after the unknown [Extra]. In [Form1] the
// keys already there keep their places, MyKey before FormVersion, and the missing ones follow in
// the order they are stored.
TEST(FormStorage, StoreKeepsUnknownKeysAndSectionsAndMovesTheListLast)
{
    Stored s("; my comment\r\n[Form1\\ComboBoxTask_Items]\r\nCount=1\r\nItem0=Old\r\n"
             "[Form1]\r\nMyKey=kept\r\n FormVersion = 0\r\n[Extra]\r\nx=1\r\n");
    s.apply();
    s.store();
    ASSERT_EQ(s.file.write(), std::nullopt);
    // The file gave no ComboBoxTask_ItemIndex and its list replaced the design's, so -1 is stored.
    // The two spin values are the images of the unchanged 120 and 180.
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
    // WindowStateFromShowCmd reads these numbers back as minimise and maximise, so the two tests
    // together hold the round trip.
    for (const auto &[state, showCmd] :
         {std::pair{WindowState::Minimised, "2"}, std::pair{WindowState::Maximised, "3"}}) {
        Stored s;
        s.state.windowState = state;
        s.store();
        EXPECT_EQ(s.file.document().value("Form1", "ShowCmd"), showCmd);
    }
}

TEST(FormStorage, StoredSinceApplyFollowsTheCalls)
{
    Stored s;
    // The flag speaks only of the time since the latest apply: store sets it and the next apply
    // clears it, whatever was stored before.
    EXPECT_FALSE(s.storage.storedSinceApply());
    s.store();
    EXPECT_TRUE(s.storage.storedSinceApply());
    s.apply();
    EXPECT_FALSE(s.storage.storedSinceApply());
}

} // namespace
