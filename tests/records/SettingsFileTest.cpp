/*
 * Checks how a settings file is loaded, changed in memory and written back, on any system. The
 * fixture supplies a fresh folder, a path and sample bytes; each test prepares the path, calls
 * load, and then looks at the copy, the read-only flag or the bytes on disk. Both load and write
 * return an empty optional for "no error" and a message otherwise.
 */
#include "SettingsFile.h"
#include "SettingsFileFaults.h"

#include <gtest/gtest.h>

namespace {

TEST_F(SettingsFileFaults, MissingFileGivesAnEmptyCopyAndIsCreatedOnWrite)
{
    SettingsFile file(path);
    EXPECT_EQ(file.load(), std::nullopt);
    EXPECT_TRUE(file.document().sections().empty());
    EXPECT_FALSE(file.isReadOnly());
    file.document().setValue("Form1", "ShowCmd", "1");
    EXPECT_EQ(file.write(), std::nullopt);
    EXPECT_EQ(readBytes(path), "[Form1]\r\nShowCmd=1\r\n\r\n");
}

TEST_F(SettingsFileFaults, ReadOnlyFileIsNeverWritten)
{
    writeBytes(path, old);
    setReadOnly(path, true);
    SettingsFile file(path);
    EXPECT_EQ(file.load(), std::nullopt);
    EXPECT_TRUE(file.isReadOnly());
    EXPECT_EQ(file.document().value("Form1\\ComboBoxTask_Items", "Item0"),
              "Years of work @ 987654");
    file.document().setValue("Form1", "ShowCmd", "2");
    // A skipped write returns no error either, so only the bytes compared below show that nothing
    // was written.
    EXPECT_EQ(file.write(), std::nullopt);
    setReadOnly(path, false);
    EXPECT_EQ(readBytes(path), old);
}

TEST_F(SettingsFileFaults, UnreadableFileIsReportedAndNeverOverwritten)
{
    // A folder at the path exists but cannot be read as a file, even by root, whom permission bits
    // would not stop.
    std::filesystem::create_directory(path);
    SettingsFile file(path);
    const auto error = file.load();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(path.string()), std::string::npos) << *error;
    EXPECT_TRUE(file.isReadOnly());
    EXPECT_TRUE(file.document().sections().empty());
    file.document().setValue("Form1", "ShowCmd", "1");
    EXPECT_EQ(file.write(), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(SettingsFileFaults, ALastLineWithoutLineEndIsFound)
{
    const struct
    {
        // CR, LF and CR LF each end a line, so what counts is the text after the last of them.
        // Blanks and zero bytes count as text too.
        std::string bytes;
        std::optional<std::string> unended;
    } cases[] = {
        {"", std::nullopt},
        {old, std::nullopt},
        {"[Form1]\r\nShowCmd=1\r\n", std::nullopt},
        {"[Form1]\r\nShowCmd=1\r", std::nullopt},
        {"[Form1]\nShowCmd=1\n", std::nullopt},
        {"[Form1]\r\nShowCmd=1", "ShowCmd=1"},
        {"[Form1]\nShowCmd=1\rItem2=Gamma @ 1080", "Item2=Gamma @ 1080"},
        {"[Form1]", "[Form1]"},
        {"[Form1]\r\n  ", "  "},
        {"[Form1]\r\n" + std::string(3, '\0'), std::string(3, '\0')},
    };
    for (const auto &c : cases) {
        writeBytes(path, c.bytes);
        SettingsFile file(path);
        ASSERT_EQ(file.load(), std::nullopt);
        EXPECT_EQ(file.unendedLine(), c.unended) << c.bytes;
        // The line is read as any other.
        EXPECT_EQ(file.document(), IniDocument::parse(c.bytes)) << c.bytes;
    }
}

} // namespace
