/*
 * Checks the three devotion levels beside the gods: their greyed and lit pictures, and the prompt
 * that a touch shows for a second. A page load gives a level its row and the page's devotion,
 * builds the prompt if there is none yet, and changes the picture only after a short delay. The
 * tests therefore step the clock between loading and looking. Without devotion in the page data a
 * level keeps its first state, and a touch shows nothing.
 */
#include "city/WKJisiQianchengLvControl.h"

#include "jisiFixture.h"

#include "framework/WKButton.h"

#include "engine/scene/Scale9Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WKJisiQianchengLvControlTest : public skinstest::JisiFixture {
protected:
    engine::Node* picture(int index) const
    {
        return level(index)->getChildByTag(WKJisiQianchengLvControl::kLevelPictureTag);
    }

    // Sends touch down, not touch up inside, so the prompt has to appear as soon as the finger
    // lands. The button is found by its type among the level's children.
    void tapLevel(int index)
    {
        for (engine::Node* child : level(index)->getChildren())
            if (auto* button = dynamic_cast<WKButton*>(child))
                button->sendActionsForControlEvents(engine::kControlEventTouchDown);
    }
};

TEST_F(WKJisiQianchengLvControlTest, TheLayoutsIndexAddsTheGreyedLevelPicture)
{
    ASSERT_NE(page_, nullptr) << testing::PrintToString(harness_.logLines());
    for (int index = 1; index <= 3; ++index) {
        SCOPED_TRACE(index);
        ASSERT_NE(level(index), nullptr);
        EXPECT_EQ(level(index)->getIndex(), index);
        EXPECT_EQ(level(index)->getContentSize(), engine::Size(38, 70));
        EXPECT_TRUE(showsFrame(picture(index), "jisi_pic_lv" + std::to_string(index) + "hui.png"));
        EXPECT_EQ(picture(index)->getAnchorPoint(), engine::Point(0.5f, 0));
        // 19 is half of the width of 38, and the anchor is the middle of the bottom edge, so the
        // picture is centred and stands on y = 18.
        EXPECT_EQ(picture(index)->getPosition(), engine::Point(19, 18));
    }
    engine::Node* button = nullptr;
    for (engine::Node* child : level(1)->getChildren())
        if (dynamic_cast<WKButton*>(child)) button = child;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), engine::Size(38, 70));
    EXPECT_EQ(button->getZOrder(), 99);
}

// Level 2 needs 100 and the page's devotion is 100, so the comparison has to include equality.
// Level 3 needs more and stays grey.
struct LightCase {
    const char* name;
    int index;
    bool lit;
};

// The page's devotion is 100.
const LightCase kLightCases[] = {
    {"AThresholdPassed", 1, true},
    {"AThresholdReachedExactly", 2, true},
    {"AThresholdAhead", 3, false},
};

class WKJisiQianchengLvControlLightTest : public WKJisiQianchengLvControlTest,
                                          public testing::WithParamInterface<LightCase> {};

TEST_P(WKJisiQianchengLvControlLightTest, LightsAMomentAfterTheReloadWhenTheDevotionSuffices)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    const std::string greyed = "jisi_pic_lv" + std::to_string(GetParam().index) + "hui.png";
    const std::string lit = "jisi_pic_lv" + std::to_string(GetParam().index) + ".png";
    // The picture is still grey at 0.5 s and may be lit at 0.7 s, so the change has to fall
    // between the two steps.
    harness_.stepFrame(0.5f);
    EXPECT_TRUE(showsFrame(picture(GetParam().index), greyed));
    harness_.stepFrame(0.2f);
    EXPECT_TRUE(showsFrame(picture(GetParam().index), GetParam().lit ? lit : greyed));
    // Lighting must not move the picture, so its anchor and place are the same as for the grey
    // one.
    EXPECT_EQ(picture(GetParam().index)->getAnchorPoint(), engine::Point(0.5f, 0));
    EXPECT_EQ(picture(GetParam().index)->getPosition(), engine::Point(19, 18));
}

