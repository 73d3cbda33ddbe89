#include "ChildProgram_windows.h"
#include "SingleInstanceGuard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr char HolderRole[] = "guard-holder";
constexpr char GuardVariable[] = "HOURWICK_TEST_GUARD";
constexpr DWORD Refused = 2;
constexpr DWORD Patience = 30000;

// The holder takes the guard, says so, and keeps it until it is told to end;
// a holder that finds the guard taken ends with Refused.
DWORD holdGuard()
{
    const std::string name = std::getenv(GuardVariable);
    const SingleInstanceGuard guard(name);
    if (guard.anotherCopyIsRunning())
        return Refused;
    SetEvent(OpenEventA(EVENT_MODIFY_STATE, FALSE, (name + ".ready").c_str()));
    WaitForSingleObject(OpenEventA(SYNCHRONIZE, FALSE, (name + ".end").c_str()), INFINITE);
    return 0;
}

[[maybe_unused]] const bool startedAsHolder = [] {
    if (ChildProgram::role() == HolderRole)
        std::exit(int(holdGuard()));
    return false;
}();

class SingleInstanceGuardAcrossProcesses : public testing::Test
{
protected:
    ~SingleInstanceGuardAcrossProcesses() override
    {
        CloseHandle(m_ready);
        CloseHandle(m_end);
    }

    std::unique_ptr<ChildProgram> startHolder()
    {
        auto holder =
            std::make_unique<ChildProgram>(HolderRole, Environment{{GuardVariable, m_name}});
        const HANDLE waited[] = {m_ready, holder->process()};
        EXPECT_EQ(WaitForMultipleObjects(2, waited, FALSE, Patience), WAIT_OBJECT_0)
            << "the holder did not take the guard";
        ResetEvent(m_ready);
        return holder;
    }

    using Environment = std::vector<std::pair<std::string, std::string>>;

    // A name of this test's own, so that runs side by side never meet.
    const std::string m_name = "Hourwick_Semaphore.test." + std::to_string(GetCurrentProcessId()) +
                               "." + testing::UnitTest::GetInstance()->current_test_info()->name();
    const HANDLE m_ready = CreateEventA(nullptr, TRUE, FALSE, (m_name + ".ready").c_str());
    const HANDLE m_end = CreateEventA(nullptr, TRUE, FALSE, (m_name + ".end").c_str());
};

TEST_F(SingleInstanceGuardAcrossProcesses, ASecondCopyIsRefusedAndTheNextGetsItWhenTheHolderEnds)
{
    const std::unique_ptr<ChildProgram> holder = startHolder();
    // The refused copy stays a while, as one showing its message does.
    const SingleInstanceGuard refused(m_name);
    EXPECT_TRUE(refused.anotherCopyIsRunning());

    SetEvent(m_end);
    EXPECT_EQ(holder->waitForExit(Patience), DWORD(0));
    EXPECT_FALSE(SingleInstanceGuard(m_name).anotherCopyIsRunning());
}

TEST_F(SingleInstanceGuardAcrossProcesses, AKilledHolderNeverBlocksTheNextStart)
{
    const std::unique_ptr<ChildProgram> holder = startHolder();
    EXPECT_TRUE(SingleInstanceGuard(m_name).anotherCopyIsRunning());

    holder->terminate(9);
    EXPECT_FALSE(SingleInstanceGuard(m_name).anotherCopyIsRunning());
}

TEST_F(SingleInstanceGuardAcrossProcesses, IsHeldWhileAnotherProcessHoldsTheMark)
{
    EXPECT_FALSE(SingleInstanceGuard::isHeld(m_name));
    const std::unique_ptr<ChildProgram> holder = startHolder();
    EXPECT_TRUE(SingleInstanceGuard::isHeld(m_name));
    // Looking does not keep the mark alive: the next start after the holder gets it.
    SetEvent(m_end);
    EXPECT_EQ(holder->waitForExit(Patience), DWORD(0));
    EXPECT_FALSE(SingleInstanceGuard::isHeld(m_name));
    EXPECT_FALSE(SingleInstanceGuard(m_name).anotherCopyIsRunning());
}

TEST_F(SingleInstanceGuardAcrossProcesses, ACopyStartedWhileThisOneHoldsItIsRefused)
{
    const SingleInstanceGuard guard(m_name);
    ASSERT_FALSE(guard.anotherCopyIsRunning());
    ChildProgram second(HolderRole, Environment{{GuardVariable, m_name}});
    EXPECT_EQ(second.waitForExit(Patience), Refused);
}

} // namespace
