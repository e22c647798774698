/*
 * Exercises the scene menu with buttons that the tests add themselves, since the created menu has
 * none. The buttons' tags and the player's world decide which ones updateButtons shows, and the
 * visible ones close up into a column without gaps. Later tests cover lookup by position,
 * enabling, and tap handlers with and without a main scene.
 */
#include "hud/WKMainButtonsView.h"

#include "hudTestSupport.h"
#include "support/Harness.h"
#include "support/mainSceneTestSupport.h"

#include "resources/WKBowlderScene.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WKMainButtonsViewTest : public testing::Test {
protected:
    WKMainButtonsViewTest() { menu_ = WKMainButtonsView::create(); }

    // One button per tag, in the order given.
    void fill(const std::vector<int>& tags)
    {
        // A button goes into the array, which the menu's methods walk, and also becomes a child of
        // the menu, which places it in the scene tree.
        for (int tag : tags) {
            WKButton* button = WKButton::create();
            button->setTag(tag);
            menu_->getButtonsArray()->addObject(button);
            menu_->addChild(button);
        }
    }
    WKButton* button(unsigned index) const
    {
        return static_cast<WKButton*>(menu_->getButtonsArray()->objectAtIndex(index));
    }
    // "tag@y" for each visible button, in array order.
    std::string stack() const
    {
        std::string out;
        for (engine::Object* object : *menu_->getButtonsArray()) {
            auto* b = static_cast<WKButton*>(object);
            // Hidden buttons are left out, so a wrong visibility shows up as a wrong string, just
            // as a wrong place does.
            if (!b->isVisible()) continue;
            out += std::to_string(b->getTag()) + "@" + std::to_string(static_cast<int>(b->getPosition().y)) + " ";
        }
        return out;
    }

    support::Harness harness_;
    // Held: a frame step of the main scene drains the pool the menu was made in.
    engine::Ref<WKMainButtonsView> menu_;
};

TEST_F(WKMainButtonsViewTest, AnEmptyMenuChangesNothingAndFindsNothing)
{
    ASSERT_NE(menu_, nullptr);
    EXPECT_EQ(menu_->getContentSize(), engine::Size(144, 293));
    EXPECT_EQ(menu_->getFillAlpha(), 0);
    // Runs on an empty array to show that neither the layout nor the enabling needs a first
    // button.
    menu_->updateButtons(0);
    menu_->setButtonsEnabled(false);
    EXPECT_EQ(menu_->getButtonByIndex(1), nullptr);
    EXPECT_EQ(menu_->getPanelBg(), nullptr);
}

// One row of world, mode and expected column. Farms have tag 2, outer city 1 and jade 4. In the
// old world mode 0 hides tags 0, 1 and 4, so tag 2 moves up to y = 245 and tag 3 follows at 245 -
// 68 = 177.
struct StackCase {
    const char* name;
    bool newWorld;
    int mode;
    const char* stack;
};

// Tags 0 to 8 in order; the column starts at y = 293 + 20 - 68 = 245 and steps down by 68.
const StackCase kStackCases[] = {
    {"OldWorldCityHidesItselfAndOuterCityAndJade", false, 0, "2@245 3@177 5@109 6@41 7@-27 8@-95 "},
    {"OldWorldFarmsHideThemselves", false, 2, "0@245 3@177 5@109 6@41 7@-27 8@-95 "},
    {"NewWorldShowsOuterCityAndJadeButNoFarms", true, 8, "0@245 1@177 3@109 4@41 5@-27 6@-95 7@-163 "},
    {"NewWorldModeOfAnOtherwiseShownTagHidesIt", true, 4, "0@245 1@177 3@109 5@41 6@-27 7@-95 8@-163 "},
};

class WKMainButtonsViewStackTest : public WKMainButtonsViewTest, public testing::WithParamInterface<StackCase> {};

