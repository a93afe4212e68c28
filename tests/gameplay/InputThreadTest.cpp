// The background-function manager that stands in for Allegro's: functions run on its own thread,
// never while the lock is closed, and may unregister themselves or shut the manager down from
// inside a call (as Allegro does when the window is closed).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/InputThread.h"

namespace {

using namespace std::chrono_literals;

std::atomic<int> Calls{0};
std::atomic<int> LastArgument{-1};
std::atomic<bool> CalledOnMainThread{false};
std::thread::id MainThread;

void countCall(int threaded)
{
    LastArgument = threaded;
    if (std::this_thread::get_id() == MainThread) CalledOnMainThread = true;
    ++Calls;
}

void leaveAfterOneCall(int)
{
    ++Calls;
    InputThread::unregisterFunc(leaveAfterOneCall);
}

void shutDownFromInside(int)
{
    ++Calls;
    InputThread::unregisterFunc(shutDownFromInside);
    InputThread::exit();
}

// Waits (up to two seconds) until the call count reaches n.
bool waitForCalls(int n)
{
    for (auto end = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < end;) {
        if (Calls >= n) return true;
        std::this_thread::sleep_for(1ms);
    }
    return Calls >= n;
}

class InputThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Calls = 0;
        CalledOnMainThread = false;
        MainThread = std::this_thread::get_id();
        ASSERT_EQ(InputThread::init(), 0);
    }
    void TearDown() override { InputThread::exit(); }
};

TEST_F(InputThreadTest, CallsRegisteredFunctionsOnItsOwnThreadAsThreaded)
{
    ASSERT_EQ(InputThread::registerFunc(countCall), 0);
    EXPECT_EQ(InputThread::registerFunc(countCall), -1) << "a function is registered once";
    EXPECT_EQ(InputThread::registerFunc(nullptr), -1);
    ASSERT_TRUE(waitForCalls(3));
    EXPECT_EQ(LastArgument, 1);
    EXPECT_FALSE(CalledOnMainThread);
    EXPECT_EQ(InputThread::manager().multi_threaded, 1);
}

TEST_F(InputThreadTest, NoCallWhileDisabledAndCallsResumeWhenEnabledAgain)
{
    ASSERT_EQ(InputThread::registerFunc(countCall), 0);
    ASSERT_TRUE(waitForCalls(1));
    InputThread::disableInterrupts();
    InputThread::disableInterrupts();  // nested: both must be undone
    EXPECT_EQ(InputThread::interruptsDisabled(), 2);
    int before = Calls;
    std::this_thread::sleep_for(5 * std::chrono::microseconds(InputThread::PeriodMicros));
    EXPECT_EQ(Calls, before);
    InputThread::enableInterrupts();
    std::this_thread::sleep_for(3 * std::chrono::microseconds(InputThread::PeriodMicros));
    EXPECT_EQ(Calls, before);
    InputThread::enableInterrupts();
    EXPECT_TRUE(waitForCalls(before + 1));
}

TEST_F(InputThreadTest, UnregisteredFunctionsAreNoLongerCalled)
{
    ASSERT_EQ(InputThread::registerFunc(countCall), 0);
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(InputThread::unregisterFunc(countCall), 0);
    EXPECT_EQ(InputThread::unregisterFunc(countCall), -1);
    int after = Calls;
    std::this_thread::sleep_for(5 * std::chrono::microseconds(InputThread::PeriodMicros));
    EXPECT_LE(Calls, after + 1) << "at most a call already under way";
}

TEST_F(InputThreadTest, AFunctionMayUnregisterItselfDuringItsCall)
{
    ASSERT_EQ(InputThread::registerFunc(leaveAfterOneCall), 0);
    ASSERT_EQ(InputThread::registerFunc(countCall), 0);
    ASSERT_TRUE(waitForCalls(4));  // the other function goes on being called
    EXPECT_EQ(InputThread::unregisterFunc(leaveAfterOneCall), -1);
}

TEST_F(InputThreadTest, TheManagerMayBeShutDownFromInsideACall)
{
    ASSERT_EQ(InputThread::registerFunc(shutDownFromInside), 0);
    ASSERT_TRUE(waitForCalls(1));
    std::this_thread::sleep_for(3 * std::chrono::microseconds(InputThread::PeriodMicros));
    EXPECT_EQ(Calls, 1);
    // It can start again afterwards (TearDown's exit then finds it running).
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(InputThread::init(), 0);
}

TEST_F(InputThreadTest, ExitWhileDisabledDoesNotHang)
{
    ASSERT_EQ(InputThread::registerFunc(countCall), 0);
    InputThread::disableInterrupts();
    std::this_thread::sleep_for(3 * std::chrono::microseconds(InputThread::PeriodMicros));
    InputThread::exit();  // the thread waits for the lock to open: exit must still end it
    InputThread::enableInterrupts();
}

} // namespace
