/*
 * Drives a progress bar that counts up by itself as frames pass, and also sets its progress
 * directly. The label shows the raw count and total, while the fill is a share of the 300 wide
 * background.
 */
#include "framework/WKProgressBar.h"

#include "support/Harness.h"

#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

class WKProgressBarTest : public testing::Test {
protected:
    WKProgressBarTest()
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("framework");
        bar_ = WKProgressBar::create();
        if (bar_) harness_.scene()->addChild(bar_);
    }
    std::string label() const { return bar_->getValueLabel()->getString(); }
    // Measures the visible part of the fill's texture. Like label(), it needs a bar, so the tests
    // assert bar_ first.
    float fill() const { return bar_->getProgressValue()->getTextureRect().size.width; }

    support::Harness harness_;
    WKProgressBar* bar_ = nullptr;
};

TEST_F(WKProgressBarTest, BarIsCentredOnTheWindowAndStartsEmpty)
{
    ASSERT_NE(bar_, nullptr);
    ASSERT_NE(bar_->getProgressBg(), nullptr);
    EXPECT_EQ(bar_->getProgressBg()->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(bar_->getProgressBg()->getContentSize(), engine::Size(300, 30));
    ASSERT_NE(bar_->getProgressValue(), nullptr);
    EXPECT_EQ(bar_->getProgressValue()->getParent(), bar_->getProgressBg());
    EXPECT_FLOAT_EQ(fill(), 0);
    ASSERT_NE(bar_->getValueLabel(), nullptr);
    EXPECT_EQ(bar_->getValueLabel()->getPosition(), engine::Point(150, 15));
    EXPECT_EQ(label(), "");
    EXPECT_EQ(bar_->getBaseLabel(), nullptr);
}

TEST_F(WKProgressBarTest, FirstStepShowsOneOfFiveHundred)
{
    ASSERT_NE(bar_, nullptr);
    // One count takes 0.05 seconds, and 1 / 500 of 300 is 0.6.
    harness_.stepFrame(0.05f);
    EXPECT_EQ(label(), "1/500");
    EXPECT_FLOAT_EQ(fill(), 0.6f);
}

TEST_F(WKProgressBarTest, FullAfterTwentyFiveSecondsAndThenStops)
{
    ASSERT_NE(bar_, nullptr);
    // A single long frame has to catch up on all 500 counts, due after 500 * 0.05 = 25 seconds,
    // and not run past them.
    harness_.stepFrame(30);
    EXPECT_EQ(label(), "500/500");
    EXPECT_FLOAT_EQ(fill(), 300);
    harness_.stepFrame(1);
    EXPECT_EQ(label(), "500/500");
}

TEST_F(WKProgressBarTest, ProgressPastTheTotalIsWiderThanTheBar)
{
    ASSERT_NE(bar_, nullptr);
    bar_->setProgress(10, 15);
    EXPECT_EQ(label(), "15/10");
    // The share is not capped: 15 / 10 * 300 = 450.
    EXPECT_FLOAT_EQ(fill(), 450);
}

TEST_F(WKProgressBarTest, TotalOfZeroShowsAnEmptyFill)
{
    ASSERT_NE(bar_, nullptr);
    // Without a special case the share would be 3 / 0.
    bar_->setProgress(0, 3);
    EXPECT_EQ(label(), "3/0");
    EXPECT_FLOAT_EQ(fill(), 0);
}

}  // namespace
