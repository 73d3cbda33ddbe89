#include "CommandLine.h"
#include "ProgramIdentity.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

struct CommandLineCase
{
    const char *name;
    std::vector<const char *> arguments; // after the program's name
    std::optional<std::string> answer; // none: the program starts
};

void PrintTo(const CommandLineCase &c, std::ostream *os)
{
    *os << c.name;
}

class CommandLineTest : public testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLineTest, AnswersOnlyHelpAndVersion)
{
    const CommandLineCase &c = GetParam();
    std::vector<const char *> argv{"hourwick"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const std::optional<std::string> answer = commandLineAnswer(int(argv.size()), argv.data());
    if (!c.answer) {
        EXPECT_EQ(answer, std::nullopt);
        return;
    }
    ASSERT_TRUE(answer.has_value());
    // The help's first line, or the whole version line.
    EXPECT_EQ(answer->substr(0, c.answer->size()), *c.answer);
    EXPECT_EQ(answer->back(), '\n');
}

const std::string Help = "Usage: hourwick\n";
const std::string Version =
    std::string(ProgramIdentity::Name) + " " + ProgramIdentity::Version + "\n";

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(CommandLineCase{"None", {}, std::nullopt},
                    CommandLineCase{"Help", {"--help"}, Help},
                    CommandLineCase{"Version", {"--version"}, Version},
                    CommandLineCase{"ToolkitOptionsAreNotOurs", {"-reverse", "-style", "fusion"}, std::nullopt},
                    CommandLineCase{"SingleDashIsNotHelp", {"-help"}, std::nullopt},
                    CommandLineCase{"NearMissIsIgnored", {"--versions"}, std::nullopt},
                    CommandLineCase{"HelpAfterOtherArguments", {"-reverse", "--help"}, Help},
                    CommandLineCase{"FirstOfTheTwoWins", {"--version", "--help"}, Version}),
    [](const testing::TestParamInfo<CommandLineCase> &info) { return std::string(info.param.name); });

} // namespace
