#include "CodePageConverter.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

// The C library keeps the folder list of a LOCPATH that newlocale() read for
// the rest of the process: its own, once, not a leak of ours.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:argz_add_sep\n";
}

namespace {

TEST(CodePageConverter, LocaleWithoutCodePageCountsAsUtf8)
{
    const char *saved = std::getenv("LC_ALL");
    const std::string restore = saved ? saved : "";
    setenv("LC_ALL", "C", 1);
    EXPECT_TRUE(CodePageConverter::system().isUtf8());
    if (saved)
        setenv("LC_ALL", restore.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

// Under an 8-bit locale, built for the test in its own folder, the code page
// is the locale's: it holds Cyrillic and refuses what it cannot hold.
TEST(CodePageConverter, EightBitLocaleKeepsItsLettersAndRefusesOthers)
{
    const TempDirectory locales;
    const std::string build = "localedef -i uk_UA -f CP1251 '" +
                              (locales.path() / "uk_UA.CP1251").string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(build.c_str()), 0) << build;
    const auto variable = [](const char *name) -> std::optional<std::string> {
        const char *value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> savedAll = variable("LC_ALL"), savedPath = variable("LOCPATH");
    setenv("LOCPATH", locales.path().c_str(), 1);
    setenv("LC_ALL", "uk_UA.CP1251", 1);
    const CodePageConverter system = CodePageConverter::system();
    for (const auto &[name, saved] :
         {std::pair{"LC_ALL", savedAll}, std::pair{"LOCPATH", savedPath}}) {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }

    EXPECT_EQ(system.name(), "CP1251");
    const CodePageConverter::Kept cjk = system.keep("任务");
    EXPECT_FALSE(cjk.text);
    EXPECT_EQ(cjk.notHeld, (std::vector<std::string>{"任", "务"}));
    const CodePageConverter::Kept cyrillic = system.keep("Звіт");
    ASSERT_TRUE(cyrillic.text);
    EXPECT_EQ(cyrillic.text->bytes(), "\xC7\xE2\xB3\xF2");
}

} // namespace
