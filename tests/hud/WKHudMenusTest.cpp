/*
 * Drives the HUD's menu controller against live views and buttons in a harness scene, advancing
 * time by hand so that half-finished animations can be inspected. A tap starts an animation, the
 * stepped frames carry it on, and the checks read button positions and the controller's marks. For
 * the military and scene menus the mark stays 0 while opening, becomes 1 once open, is -1 while
 * closing and returns to 0. A second part looks nodes up by name through the enable and visibility
 * hooks, which use different name tables.
 */
#include "hud/WKHudMenus.h"

#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "hud/WKCDLabelsView.h"
#include "hud/WKInternalView.h"
#include "hud/WKMainButtonsView.h"
#include "hud/WKMilitaryView.h"
#include "hudTestSupport.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Frame length in seconds. It is fine enough to stop between neighbouring animation events, such
// as the rotation's end at 0.07 s and a check at 0.08 s.
constexpr float kStep = 0.01f;

class WKHudMenusTest : public testing::Test {
protected:
    WKHudMenusTest()
    {
        // The frames are loaded before the views are created because the views pick their button
        // pictures while being built.
        WKResourceManager::sharedInstance()->addSpriteFramesWithFile("hud/hudPak.plist", nullptr);
        hudtest::setPlayerInNewWorld(false);
        internal_ = WKInternalView::create();
        military_ = WKMilitaryView::create();
        scenes_ = WKMainButtonsView::create();
        column_ = WKCDLabelsView::create();
        internalToggle_ = WKButton::create();
        militaryToggle_ = WKButton::create();
        militaryToggleBg_ = WKButton::create();
        scenesToggle_ = WKButton::create();
        block_ = engine::Node::create();
        // Starts hidden, so a visible block after a tap can be put down to the menu that was
        // opened.
        block_->setVisible(false);
        // These two heights feed the scene menu test: the menu jumps to the toggle's y of 600 when
        // it opens and goes back to 740 after closing.
        scenesToggle_->setPosition(engine::Point(800, 600));
        scenes_->setPosition(engine::Point(767, 740));
        // The casts give the braced list one element type, which the range loop needs for
        // deduction. Being in the scene lets the nodes' actions advance with the frames and keeps
        // the nodes alive behind the raw pointers.
        for (engine::Node* node : {static_cast<engine::Node*>(internal_), static_cast<engine::Node*>(military_),
                                   static_cast<engine::Node*>(scenes_), static_cast<engine::Node*>(column_),
                                   static_cast<engine::Node*>(internalToggle_), static_cast<engine::Node*>(militaryToggle_),
                                   static_cast<engine::Node*>(militaryToggleBg_), static_cast<engine::Node*>(scenesToggle_),
                                   block_})
            harness_.scene()->addChild(node);
        WKHudMenus::Parts parts;
        parts.internalView = internal_;
        parts.militaryView = military_;
        parts.mainButtonsView = scenes_;
        parts.cdLabelsView = column_;
        parts.internalButton = internalToggle_;
        parts.militaryButton = militaryToggle_;
        parts.militaryButtonBg = militaryToggleBg_;
        parts.mainButtonsButton = scenesToggle_;
        parts.block = block_;
        menus_ = WKHudMenus::create(parts);
    }
    // Adding 0.5 rounds to the nearest frame count. If 0.28 / 0.01 comes out as 27.9999, plain
    // truncation would run 27 frames instead of 28 and miss an edge in the timing checks.
    void seconds(float s) { harness_.stepFrames(static_cast<int>(s / kStep + 0.5f), kStep); }
    engine::Node* militaryButton(unsigned i) const
    {
        return static_cast<engine::Node*>(military_->getButtonsArray()->objectAtIndex(i));
    }
    engine::Node* internalButton(unsigned i) const
    {
        return static_cast<engine::Node*>(internal_->getButtonsArray()->objectAtIndex(i));
    }
    // One second is longer than the 0.59 s fly-in (0.07 + 4 * 0.08 + 0.2), so the menu is fully
    // open on return.
    void openMilitary()
    {
        menus_->militaryButtonAction(militaryToggle_);
        seconds(1.0f);
    }

