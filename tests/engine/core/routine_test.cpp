/*
 * Checks when routines and delayed calls run, and what ends them. A Ticker's routine counts a tick
 * and then waits, over and over, so the number of ticks tells how often it was resumed. The tests
 * compare that number after a known count of steps, sixty to the second.
 */
#include <gtest/gtest.h>

#include "support/world.h"

namespace railhead::test {
namespace {

class Ticker : public Behaviour {
public:
    int ticks = 0;
    std::function<void()> onTick = [] {};

    Routine _Tick(float interval) {
        while (true) {
            // Counted before the wait, so starting the routine already makes one tick.
            ++ticks;
            onTick();
            co_await Seconds(interval);
        }
    }
};

class Routines : public testing::Test {
protected:
    World world;
    Object& object = world.Create("clock");
    Ticker& ticker = object.Add<Ticker>();
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndResumeOnTime) {
    ticker.StartRoutine(ticker._Tick(0.1f));
    EXPECT_EQ(ticker.ticks, 1);
    // Five steps are 0.083 seconds, just short of the 0.1 second wait, and the sixth completes it.
    world.Step(5);
    EXPECT_EQ(ticker.ticks, 1);
    world.Step();
    EXPECT_EQ(ticker.ticks, 2);

    world.runtime.RunFrame(0.33);
    EXPECT_EQ(ticker.ticks, 3) << "a long frame still resumes it only once";
}

TEST_F(Routines, OneStartedDuringAFrameWaitsForTheNext) {
    // The call runs inside the next frame. If the new routine, with its wait of 0, were resumed in
    // that same frame, there would be two ticks.
    ticker.CallLater(0, [&] { ticker.StartRoutine(ticker._Tick(0)); });
    world.Step();
    EXPECT_EQ(ticker.ticks, 1);
}

TEST_F(Routines, MayEndThemselvesInAnyWay) {
    const std::vector<std::pair<const char*, std::function<void(Ticker&)>>> ways{
        {"by name", [](Ticker& t) { t.StopRoutine("tick"); }},
        {"all", [](Ticker& t) { t.StopAllRoutines(); }},
        {"off and on", [](Ticker& t) { t.GetObject().SetActive(false), t.GetObject().SetActive(true); }},
        {"destroy", [](Ticker& t) { t.GetObject().Destroy(); }},
        {"throw", [](Ticker&) { throw std::runtime_error("stop"); }},
    };
    for (const auto& [name, end] : ways) {
        // The first tick comes while StartRoutine is still running, the third from a later
        // resumption. Ending must work from both.
        for (const int last : {1, 3}) {
            Ticker& own = world.Create(name).Add<Ticker>();
            int ticks = 0;
            own.onTick = [&, &end = end] {
                if (++ticks == last) end(own);
            };
            own.StartRoutine("tick", own._Tick(0.02f));
            // Long enough for many more ticks than three, had the routine not ended.
            world.Step(20);
            EXPECT_EQ(ticks, last) << name;
        }
    }
    // Only the way that throws logs an error, once for each of the two runs.
    EXPECT_EQ(world.log.TakeErrors("a routine: stop"), 2);
}

TEST_F(Routines, OutliveDisablingButNotDeactivation) {
    ticker.StartRoutine("tick", ticker._Tick(0));
    ticker.StartRoutine("other", ticker._Tick(100));
    ticker.SetEnabled(false);
    ticker.StopRoutine("other");
    world.Step(2);
    // Each start made one tick, and the two steps gave "tick" two more. "other" waits 100 seconds
    // and was stopped while its behaviour was disabled.
    EXPECT_EQ(ticker.ticks, 4);

    object.SetActive(false);
    // On an inactive object a routine does not even run to its first wait, so the count stays at
    // 4.
    ticker.StartRoutine(ticker._Tick(0));
    object.SetActive(true);
    world.Step(2);
    EXPECT_EQ(ticker.ticks, 4);
    EXPECT_FALSE(ticker.IsRoutineRunning("tick"));
}

TEST_F(Routines, DelayedCallsRunOnceUnlessCancelled) {
    ticker.CallLater("fuse", 0.5f, [&] { ticker.ticks += 100; });
    ticker.CallLater("bell", 0.5f, [&] { ++ticker.ticks; });
    ticker.CancelCall("fuse");
    // Stops routines but not delayed calls, so "bell" still comes, and comes once.
    ticker.StopAllRoutines();
    world.Run(2s);
    EXPECT_EQ(ticker.ticks, 1);
}

}  // namespace
}  // namespace railhead::test