INSTANTIATE_TEST_SUITE_P(Levels, WKJisiQianchengLvControlLightTest, testing::ValuesIn(kLightCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKJisiQianchengLvControlTest, ALaterReloadWithMoreDevotionLightsTheNextLevel)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    // Lets the first load's delayed change pass, so the picture checked at the end can only come
    // from the second load.
    harness_.stepFrame(0.7f);
    loadPage("jisi-page-later.xml", 2);
    harness_.stepFrame(0.7f);
    // Devotion rises from 100 to 200 between the two pages, which carries level 3 over its
    // threshold.
    EXPECT_TRUE(showsFrame(picture(3), "jisi_pic_lv3.png"));
}

TEST_F(WKJisiQianchengLvControlTest, TheFirstReloadBuildsTheHiddenPromptOnce)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    engine::Scale9Sprite* bubble = level(2)->getPromptMsg();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(bubble->getAnchorPoint(), engine::Point(1, 0));
    // With its anchor at the bottom right corner, the bubble ends at x = 6 and grows to the left
    // as its text gets wider.
    EXPECT_EQ(bubble->getPosition(), engine::Point(6, 12));
    EXPECT_EQ(bubble->getCapInsets(), engine::Rect(5, 6, 159, 52));
    engine::LabelTTF* text = nullptr;
    for (engine::Node* child : bubble->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) text = label;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Lv.2\n虔诚度100\n10%几率获得虔诚奖励");
    EXPECT_EQ(text->getFontName(), "Helvetica");
    EXPECT_EQ(text->getFontSize(), 18);
    EXPECT_EQ(text->getAnchorPoint(), engine::Point(0, 0.5f));
    // 33 is half of the bubble's height of 66, which centres the text vertically. Of the margin of
    // 27, 6 lies to the left of the text and 21 to the right.
    EXPECT_EQ(text->getPosition(), engine::Point(6, 33));
    // The bubble is the text's width and a margin of 27 wide, and 66 high.
    EXPECT_EQ(bubble->getContentSize(), engine::Size(text->getContentSize().width + 27, 66));

    loadPage("jisi-page-later.xml", 2);
    // The same pointer shows that a later load keeps the bubble and doesn't add a second one.
    EXPECT_EQ(level(2)->getPromptMsg(), bubble);
}

TEST_F(WKJisiQianchengLvControlTest, ATapShowsThePromptForASecond)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page.xml");
    const int before = support::buttonSounds();
    tapLevel(1);
    EXPECT_EQ(support::buttonSounds(), before + 1);
    EXPECT_TRUE(level(1)->getPromptMsg()->isVisible());
    harness_.stepFrame(0.6f);
    // A second tap while it shows changes nothing: it still goes a second after the first.
    tapLevel(1);
    EXPECT_EQ(support::buttonSounds(), before + 2);
    // Now 1.1 s have passed since the first tap but only 0.5 s since the second. Had the second
    // tap restarted the second, the bubble would still be visible.
    harness_.stepFrame(0.5f);
    EXPECT_FALSE(level(1)->getPromptMsg()->isVisible());
}

TEST_F(WKJisiQianchengLvControlTest, APageWithoutDevotionLeavesTheLevelAsItWas)
{
    ASSERT_NE(page_, nullptr);
    loadPage("jisi-page-bare.xml");
    EXPECT_EQ(level(1)->getPromptMsg(), nullptr);
    EXPECT_EQ(level(1)->getDictValue(), nullptr);
    // Steps past the moment at which a lit picture would appear, so grey here means that no change
    // was waiting.
    harness_.stepFrame(0.7f);
    EXPECT_TRUE(showsFrame(picture(1), "jisi_pic_lv1hui.png"));
    // With no prompt built, the tap has nothing to show. It must neither fail nor create one.
    tapLevel(1);
    EXPECT_EQ(level(1)->getPromptMsg(), nullptr);
}

}  // namespace
