/*
 * Drives the harness's manual clock by hand and through director steps, checking the carry between
 * its two fields, local time and the link to frames. Time is whole seconds plus microseconds, and
 * the tests read both because a wrong carry can hide in either.
 */
#include "engine/runtime/Clock.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class ClockTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(ClockTest, TheHarnessClockIsInForce)
{
    harness_.clock().set(1400000000, 42000);
    EXPECT_EQ(engine::Clock::current()->now().seconds, 1400000000);
    EXPECT_EQ(engine::Clock::current()->now().microseconds, 42000);
}

TEST_F(ClockTest, AdvanceCarriesMicrosecondsIntoSeconds)
{
    engine::ManualClock& clock = harness_.clock();
    clock.set(100, 900000);
    // 900000 + 250000 = 1150000 microseconds, which carries one second: 101 s and 150000.
    clock.advance(0.25);
    EXPECT_EQ(clock.now().seconds, 101);
    EXPECT_EQ(clock.now().microseconds, 150000);
    // Going back, 101.15 - 1.2 = 99.95. The microseconds stay non-negative, so this reads 99 s and
    // 950000, not 100 s and -50000.
    clock.advance(-1.2);
    EXPECT_EQ(clock.now().seconds, 99);
    EXPECT_EQ(clock.now().microseconds, 950000);
}

TEST_F(ClockTest, LocalTimeFollowsTheFixedOffset)
{
    engine::ManualClock& clock = harness_.clock();
    // 2014-05-13 16:53:20 UTC, a Tuesday.
    engine::LocalTime utc = clock.localTime(1400000000);
    EXPECT_EQ(utc.year, 2014);
    EXPECT_EQ(utc.month, 5);
    EXPECT_EQ(utc.day, 13);
    EXPECT_EQ(utc.hour, 16);
    EXPECT_EQ(utc.minute, 53);
    EXPECT_EQ(utc.second, 20);
    EXPECT_EQ(utc.weekday, 2);
    // Eight hours on from 16:53:20 is 00:53:20 the next day, so day and weekday must move along
    // with the hour.
    clock.setUtcOffset(8 * 3600);
    engine::LocalTime beijing = clock.localTime(1400000000);
    EXPECT_EQ(beijing.day, 14);
    EXPECT_EQ(beijing.hour, 0);
    EXPECT_EQ(beijing.weekday, 3);
}

TEST_F(ClockTest, ClockFollowingTheFramesAdvancesByEveryUnscaledStepThatDoesWork)
{
    engine::ManualClock& clock = harness_.clock();
    engine::Director* director = engine::Director::getInstance();
    clock.set(1000);
    harness_.stepFrame(0.5f);
    EXPECT_EQ(clock.now().seconds, 1000);  // not linked by default
    EXPECT_EQ(clock.now().microseconds, 0);

    clock.setFollowsFrames(true);
    // A scaled step would add 0.25 * 2 = 0.5 s; the 250000 below shows that the clock takes the
    // raw step.
    director->getScheduler()->setTimeScale(2);
    harness_.stepFrame(0.25f);
    EXPECT_EQ(clock.now().seconds, 1000);
    EXPECT_EQ(clock.now().microseconds, 250000);

    director->pause();  // wall time goes on while the game stands still
    harness_.stepFrame(0.5f);
    EXPECT_EQ(clock.now().microseconds, 750000);

    director->stopAnimation();  // a step that does nothing
    harness_.stepFrame(0.5f);
    EXPECT_EQ(clock.now().seconds, 1000);
    EXPECT_EQ(clock.now().microseconds, 750000);
}

}  // namespace