    // Declared first, so it is built before the other members and destroyed after them; menus_
    // lets go of its controller while the scene still exists.
    support::Harness harness_;
    WKInternalView* internal_ = nullptr;
    WKMilitaryView* military_ = nullptr;
    WKMainButtonsView* scenes_ = nullptr;
    WKCDLabelsView* column_ = nullptr;
    WKButton* internalToggle_ = nullptr;
    WKButton* militaryToggle_ = nullptr;
    WKButton* militaryToggleBg_ = nullptr;
    WKButton* scenesToggle_ = nullptr;
    engine::Node* block_ = nullptr;
    // The controller is not added to the scene, so the fixture must hold its own reference for it
    // to outlive the frame steps.
    engine::Ref<WKHudMenus> menus_;
};

TEST_F(WKHudMenusTest, TheMilitaryToggleWobblesAndFliesTheButtonsInOneByOne)
{
    menus_->militaryButtonAction(militaryToggle_);
    EXPECT_TRUE(block_->isVisible());
    EXPECT_FALSE(menus_->getIsShowMilitaryView());
    EXPECT_FALSE(menus_->getIsActDone());
    seconds(0.03f);
    // The turn to 15 degrees takes 0.07 s. Three frames of 0.01 s make 3/7 of it, about 6.4
    // degrees.
    EXPECT_NEAR(militaryToggle_->getRotation(), 15 * 3 / 7.0f, 0.5f);
    seconds(0.05f);  // 0.08 s: the rotation to 15 is done and the column has started
    // The index runs one ahead: it reads 4 while button 3 is in the air.
    EXPECT_EQ(menus_->getFlyInIndex(), 4);
    // Button 3 set out from 700 - 40 - (95 * 3 - 285) = 660 towards 545.
    EXPECT_LT(militaryButton(3)->getPosition().x, 660);
    EXPECT_GT(militaryButton(3)->getPosition().x, 545);

    seconds(0.08f);  // 0.16 s: the column stands, button 3 has arrived, button 4 flies
    // The first three buttons form a column at x = 700 - 60 = 640, with y = 105 + 70 * i, which
    // gives 105, 175 and 245.
    EXPECT_EQ(militaryButton(0)->getPosition(), engine::Point(640, 105));
    EXPECT_EQ(militaryButton(2)->getPosition(), engine::Point(640, 245));
    EXPECT_EQ(militaryButton(3)->getPosition(), engine::Point(545, 0));
    // A button that has landed stays disabled until the whole menu is open, so it cannot be tapped
    // during the fly-in.
    EXPECT_FALSE(static_cast<WKButton*>(militaryButton(0))->isEnabled());

    seconds(0.24f + 0.18f);  // 0.58 s: buttons 4 to 6 (0.08 s each), then most of the pause
    // The last button lands at 0.07 + 4 * 0.08 = 0.39 s and a pause of 0.2 s follows. At 0.58 s
    // the mark is therefore still 0, and it changes at 0.59 s.
    EXPECT_EQ(menus_->getMilitaryViewMark(), 0);
    seconds(0.05f);
    EXPECT_EQ(menus_->getMilitaryViewMark(), 1);
    EXPECT_TRUE(menus_->getIsShowMilitaryView());
    EXPECT_TRUE(menus_->getIsActDone());
    EXPECT_FALSE(menus_->getDelayMark());
    EXPECT_TRUE(military_->getItemEnable());
    for (unsigned i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // The guide position given to a button must match where its flight ends, or a pointer to
        // it would miss.
        EXPECT_EQ(militaryButton(i)->getPosition(), militaryButton(i)->getGuidePosition());
        EXPECT_TRUE(static_cast<WKButton*>(militaryButton(i))->isEnabled());
    }
    EXPECT_FLOAT_EQ(militaryToggle_->getRotation(), 0);
}

