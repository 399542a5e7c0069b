/*
 * Checks when routines and delayed calls run, and what ends them. The helper coroutines count
 * their stretches or throw, and the fixture gives each test one probe on an object named "a" to
 * own them. Tests then move time on by whole frames, 60 to the second, and compare counts just
 * before and just after a wait is due.
 */
#include "engine/runtime/runtime.h"
#include "probe.h"

namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::Not;

// Counts once before the first wait, so the total is one more than the number of waits completed.
Routine Tick(int* ticks, Wait wait) {
    while (true) {
        ++*ticks;
        co_await wait;
    }
}

Routine FailAfter(float seconds) {
    co_await Seconds(seconds);
    throw std::runtime_error("oops");
}

Routine Outer(int* ticks) {
    // An exception in the inner routine comes out of this wait, so the count below is not reached.
    co_await FailAfter(0.5f);
    ++*ticks;
}

class RoutineTest : public CoreTest {
protected:
    Probe& probe = NewProbe("a");
    int ticks = 0;
    int calls = 0;
};

TEST_F(RoutineTest, TheFirstStretchRunsAtOnceAndEachWaitKeepsItsOwnClock) {
    int real = 0, frames = 0;
    probe.Start(Tick(&ticks, Seconds(1)));
    probe.Start(Tick(&real, RealSeconds(1)));
    probe.Start(Tick(&frames, NextFrame()));
    Time::SetScale(0.5f);
    // At half speed a scaled second takes 120 frames and a real one 60. After 119 frames that
    // makes no scaled wait and one real wait; the 120th completes one more of each.
    Frames(119);
    EXPECT_EQ(std::tuple(ticks, real, frames), std::tuple(1, 2, 120));
    Frames(1);
    EXPECT_EQ(std::tuple(ticks, real, frames), std::tuple(2, 3, 121));
}

TEST_F(RoutineTest, HidingStopsRoutinesButNotDelayedCallsAndDestroyingStopsBoth) {
    const Task task = probe.Start(Tick(&ticks, Seconds(0.1f)));
    probe.After(0.5f, [&] { ++calls; });
    probe.After(2, [&] { ++calls; });
    probe.Self().Hide();
    Run(1);
    probe.Self().Show();
    // Removal falls at 1.5 seconds: after the call due at 0.5, which runs while the object is
    // hidden, and before the one due at 2.
    probe.Self().Destroy(0.5f);
    Run(2);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, AStoppedTaskLetsGoOfWhatItHoldsSoonThoughItsWaitHasFarToGo) {
    const auto held = std::make_shared<int>(0);
    Task task = probe.After(100, [held] {});
    probe.After(100, [held] {});
    Frames(3);
    // The local pointer and the two waiting closures are the three owners.
    ASSERT_EQ(held.use_count(), 3);
    task.Stop();
    Frames(1);
    EXPECT_EQ(held.use_count(), 2);
    probe.CancelDelayedCalls();
    Frames(1);
    EXPECT_EQ(held.use_count(), 1);

    Probe& gone = NewProbe("b");
    gone.After(100, [held] {});
    gone.Self().Destroy();
    Run(1);
    EXPECT_EQ(held.use_count(), 1) << "a task whose owner has gone";
}

TEST_F(RoutineTest, AnErrorInAnInnerRoutineEndsTheOuterOneAndNamesTheObject) {
    const Task task = probe.Start(Outer(&ticks));
    Run(1);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(ticks, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Probe on \"a\": oops"));
}

TEST_F(RoutineTest, WhileTheGameIsHeldOnlyWhatOutlivesScenesRuns) {
    Probe& advert = NewProbe("advert");
    advert.Self().KeepAcrossScenes();
    probe.After(0.5f, [&] { ++calls; });
    advert.After(0.5f, [] { Time::SetHeld(false); });
    // Drops what was written before the hold, so that the check below sees held frames only.
    TakeDiary();
    Time::SetHeld(true);
    Frames(29);
    EXPECT_THAT(TakeDiary(), AllOf(HasSubstr("advert.frame"), Not(HasSubstr("a.")), Not(HasSubstr("step"))));
    // The advert ends the hold at about 0.5 seconds, and only then does the other half second
    // begin. That call is due near 1.0: not yet at 0.88, but done by 1.08.
    Run(0.4f);
    EXPECT_EQ(calls, 0);
    Run(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, PhysicsStepsFollowScaledTimeAndALongFrameCountsAsATenth) {
    probe.at["step"] = [&] { ticks += Time::Delta() == 0.02f; };
    Runtime::Step(30);
    // The 30 seconds count as 0.1, which holds five steps of 0.02. Two seconds at half speed then
    // add 50.
    EXPECT_EQ(ticks, 5);
    Time::SetScale(0.5f);
    Run(2);
    EXPECT_EQ(ticks, 55);
}

}  // namespace
