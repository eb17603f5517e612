/*
 * Checks the scheduler by ticking it in steps of a sixtieth of a second and reading a trace of
 * letters that callbacks and a coroutine leave behind. The order of the letters shows which phase
 * of a frame ran first and where a routine stopped.
 */
#include "engine/time/scheduler.hpp"

#include <string>

#include <gtest/gtest.h>

namespace lw {
namespace {

struct SchedulerTest : testing::Test {
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scheduler.Tick(1.0F / 60);
    }

    Routine Spell(const bool* go) {
        trace += 'a';
        co_await Seconds(0.5);
        trace += 'b';
        co_await Until([go] { return *go; });
        trace += 'c';
        // Cancelling does not cut the routine off at this point: it runs on to its next wait, so
        // 'd' is added and '!' is not.
        handle.Cancel();
        trace += 'd';
        co_await NextFrame{};
        trace += '!';
    }

    Scheduler scheduler;
    std::string trace;
    Subscription handle;
};

TEST_F(SchedulerTest, IntervalsKeepTimeAndStandStillWithIt) {
    int ticks = 0;
    handle = scheduler.Every(1, [&] { ++ticks; });
    // Two frames short of 600 seconds, so rounding errors that add up over 35,998 steps would show
    // as a wrong count.
    Frames(60 * 600 - 2);
    EXPECT_EQ(ticks, 599);
    scheduler.SetTimeScale(0);
    Frames(600);
    EXPECT_EQ(ticks, 599);
    scheduler.SetTimeScale(1);
    Frames(2);
    EXPECT_EQ(ticks, 600);
}

TEST_F(SchedulerTest, AFrameRunsUpdatesThenTimersThenLateUpdates) {
    Subscriptions all;
    all += scheduler.EveryLateFrame([&] { trace += "l "; });
    all += scheduler.NextFrame([&] {
        trace += 't';
        all += scheduler.NextFrame([&] { trace += 'n'; });
    });
    all += scheduler.EveryFrame([&] { trace += 'u'; });
    Frames(3);
    // The callback asked for during the first frame's timers waits for the second frame.
    EXPECT_EQ(trace, "utl unl ul ");
}

TEST_F(SchedulerTest, ARoutineWaitsAndMayCancelItself) {
    bool go = false;
    handle = scheduler.Start(Spell(&go));
    Frames(29);
    EXPECT_EQ(trace, "a");
    Frames(10);
    EXPECT_EQ(trace, "ab");
    go = true;
    Frames(5);
    EXPECT_EQ(trace, "abcd");
}

TEST_F(SchedulerTest, AWatchDeliversTheFirstValueAndEachChangeOnce) {
    char watched = 'a';
    handle = scheduler.Watch([&] { return watched; }, [&](char value) { trace += value; });
    Frames(2);
    watched = 'b';
    Frames(2);
    EXPECT_EQ(trace, "ab");
}

}  // namespace
}  // namespace lw