TEST_P(WKMainButtonsViewStackTest, VisibleButtonsCloseUpTheColumn)
{
    // The world must be set before updateButtons, which reads it when choosing the buttons to
    // show.
    hudtest::setPlayerInNewWorld(GetParam().newWorld);
    fill({0, 1, 2, 3, 4, 5, 6, 7, 8});
    menu_->updateButtons(GetParam().mode);
    EXPECT_EQ(stack(), GetParam().stack);
    for (engine::Object* object : *menu_->getButtonsArray()) {
        auto* b = static_cast<WKButton*>(object);
        if (b->isVisible()) {
            // The column is straight: x does not depend on a button's place in it.
            EXPECT_FLOAT_EQ(b->getPosition().x, 106);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WKMainButtonsViewStackTest, testing::ValuesIn(kStackCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMainButtonsViewTest, HiddenButtonsKeepTheirLastPlace)
{
    hudtest::setPlayerInNewWorld(false);
    fill({0, 3});
    // Mode 5 matches neither tag, so both show: tag 0 at 245 and tag 3 at 177. Mode 0 then hides
    // tag 0 and moves tag 3 up.
    menu_->updateButtons(5);
    menu_->updateButtons(0);
    EXPECT_FALSE(button(0)->isVisible());
    // The hidden button is not moved, so both now have y = 245. Visibility, not position, tells
    // whether a button is in the column.
    EXPECT_FLOAT_EQ(button(0)->getPosition().y, 245);
    EXPECT_FLOAT_EQ(button(1)->getPosition().y, 245);
}

TEST_F(WKMainButtonsViewTest, ButtonByIndexCountsVisibleButtonsFromOne)
{
    fill({0, 1, 2});
    button(1)->setVisible(false);
    EXPECT_EQ(menu_->getButtonByIndex(1), button(0));
    // With the middle button hidden, position 2 is array entry 2. Positions start at 1, so 0 and
    // negative numbers find nothing, as does 3, beyond the last visible button.
    EXPECT_EQ(menu_->getButtonByIndex(2), button(2));
    EXPECT_EQ(menu_->getButtonByIndex(3), nullptr);
    EXPECT_EQ(menu_->getButtonByIndex(0), nullptr);
    EXPECT_EQ(menu_->getButtonByIndex(-1), nullptr);
}

TEST_F(WKMainButtonsViewTest, SetButtonsEnabledReachesEveryButton)
{
    fill({0, 6});
    // Enabling ignores the tags; 0 and 6 are just two different ones.
    menu_->setButtonsEnabled(false);
    EXPECT_FALSE(button(0)->isEnabled());
    EXPECT_FALSE(button(1)->isEnabled());
    menu_->setButtonsEnabled(true);
    EXPECT_TRUE(button(1)->isEnabled());
}

TEST_F(WKMainButtonsViewTest, WithoutAMainSceneATapOnlyClicksAndReportsToTheTutorial)
{
    fill({0});
    hudtest::tutorialWaitsOn(button(0));
    menu_->cityButtonAction(button(0));
    EXPECT_EQ(support::buttonSounds(), 1);
    EXPECT_TRUE(hudtest::tutorialSawTap());
    // With no main scene the switch is skipped quietly, with no HUD message in the log.
    EXPECT_FALSE(harness_.logged("hud:"));
}

TEST_F(WKMainButtonsViewTest, TheWorldButtonInTheNewWorldAreaHidesItsTapFromTheTutorial)
{
    fill({6});
    hudtest::setPlayerInNewWorld(true);
    hudtest::tutorialWaitsOn(button(0));
    menu_->worldButtonAction(button(0));
    EXPECT_EQ(support::buttonSounds(), 1);
    // The click still sounds, but the tutorial goes on waiting. The same tap in the old world is
    // reported, so the player's world makes the difference.
    EXPECT_FALSE(hudtest::tutorialSawTap());

    hudtest::setPlayerInNewWorld(false);
    menu_->worldButtonAction(button(0));
    EXPECT_EQ(support::buttonSounds(), 2);
    EXPECT_TRUE(hudtest::tutorialSawTap());
}

TEST_F(WKMainButtonsViewTest, TheQuarryButtonShowsTheQuarryMap)
{
    TarvoMainScene* main = coretest::showMainScene(harness_);
    fill({4});
    menu_->bowlderButtonAction(button(0));
    // The cast gives null for another scene type or for no scene, so this checks both that a scene
    // is shown and that it is the quarry map.
    EXPECT_NE(dynamic_cast<WKBowlderScene*>(main->getCurrentScene()), nullptr);
    EXPECT_FALSE(harness_.logged("hud: no scene switch"));
    // Removes the singleton so that later tests start without a main scene.
    TarvoMainScene::killInstance();
}

}  // namespace