TEST_F(WKHudMenusTest, ClosingTheMilitaryMenuParksTheButtonsFourTenthsOfASecondLater)
{
    openMilitary();
    menus_->militaryButtonAction(militaryToggle_);
    // The block goes and the buttons are disabled in the tap itself; parking them waits for the
    // closing animation.
    EXPECT_FALSE(block_->isVisible());
    EXPECT_EQ(menus_->getMilitaryViewMark(), -1);
    EXPECT_FALSE(static_cast<WKButton*>(militaryButton(6))->isEnabled());
    seconds(0.38f);
    EXPECT_EQ(menus_->getMilitaryViewMark(), -1);
    // The buttons have already faded out at 0.38 s, so the jump to the parking place at 0.4 s is
    // not seen.
    EXPECT_EQ(militaryButton(0)->getOpacity(), 0);
    seconds(0.04f);
    EXPECT_EQ(menus_->getMilitaryViewMark(), 0);
    EXPECT_EQ(militaryButton(4)->getPosition(), engine::Point(1000, 0));
    EXPECT_TRUE(menus_->getDelayMark());
    // Parking enables the buttons again, although the next opening disables them until it has
    // finished.
    EXPECT_TRUE(static_cast<WKButton*>(militaryButton(6))->isEnabled());
}

TEST_F(WKHudMenusTest, ATapDuringTheFlyInOnlyClicksAndReports)
{
    menus_->militaryButtonAction(militaryToggle_);
    seconds(0.1f);
    // Kept for comparison: a tap that restarted or advanced the flight would change this index.
    const int index = menus_->getFlyInIndex();
    hudtest::tutorialWaitsOn(militaryToggle_);
    menus_->militaryButtonAction(militaryToggle_);
    menus_->internalButtonAction(internalToggle_);
    // One click for the opening tap and one for each of the two taps that the running animation
    // turns away.
    EXPECT_EQ(hudtest::clicks(), 3);
    EXPECT_TRUE(hudtest::tutorialSawTap());
    EXPECT_EQ(menus_->getFlyInIndex(), index);
    EXPECT_EQ(menus_->getIntenalViewMark(), 0);
    seconds(1.0f);
    EXPECT_EQ(menus_->getMilitaryViewMark(), 1);
}

TEST_F(WKHudMenusTest, OpeningTheMilitaryMenuClosesAnOpenInternalMenuAtTheSameTime)
{
    menus_->internalButtonAction(internalToggle_);
    // The backdrop may be null, because the fixture pack need not hold its picture; if present, it
    // must show at once.
    EXPECT_TRUE(internal_->getBgSprite() == nullptr || internal_->getBgSprite()->isVisible());
    seconds(1.0f);
    ASSERT_EQ(menus_->getIntenalViewMark(), 1);
    // Internal buttons stand at x = 100 + 105 * i, so button 3 is at 100 + 315 = 415.
    EXPECT_EQ(internalButton(3)->getPosition(), engine::Point(415, 45));

    menus_->militaryButtonAction(militaryToggle_);
    EXPECT_EQ(menus_->getIntenalViewMark(), -1);
    EXPECT_FALSE(menus_->getIsShowMilitaryView());
    // Closing takes 0.4 s, so the internal menu is parked here while the military one is still
    // flying in. The next 0.6 s bring the total to 1.05 s, past the 0.59 s the opening needs.
    seconds(0.45f);
    EXPECT_EQ(menus_->getIntenalViewMark(), 0);
    EXPECT_EQ(internalButton(0)->getPosition(), engine::Point(-1000, 0));
    seconds(0.6f);
    EXPECT_EQ(menus_->getMilitaryViewMark(), 1);
}

