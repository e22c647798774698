/*
 * Checks a timer wrapped around a sprite: its percentage stays within 0 to 100, its bar settings
 * come back as given, and opacity and colour pass down to the sprite. Each test starts with a
 * fresh timer at 0 percent around a 20 by 20 picture.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/scene/Sprite.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Point;
using engine::ProgressTimer;

class ProgressTimerTest : public testing::Test {
protected:
    ProgressTimerTest() : timer_(ProgressTimer::create(engine::Sprite::create("pictures/panel.png"))) {}

    // Must come before timer_, whose initialiser loads a picture and so needs the harness to be
    // up.
    support::Harness harness_;
    ProgressTimer* timer_;
};

TEST_F(ProgressTimerTest, PercentageIsClampedToZeroToHundred)
{
    struct Case {
        const char* name;
        float given;
        float kept;
    };
    // NaN has its own row because it compares false with every number, so a clamp made of two
    // plain comparisons would let it through. It must end as 0, while infinity ends as 100.
    const Case cases[] = {
        {"Inside", 42.5f, 42.5f},  {"Zero", 0, 0},          {"Hundred", 100, 100},
        {"JustAbove", 100.6f, 100}, {"Negative", -3, 0},     {"NotANumber", std::nanf(""), 0},
        {"Infinite", INFINITY, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        timer_->setPercentage(c.given);
        EXPECT_EQ(timer_->getPercentage(), c.kept);
    }
}

TEST_F(ProgressTimerTest, WrapsTheSpriteAndKeepsTheBarSettings)
{
    ASSERT_NE(timer_, nullptr);
    EXPECT_EQ(timer_->getContentSize(), engine::Size(20, 20));
    EXPECT_NE(timer_->getSprite(), nullptr);
    EXPECT_EQ(timer_->getPercentage(), 0);
    timer_->setType(engine::ProgressTimerType::Bar);
    timer_->setMidpoint(Point(0, 0));
    timer_->setBarChangeRate(Point(1, 0));
    // The cast pins the number behind Bar to 1, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(timer_->getType()), 1);
    EXPECT_EQ(timer_->getMidpoint(), Point(0, 0));
    EXPECT_EQ(timer_->getBarChangeRate(), Point(1, 0));
}

TEST_F(ProgressTimerTest, OpacityAndColourReachTheSprite)
{
    timer_->setOpacity(90);
    timer_->setColor(engine::Color3B(4, 5, 6));
    EXPECT_EQ(timer_->getSprite()->getOpacity(), 90);
    EXPECT_EQ(timer_->getSprite()->getColor(), engine::Color3B(4, 5, 6));
}

TEST_F(ProgressTimerTest, NoSpriteGivesNullAndOneLogLine)
{
    // Drops whatever the fixture's own setup logged, so that the match below counts only the line
    // from this create call.
    harness_.clearLog();
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre(testing::HasSubstr("progress timer: no sprite")));
}

}  // namespace
