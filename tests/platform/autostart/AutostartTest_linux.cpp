#include "Autostart.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sys/stat.h>

namespace {

// The variables the autostart folders come from, pointed into a scratch
// folder for one test and put back afterwards.
class AutostartTest : public testing::Test
{
protected:
    AutostartTest()
    {
        for (const char *name : Variables) {
            const char *value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        setVariable("HOME", (m_scratch / "home").string());
        setVariable("XDG_CONFIG_HOME", (m_scratch / "config").string());
        setVariable("XDG_CONFIG_DIRS",
                    (m_scratch / "etc1").string() + ":" + (m_scratch / "etc2").string());
    }
    ~AutostartTest() override
    {
        for (const auto &[name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    static void setVariable(const char *name, const std::string &value)
    {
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

    const Autostart::Program program{"org.example.hourwick", "Hourwick", "/opt/hourwick/hourwick"};

private:
    static constexpr const char *Variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
    TempDirectory m_scratch;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(AutostartTest, OnWritesTheUsersEntryAndOffRemovesIt)
{
    const std::filesystem::path entry = scratch("config/autostart/org.example.hourwick.desktop");
    EXPECT_FALSE(Autostart::isOn(program));
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    EXPECT_TRUE(Autostart::isOn(program));
    const std::string text = readBytes(entry);
    EXPECT_NE(text.find("\nExec=/opt/hourwick/hourwick\n"), std::string::npos) << text;
    // On twice is one entry; off twice is no error.
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    EXPECT_EQ(namesIn(scratch("config/autostart")),
              std::vector<std::string>{"org.example.hourwick.desktop"});
    ASSERT_EQ(Autostart::turnOff(program), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_FALSE(Autostart::isOn(program));
    EXPECT_EQ(Autostart::turnOff(program), std::nullopt);
}

TEST_F(AutostartTest, WithoutConfigHomeTheFolderIsInHome)
{
    for (const char *value : {"", "relative/config"}) {
        if (*value)
            setVariable("XDG_CONFIG_HOME", value);
        else
            unsetVariable("XDG_CONFIG_HOME");
        ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
        EXPECT_TRUE(
            std::filesystem::exists(scratch("home/.config/autostart/org.example.hourwick.desktop")))
            << value;
        ASSERT_EQ(Autostart::turnOff(program), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(
            scratch("home/.config/autostart/org.example.hourwick.desktop")));
    }
}

TEST_F(AutostartTest, SystemEntryIsHiddenByTheUsersOff)
{
    placeEntry("etc2/autostart",
               "[Desktop Entry]\nType=Application\nName=Hourwick\nExec=hourwick\n");
    EXPECT_TRUE(Autostart::isOn(program));
    ASSERT_EQ(Autostart::turnOff(program), std::nullopt);
    const std::string text = readBytes(scratch("config/autostart/org.example.hourwick.desktop"));
    EXPECT_NE(text.find("\nHidden=true\n"), std::string::npos) << text;
    EXPECT_FALSE(Autostart::isOn(program));
    ASSERT_EQ(Autostart::turnOn(program), std::nullopt);
    EXPECT_TRUE(Autostart::isOn(program));
    EXPECT_EQ(readBytes(scratch("config/autostart/org.example.hourwick.desktop")).find("Hidden"),
              std::string::npos);
}

TEST_F(AutostartTest, TheMostImportantEntryDecides)
{
    // The first system folder goes before the second.
    placeEntry("etc1/autostart", "[Desktop Entry]\nHidden=true\n");
    placeEntry("etc2/autostart", "[Desktop Entry]\nName=Hourwick\n");
    EXPECT_FALSE(Autostart::isOn(program));
    // The user's own goes before both.
    placeEntry("config/autostart", "[Desktop Entry]\nName=Hourwick\n");
    EXPECT_TRUE(Autostart::isOn(program));
}

TEST_F(AutostartTest, FailureNamesTheFile)
{
    // The user's config folder is a file: no folder can be made in it.
    writeBytes(scratch("config"), "");
    const Autostart::Error error = Autostart::turnOn(program);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("org.example.hourwick.desktop"), std::string::npos) << *error;
    EXPECT_FALSE(Autostart::isOn(program));
    const Autostart::Program badPath{"org.example.hourwick", "Hourwick", "/opt/a\nb/hourwick"};
    const Autostart::Error refused = Autostart::turnOn(badPath);
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("cannot be written"), std::string::npos) << *refused;
}

} // namespace
