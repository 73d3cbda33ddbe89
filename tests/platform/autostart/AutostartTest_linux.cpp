/*
 * Checks which desktop entry decides whether the program starts at login, and what turning
 * autostart on and off leaves on disk. The fixture points HOME, the two XDG variables and PATH
 * into a scratch folder, so the tests work on real files there and read the answer back through
 * Autostart::status. Entries are placed in the user's folder and in two system folders, and a
 * table of entry texts runs through one parameterised test on the same fixture. The environment
 * belongs to the whole process, so the fixture has to put it back after each test.
 */
#include "Autostart.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sys/stat.h>

namespace {

using enum Autostart::Status::State;

// The variables the autostart folders come from, pointed into a scratch
// folder for one test and put back afterwards.
class AutostartTest : public testing::Test
{
protected:
    AutostartTest()
    {
        // The old values are read before the first setVariable call, or the scratch paths would be
        // saved as the originals. Each is copied into a string, since a later setenv may
        // invalidate the pointer getenv gave.
        for (const char *name : Variables) {
            const char *value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        setVariable("HOME", (m_scratch / "home").string());
        setVariable("XDG_CONFIG_HOME", (m_scratch / "config").string());
        setVariable("XDG_CONFIG_DIRS",
                    (m_scratch / "etc1").string() + ":" + (m_scratch / "etc2").string());
        // The program is there to start, and found by its name alone too.
        setVariable("PATH", (m_scratch / "bin").string());
        // The program starts with an empty path, as m_scratch is a later member and does not exist
        // yet when program is initialised.
        program.file = placeProgram("bin/hourwick");
    }
    ~AutostartTest() override
    {
        // This runs after a failed ASSERT too, which only leaves the test body. A variable that
        // was not set is removed again, as an empty value would be a different state.
        for (const auto &[name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    static void setVariable(const char *name, const std::string &value)
    {
        // The 1 replaces a value that is already there; with 0 HOME would go on naming the real
        // home.
        setenv(name, value.c_str(), 1);
    }
    static void unsetVariable(const char *name) { unsetenv(name); }

    // Puts an entry of the program's name into a folder below the scratch one.
    void placeEntry(const std::string &folder, const std::string &text)
    {
        std::filesystem::create_directories(m_scratch / folder);
        writeBytes(m_scratch / folder / "org.example.hourwick.desktop", text);
    }
    std::filesystem::path scratch(const std::string &name) const { return m_scratch / name; }
    // An executable file below the scratch folder.
    std::filesystem::path placeProgram(const std::string &name)
    {
        std::filesystem::create_directories((m_scratch / name).parent_path());
        writeBytes(m_scratch / name, "#!/bin/sh\n");
        // The execute bit is what makes this a program: a file from writeBytes alone serves below
        // as one that cannot be started.
        std::filesystem::permissions(m_scratch / name, std::filesystem::perms::owner_all);
        return m_scratch / name;
    }
    Autostart::Status::State state() const { return Autostart::status(program).state; }

    Autostart::Program program{"org.example.hourwick", "Hourwick", {}};

private:
    // A variable that a test changes has to be listed here, or its new value stays for later tests
    // in the same process.
    static constexpr const char *Variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                                "PATH"};
    TempDirectory m_scratch;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(AutostartTest, OnWritesTheUsersEntryAndOffRemovesIt)
{
    const std::filesystem::path entry = scratch("config/autostart/org.example.hourwick.desktop");
    EXPECT_EQ(state(), Off);
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    EXPECT_EQ(state(), On);
    const std::string text = readBytes(entry);
    // The line breaks on both sides make this match a whole line, so quotes or arguments around
    // the path would fail it.
    EXPECT_NE(text.find("\nExec=" + program.file.string() + "\n"), std::string::npos) << text;
    // On twice is one entry; off twice is no error.
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    // The whole folder is compared, so a second entry or a leftover temporary file fails too.
    EXPECT_EQ(namesIn(scratch("config/autostart")),
              std::vector<std::string>{"org.example.hourwick.desktop"});
    ASSERT_EQ(Autostart::turnOff(program), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_EQ(state(), Off);
    EXPECT_EQ(Autostart::turnOff(program), std::nullopt);
}

TEST_F(AutostartTest, WithoutConfigHomeTheFolderIsInHome)
{
    // The empty text stands for a variable that is not set; a relative path has to be ignored in
    // the same way, leaving HOME/.config.
    for (const char *value : {"", "relative/config"}) {
        if (*value)
            setVariable("XDG_CONFIG_HOME", value);
        else
            unsetVariable("XDG_CONFIG_HOME");
        // Nothing has made the home folder yet, so turnOn has to create every folder down to the
        // entry.
        ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
        EXPECT_TRUE(
            std::filesystem::exists(scratch("home/.config/autostart/org.example.hourwick.desktop")))
            << value;
        ASSERT_EQ(Autostart::turnOff(program), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(
            scratch("home/.config/autostart/org.example.hourwick.desktop")));
    }
}

// Off cannot just delete here: the entry lies in a system folder. The user gets an entry of the
// same file name with Hidden=true, which goes before it.
TEST_F(AutostartTest, SystemEntryIsHiddenByTheUsersOff)
{
    placeEntry("etc2/autostart",
               "[Desktop Entry]\nType=Application\nName=Hourwick\nExec=hourwick\n");
    EXPECT_EQ(state(), On);
    ASSERT_EQ(Autostart::turnOff(program), std::nullopt);
    const std::string text = readBytes(scratch("config/autostart/org.example.hourwick.desktop"));
    EXPECT_NE(text.find("\nHidden=true\n"), std::string::npos) << text;
    EXPECT_EQ(state(), Off);
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    EXPECT_EQ(state(), On);
    EXPECT_EQ(readBytes(scratch("config/autostart/org.example.hourwick.desktop")).find("Hidden"),
              std::string::npos);
}

TEST_F(AutostartTest, TheMostImportantEntryDecides)
{
    // The first system folder goes before the second.
    placeEntry("etc1/autostart", "[Desktop Entry]\nHidden=true\n");
    // This entry alone would give On, so Off shows that the search ends at the first entry found,
    // even a hidden one.
    placeEntry("etc2/autostart", "[Desktop Entry]\nName=Hourwick\nExec=hourwick\n");
    EXPECT_EQ(state(), Off);
    // The user's own goes before both.
    placeEntry("config/autostart", "[Desktop Entry]\nName=Hourwick\nExec=hourwick\n");
    EXPECT_EQ(state(), On);
}

TEST_F(AutostartTest, AProgramMovedOrRemovedStartsNothing)
{
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    const Autostart::Status on = Autostart::status(program);
    EXPECT_EQ(on, (Autostart::Status{
                      On, scratch("config/autostart/org.example.hourwick.desktop").string(),
                      program.file.string()}));
    std::filesystem::rename(program.file, scratch("moved"));
    // The status names the file written in the entry, not where the program is now; the entry
    // itself stays untouched by the move.
    EXPECT_EQ(Autostart::status(program),
              (Autostart::Status{ProgramGone, on.entry, program.file.string()}));
    // Turned on again from where it is now, it starts again.
    const Autostart::Program moved{program.appId, program.name, scratch("moved")};
    ASSERT_EQ(Autostart::turnOn(moved), std::nullopt);
    // The entry's path is the same as before because it follows from appId, so turning on from the
    // new place overwrites the old entry.
    EXPECT_EQ(Autostart::status(moved), (Autostart::Status{On, on.entry, moved.file.string()}));
    // Off is off, whatever the entry named.
    std::filesystem::remove(moved.file);
    ASSERT_EQ(Autostart::turnOff(moved), std::nullopt);
    // A status that is Off names neither an entry nor a program, which makes it equal to a default
    // one.
    EXPECT_EQ(Autostart::status(moved), Autostart::Status{});
}

struct EntryCase
{
    // Becomes part of the test's name, so it has to be unique and hold only letters, digits and
    // underscores.
    const char *name;
    // The user's entry; @ stands for the scratch folder.
    std::string entry;
    Autostart::Status::State state;
    // The program the status names; @ as above.
    std::string program;
};

// GoogleTest finds this by the argument's namespace; without it a failure would print the bytes of
// the struct.
void PrintTo(const EntryCase &c, std::ostream *os)
{
    *os << c.name;
}

class AutostartEntryStatus : public AutostartTest, public testing::WithParamInterface<EntryCase>
{
protected:
    std::string placed(std::string text) const
    {
        // Joining an empty name leaves a separator at the end, which parent_path() drops:
        // "@/bin/other" gets one slash after the scratch folder, not two.
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1))
            text.replace(at, 1, scratch("").parent_path().string());
        return text;
    }
};

TEST_P(AutostartEntryStatus, TellsWhatStartsAtLogin)
{
    placeProgram("bin/other");
    writeBytes(scratch("bin/not-executable"), "#!/bin/sh\n");
    std::filesystem::create_directories(scratch("bin/folder"));
    placeEntry("config/autostart", placed(GetParam().entry));
    // This system entry could start the program from PATH. A result of Off or ProgramGone
    // therefore shows that the user's entry decides alone, even when it starts nothing.
    placeEntry("etc1/autostart", "[Desktop Entry]\nExec=hourwick\n");
    const Autostart::Status status = Autostart::status(program);
    EXPECT_EQ(status.state, GetParam().state);
    EXPECT_EQ(status.program, placed(GetParam().program));
    EXPECT_EQ(status.entry,
              GetParam().state == Off
                  ? ""
                  : scratch("config/autostart/org.example.hourwick.desktop").string());
}

// TryExec goes before Exec in both directions: with Exec=x, which is nowhere on the PATH, an
// existing TryExec gives On, and a missing one gives ProgramGone although Exec is there. From Exec
// only the program is taken, without quotes and arguments.
INSTANTIATE_TEST_SUITE_P(
    Entries, AutostartEntryStatus,
    testing::Values(
        EntryCase{"TryExecThere", "[Desktop Entry]\nExec=x\nTryExec=@/bin/other\n", On,
                  "@/bin/other"},
        EntryCase{"TryExecGone", "[Desktop Entry]\nExec=@/bin/other\nTryExec=@/bin/gone\n",
                  ProgramGone, "@/bin/gone"},
        EntryCase{"TryExecNotExecutable", "[Desktop Entry]\nTryExec=@/bin/not-executable\n",
                  ProgramGone, "@/bin/not-executable"},
        EntryCase{"TryExecAFolder", "[Desktop Entry]\nTryExec=@/bin/folder\n", ProgramGone,
                  "@/bin/folder"},
        EntryCase{"ExecQuotedThere", "[Desktop Entry]\nExec=\"@/bin/other\" --show\n", On,
                  "@/bin/other"},
        EntryCase{"ExecGone", "[Desktop Entry]\nExec=@/bin/gone --show\n", ProgramGone,
                  "@/bin/gone"},
        EntryCase{"ExecOnThePath", "[Desktop Entry]\nExec=other\n", On, "other"},
        EntryCase{"ExecNotOnThePath", "[Desktop Entry]\nExec=gone\n", ProgramGone, "gone"},
        EntryCase{"NoProgram", "[Desktop Entry]\nName=Hourwick\n", ProgramGone, ""},
        EntryCase{"HiddenWhateverItNames", "[Desktop Entry]\nTryExec=@/bin/gone\nHidden=true\n",
                  Off, ""}),
    [](const testing::TestParamInfo<EntryCase> &info) { return std::string(info.param.name); });

TEST_F(AutostartTest, FailureNamesTheFile)
{
    // The user's config folder is a file: no folder can be made in it.
    writeBytes(scratch("config"), "");
    // An Error holds a text on failure and is empty on success, so has_value() here means that
    // turning on failed.
    const Autostart::Error error = Autostart::turnOn(program);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("org.example.hourwick.desktop"), std::string::npos) << *error;
    EXPECT_EQ(state(), Off);
    // A line break in the path would end the Exec line early and make the rest a line of its own,
    // so the path has to be refused.
    const Autostart::Program badPath{"org.example.hourwick", "Hourwick", "/opt/a\nb/hourwick"};
    const Autostart::Error refused = Autostart::turnOn(badPath);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("cannot be written"), std::string::npos) << *refused;
}

} // namespace