TEST_F(WKHudMenusTest, TheMilitaryFlyInFinishesWithFewerThanThreeButtons)
{
    // Two buttons do not fill the column of three, three leave none to fly singly, and zero leave
    // nothing to move. The sequence must still reach its end, since the marks change there.
    for (unsigned keep : {2u, 3u, 0u}) {
        SCOPED_TRACE(keep);
        WKMilitaryView* shortMenu = WKMilitaryView::create();
        harness_.scene()->addChild(shortMenu);
        engine::Array* buttons = engine::Array::create();
        for (unsigned i = 0; i < keep; ++i) buttons->addObject(shortMenu->getButtonsArray()->objectAtIndex(i));
        shortMenu->setButtonsArray(buttons);
        // The remaining parts stay unset, so the controller must also cope without an internal
        // view, a scene menu or a block.
        WKHudMenus::Parts parts;
        parts.militaryView = shortMenu;
        parts.militaryButton = militaryToggle_;
        engine::Ref<WKHudMenus> menus(WKHudMenus::create(parts));
        menus->militaryButtonAction(nullptr);
        seconds(0.6f);
        EXPECT_EQ(menus->getMilitaryViewMark(), 1);
        EXPECT_TRUE(menus->getIsShowMilitaryView());
        // Button 1 does not exist in the round with no buttons. Otherwise it stands second in the
        // column, at y = 105 + 70 = 175.
        if (keep >= 2) {
            EXPECT_EQ(static_cast<engine::Node*>(buttons->objectAtIndex(1))->getPosition(), engine::Point(640, 175));
        }
        menus->militaryButtonAction(nullptr);
        seconds(0.5f);
        EXPECT_EQ(menus->getMilitaryViewMark(), 0);
    }
}

TEST_F(WKHudMenusTest, TheSceneMenuWithoutBackgroundOrButtonsStillOpensAndCloses)
{
    menus_->mainButtonsButtonAction(scenesToggle_);
    // This flag tells rest from motion rather than open from closed: it is false during the slide
    // and true again once the menu stands open.
    EXPECT_FALSE(menus_->getIsShowMainButtonsView());
    EXPECT_FLOAT_EQ(scenes_->getPosition().y, 600);
    seconds(0.32f);
    EXPECT_EQ(menus_->getMarkMainButtonsView(), 1);
    EXPECT_TRUE(menus_->getIsShowMainButtonsView());
    // The menu ends 323 below the toggle: 600 - 323 = 277.
    EXPECT_FLOAT_EQ(scenes_->getPosition().y, 600 - 323 * 1.0f);  // minimum scale 1 in a 960 x 640 window

    menus_->mainButtonsButtonAction(scenesToggle_);
    EXPECT_EQ(menus_->getMarkMainButtonsView(), -1);
    seconds(0.28f);
    // The slide back is still running at 0.28 s and is over by 0.32 s; the mark and the resting
    // place change together at its end.
    EXPECT_EQ(menus_->getMarkMainButtonsView(), -1);
    seconds(0.04f);
    EXPECT_EQ(menus_->getMarkMainButtonsView(), 0);
    EXPECT_FLOAT_EQ(scenes_->getPosition().y, 740);
    EXPECT_FLOAT_EQ(scenes_->getPosition().x, 767);
}

TEST_F(WKHudMenusTest, AnOpenBuildQueueColumnClosesWithoutABackground)
{
    // Sets the open state by hand, so closing can be tested without first running an opening
    // animation.
    menus_->setMarkShowCDLablesView(1);
    menus_->closeBtnView();
    EXPECT_EQ(menus_->getMarkShowCDLablesView(), -1);
    seconds(0.32f);
    EXPECT_EQ(menus_->getMarkShowCDLablesView(), 0);
    EXPECT_TRUE(menus_->getIsShowCDLabelsView());
    // A closed column is moved far off the screen, to y = 10000.
    EXPECT_FLOAT_EQ(column_->getPosition().y, 10000);
}

