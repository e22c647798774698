/*
 * Checks the chat strip, which shows queued lines one after another: a line too wide for it
 * scrolls first, then every line waits out its own delay. Time is driven in frames of 1/30 s, and
 * the label's x position and text reveal which phase the strip is in. The lines share one label
 * and one background, so position, colour and visibility have to be set again as lines change. The
 * fixture loads the pictures first, while the last test leaves them out on purpose.
 */
#include "hud/WKChatRollView.h"

#include "core/WKResourceManager.h"
#include "hud/WKNoticeRollInfo.h"
#include "support/Harness.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 20-point ASCII advances 10 per character: 67 characters fill the 670-wide strip exactly.
std::string asciiLine(char c, int length)
{
    return std::string(static_cast<size_t>(length), c);
}

class WKChatRollViewTest : public testing::Test {
protected:
    WKChatRollViewTest()
    {
        // Loaded before the strip is created, because without its background frame the strip does
        // not scroll.
        WKResourceManager::sharedInstance()->addSpriteFramesWithFile("hud/hudPak.plist", nullptr);
        strip_ = WKChatRollView::create();
        harness_.scene()->addChild(strip_);
    }

    std::string shown() const { return strip_->getChatLabel()->getString(); }
    float labelX() const { return strip_->getChatLabel()->getPosition().x; }

    support::Harness harness_;
    WKChatRollView* strip_ = nullptr;
};

TEST_F(WKChatRollViewTest, StartsHiddenAndEmpty)
{
    ASSERT_NE(strip_, nullptr);
    EXPECT_EQ(strip_->getContentSize(), engine::Size(670, 35));
    EXPECT_FALSE(strip_->getBgImg()->isVisible());
    EXPECT_EQ(strip_->getLogArray()->count(), 0u);
    EXPECT_EQ(strip_->getCurrentIndex(), 0);
}

TEST_F(WKChatRollViewTest, ALineTwiceTheStripWidthScrollsTenSecondsThenWaitsItsDelay)
{
    strip_->appendChatLog(asciiLine('a', 134), 1, 2.0f);
    strip_->appendChatLog("next", 1, 2.0f);
    EXPECT_TRUE(strip_->getBgImg()->isVisible());
    // The label starts centred on the strip, 670 / 2 = 335. The line is 1340 wide and overhangs by
    // 335 on either side.
    EXPECT_FLOAT_EQ(labelX(), 335);

    harness_.stepFrames(150, 1.0f / 30);  // 5 s: half way
    // The whole way is 335 in 10 s, so half the time gives 167.5. At x 0 the centred line reaches
    // from -670 to 670, which puts its end at the strip's edge.
    EXPECT_NEAR(labelX(), 335 - 167.5f, 1.0f);
    harness_.stepFrames(150, 1.0f / 30);  // 10 s: the line's end at the strip's right edge
    EXPECT_NEAR(labelX(), 0, 1.0f);
    // 357 frames so far. The scroll took 10 s and the delay of 2 s starts after it, so the change
    // is due at 12 s.
    harness_.stepFrames(57, 1.0f / 30);  // 11.9 s: still waiting
    EXPECT_EQ(shown(), asciiLine('a', 134));
    harness_.stepFrames(6, 1.0f / 30);  // 12.1 s
    EXPECT_EQ(shown(), "next");
    EXPECT_FLOAT_EQ(labelX(), 335);
}

TEST_F(WKChatRollViewTest, ALineThatFitsStandsStillForItsDelayOnly)
{
    strip_->appendChatLog(asciiLine('b', 67), 1, 1.0f);
    strip_->appendChatLog("second", 1, 1.0f);
    harness_.stepFrames(27, 1.0f / 30);  // 0.9 s
    // Exactly as wide as the strip still counts as fitting, so x does not move.
    EXPECT_FLOAT_EQ(labelX(), 335);
    EXPECT_EQ(shown(), asciiLine('b', 67));
    harness_.stepFrames(6, 1.0f / 30);  // 1.1 s
    EXPECT_EQ(shown(), "second");
}

TEST_F(WKChatRollViewTest, AfterTheLastLineTheQueueEmptiesAndTheLastLineStays)
{
    for (const char* text : {"one", "two", "three"}) strip_->appendChatLog(text, 1, 2.0f);
    harness_.stepFrames(4 * 30 + 10, 1.0f / 30);  // 4.33 s: the third line is on
    EXPECT_EQ(shown(), "three");
    // Shown lines stay in the array while an index walks through it, so the count is still 3 on
    // the last line.
    EXPECT_EQ(strip_->getLogArray()->count(), 3u);
    // The third line runs from 4 s to 6 s; this step reaches 6.33 s. The array is then emptied and
    // the index returns to 0, while label and background stay as they were.
    harness_.stepFrames(2 * 30, 1.0f / 30);
    EXPECT_EQ(strip_->getLogArray()->count(), 0u);
    EXPECT_EQ(strip_->getCurrentIndex(), 0);
    EXPECT_EQ(shown(), "three");
    EXPECT_TRUE(strip_->getBgImg()->isVisible());
}

