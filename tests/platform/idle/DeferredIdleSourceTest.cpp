#include "DeferredIdleSource.h"

#include <gtest/gtest.h>

namespace {

class FixedIdleSource : public IdleSource
{
public:
    explicit FixedIdleSource(std::uint32_t seconds) : m_seconds(seconds) {}
    std::uint32_t idleSeconds() override { return m_seconds; }

private:
    std::uint32_t m_seconds;
};

struct Case
{
    const char *name;
    // Whether the start makes the source before the first question.
    bool createdFirst;
    // Further creations after the first question.
    int createdAgain;
};

class DeferredIdleSourceCases : public testing::TestWithParam<Case>
{
};

// Made once whichever comes first, the start or the first question, and
// every question then goes to that one source.
TEST_P(DeferredIdleSourceCases, MakesTheSourceOnceAndAsksIt)
{
    const Case c = GetParam();
    int made = 0;
    DeferredIdleSource source([&made] {
        ++made;
        return std::make_unique<FixedIdleSource>(40 + made);
    });
    EXPECT_EQ(made, 0);
    if (c.createdFirst) {
        source.create();
        EXPECT_EQ(made, 1);
    }
    EXPECT_EQ(source.idleSeconds(), 41u);
    for (int i = 0; i < c.createdAgain; ++i)
        source.create();
    EXPECT_EQ(source.idleSeconds(), 41u);
    EXPECT_EQ(made, 1);
}

INSTANTIATE_TEST_SUITE_P(Order, DeferredIdleSourceCases,
                         testing::Values(Case{"AskedBeforeTheStartMadeIt", false, 0},
                                         Case{"MadeByTheStart", true, 0},
                                         Case{"MadeByTheStartAndAskedToAgain", true, 2},
                                         Case{"AskedFirstThenTheStartCame", false, 1}),
                         [](const testing::TestParamInfo<Case> &info) { return info.param.name; });

} // namespace