TEST_F(WKHudMenusTest, TheSceneToggleWhileAMenuAnimatesOnlyClicks)
{
    menus_->internalButtonAction(internalToggle_);
    hudtest::tutorialWaitsOn(scenesToggle_);
    menus_->mainButtonsButtonAction(scenesToggle_);
    EXPECT_EQ(hudtest::clicks(), 2);
    // Unlike the military toggle, the scene toggle does not report a tap that it turns away.
    EXPECT_FALSE(hudtest::tutorialSawTap());
    EXPECT_TRUE(menus_->getIsShowMainButtonsView());
}

struct HookCase {
    const char* name;
    bool enableHook;
    const char* cell;
    char menu;  // 'M', 'I', 'T' military toggle, 'B' military toggle backdrop, '-' none
    // Read for the 'M' and 'I' rows; the other kinds name a single node or none.
    int index;
};

// One name can mean different nodes in the two hooks: "renwu" is internal button 2 for enabling
// but military button 3 for visibility. "juntuan" is known to the visibility hook alone.
const HookCase kHookCases[] = {
    {"EnableHuichengIsMilitaryButtonThree", true, "huicheng", 'M', 3},
    {"EnableKejiIsMilitaryButtonSix", true, "keji", 'M', 6},
    {"EnableRenwuIsInternalButtonTwo", true, "renwu", 'I', 2},
    {"EnableYuanbaoIsInternalButtonThree", true, "yuanbao", 'I', 3},
    {"EnableYushiIsBeyondTheInternalButtons", true, "yushi", '-', 0},
    {"EnableJunshiIsTheMilitaryToggle", true, "junshi", 'T', 0},
    {"EnableUnknownNameFindsNothing", true, "juntuan", '-', 0},
    {"VisibleRenwuIsMilitaryButtonThree", false, "renwu", 'M', 3},
    {"VisibleJuntuanIsMilitaryButtonSix", false, "juntuan", 'M', 6},
    {"VisibleJunshiIsTheToggleBackdrop", false, "junshi", 'B', 0},
    {"VisibleJingjiFindsNothing", false, "jingji", '-', 0},
};

class WKHudMenusHookTest : public WKHudMenusTest, public testing::WithParamInterface<HookCase> {};

TEST_P(WKHudMenusHookTest, NamesReachTheirNodes)
{
    const HookCase& c = GetParam();
    engine::Node* expected = nullptr;
    if (c.menu == 'M') expected = militaryButton(static_cast<unsigned>(c.index));
    if (c.menu == 'I') expected = internalButton(static_cast<unsigned>(c.index));
    if (c.menu == 'T') expected = militaryToggle_;
    if (c.menu == 'B') expected = militaryToggleBg_;
    // Passing false makes the effect visible, since the nodes start out enabled and shown.
    engine::Node* found = c.enableHook ? menus_->setCellEnable(c.cell, false) : menus_->setCellVisible(c.cell, false);
    EXPECT_EQ(found, expected);
    // With no node expected, the null result is the whole check, and the casts below would have
    // nothing to work on.
    if (!expected) return;
    if (c.enableHook) {
        EXPECT_FALSE(static_cast<WKButton*>(expected)->isEnabled());
    } else {
        EXPECT_FALSE(expected->isVisible());
    }
}

// The name generator returns the row's own name, which googletest requires to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Names, WKHudMenusHookTest, testing::ValuesIn(kHookCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The hook returns just the toggle, so the table above cannot show that the backdrop is switched
// as well.
TEST_F(WKHudMenusTest, TheJunshiNameAlsoDisablesTheToggleBackdrop)
{
    menus_->setCellEnable("junshi", false);
    EXPECT_FALSE(militaryToggleBg_->isEnabled());
}

TEST_F(WKHudMenusTest, MainButtonZeroIsTheSceneToggleAndOthersAskTheMenu)
{
    EXPECT_EQ(menus_->getMainButton(0), scenesToggle_);
    // Other indices are looked up in the scene menu, which has no buttons here and so yields null.
    EXPECT_EQ(menus_->getMainButton(1), nullptr);
}

}  // namespace