TEST_F(WKChatRollViewTest, AppendingWhileALineScrollsRestartsThatLineWithoutAdvancing)
{
    strip_->appendChatLog(asciiLine('a', 134), 1, 2.0f);
    harness_.stepFrames(90, 1.0f / 30);  // 3 s into the scroll
    EXPECT_LT(labelX(), 335);
    strip_->appendChatLog("waits", 1, 2.0f);
    EXPECT_EQ(shown(), asciiLine('a', 134));
    // Back from about 234.5, which is 335 less 3 s at 33.5 per second. The new line waits in the
    // queue and the index stays at 0.
    EXPECT_FLOAT_EQ(labelX(), 335);
    EXPECT_EQ(strip_->getCurrentIndex(), 0);
}

TEST_F(WKChatRollViewTest, ANoticeLineIsGreenTwentyRightOfCentre)
{
    strip_->appendChatLog("notice", 2, 2.0f);
    // Type 2 is placed at 335 + 20.
    EXPECT_FLOAT_EQ(labelX(), 355);
    EXPECT_EQ(strip_->getChatLabel()->getColor(), engine::Color3B(0, 255, 0));
    strip_->appendChatLog("chat", 1, 2.0f);
    harness_.stepFrames(70, 1.0f / 30);
    EXPECT_EQ(shown(), "chat");
    // The label is shared, so the chat line has to set white itself or it would inherit the green.
    EXPECT_EQ(strip_->getChatLabel()->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(WKChatRollViewTest, ATapHidesTheStripAndTheNextLineShowsItAgain)
{
    strip_->appendChatLog("first", 1, 1.0f);
    strip_->appendChatLog("second", 1, 1.0f);
    // The strip's centre in the window: the scene holds it at (0, 0).
    harness_.touchBegan(1, 335, 17);
    harness_.touchEnded(1, 335, 17);
    EXPECT_FALSE(strip_->getBgImg()->isVisible());
    // 35 frames are 1.17 s, past the first line's delay of 1 s. The hidden strip therefore keeps
    // its timing, and the next line makes the background visible again.
    harness_.stepFrames(35, 1.0f / 30);
    EXPECT_EQ(shown(), "second");
    EXPECT_TRUE(strip_->getBgImg()->isVisible());
}

TEST_F(WKChatRollViewTest, OnlyActiveNoticesGetARepeater)
{
    auto countRepeaters = [this] {
        int count = 0;
        // Repeaters are child nodes of the strip, recognised by their class.
        for (engine::Node* child : strip_->getChildren())
            if (dynamic_cast<WKNoticeRollInfo*>(child)) ++count;
        return count;
    };
    engine::Dictionary* idle = engine::Dictionary::create();
    idle->setObject(engine::String::create("closed"), "state");
    // A null notice is accepted and ignored, as is one whose state is not "active".
    strip_->appendNotice(nullptr);
    strip_->appendNotice(idle);
    EXPECT_EQ(countRepeaters(), 0);

    engine::Dictionary* active = engine::Dictionary::create();
    active->setObject(engine::String::create("active"), "state");
    active->setObject(engine::String::create("1000"), "time");
    strip_->appendNotice(active);
    // The same dictionary twice gives two repeaters: notices are not checked for duplicates.
    strip_->appendNotice(active);
    EXPECT_EQ(countRepeaters(), 2);
}

TEST(WKChatRollViewWithoutPicturesTest, ALineStandsStillWithoutABackgroundFrame)
{
    support::Harness harness;
    WKChatRollView* strip = WKChatRollView::create();
    ASSERT_NE(strip, nullptr);
    harness.scene()->addChild(strip);
    strip->appendChatLog(std::string(200, 'x'), 1, 0.5f);
    strip->appendChatLog("after", 1, 0.5f);
    // Read from the strip rather than written as 335, because the starting place without a
    // background is not what is tested.
    const float startX = strip->getChatLabel()->getPosition().x;
    harness.stepFrames(12, 1.0f / 30);  // 0.4 s
    // 200 characters are far wider than the strip and would normally scroll. Here the line stands
    // still and only its 0.5 s delay counts, so the next one follows by 0.6 s.
    EXPECT_FLOAT_EQ(strip->getChatLabel()->getPosition().x, startX);
    harness.stepFrames(6, 1.0f / 30);  // 0.6 s
    EXPECT_EQ(strip->getChatLabel()->getString(), "after");
}

}  // namespace
