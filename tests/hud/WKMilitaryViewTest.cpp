/*
 * Checks the bar of seven military buttons: how it is built, how a state number changes the
 * pictures of the first two buttons, and what a tap on each button does. A common fixture builds
 * the view for a player inside or outside the new world, and two parameterized fixtures derived
 * from it run a table of states and a table of taps. The area is set before the view is created,
 * because the third button's visibility depends on it. Pictures are told apart by their widths, so
 * the expected values are widths rather than frame names.
 */
#include "hud/WKMilitaryView.h"

#include "core/TarvoMainScene.h"
#include "core/WKResourceManager.h"
#include "framework/WKButton.h"
#include "hudTestSupport.h"
#include "support/Harness.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// menu_ stays null until build() has run, so a test calls build() before it uses button() or
// picture().
class WKMilitaryViewTest : public testing::Test {
protected:
    // Members are constructed before this body runs, so the harness is already up when the frames
    // are loaded.
    WKMilitaryViewTest() { WKResourceManager::sharedInstance()->addSpriteFramesWithFile("hud/hudPak.plist", nullptr); }
    void build(bool inNewWorld)
    {
        hudtest::setPlayerInNewWorld(inNewWorld);
        menu_ = WKMilitaryView::create();
    }
    WKButton* button(unsigned index) const
    {
        // Neither the index nor the type is checked here, so callers must keep to 0 to 6; the
        // build tests assert the count before they use it.
        return static_cast<WKButton*>(menu_->getButtonsArray()->objectAtIndex(index));
    }
    // The fixture pack gives each picture its own width.
    float picture(unsigned index, engine::ControlState state = engine::kControlStateNormal) const
    {
        // The original size is not touched by the button's scale: a picture 61 wide reads 61
        // although the button is scaled to 0.7.
        return button(index)->getBackgroundSpriteForState(state)->getOriginalSize().width;
    }

    support::Harness harness_;
    WKMilitaryView* menu_ = nullptr;
};

TEST_F(WKMilitaryViewTest, BuildsSevenParkedButtonsWithTheirOpenPositionsAsGuidePositions)
{
    build(false);
    ASSERT_NE(menu_, nullptr);
    EXPECT_EQ(menu_->getContentSize(), engine::Size(700, 420));
    ASSERT_EQ(menu_->getButtonsArray()->count(), 7u);
    // The first three buttons climb at x 640 in steps of 70 (105, 175, 245); the other four run
    // left along y 0 in steps of 95, from 545 to 260.
    const engine::Point guides[7] = {{640, 105}, {640, 175}, {640, 245}, {545, 0}, {450, 0}, {355, 0}, {260, 0}};
    const float pictures[7] = {61, 62, 63, 64, 65, 66, 67};
    for (unsigned i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(button(i)->getGuidePosition(), guides[i]);
        // A new button is parked at x 1000, beyond the content width of 700, and its open position
        // is kept as the guide position.
        EXPECT_EQ(button(i)->getPosition(), engine::Point(1000, 0));
        EXPECT_FLOAT_EQ(button(i)->getScale(), 0.7f);
        EXPECT_FLOAT_EQ(picture(i), pictures[i]);
        EXPECT_FLOAT_EQ(picture(i, engine::kControlStateDisabled), pictures[i]);
        EXPECT_TRUE(button(i)->isVisible());
    }
    EXPECT_EQ(button(2)->getTag(), 2);
    // A new view starts in state 1, which the tables below use for the city.
    EXPECT_EQ(menu_->getSetState(), 1);
}

TEST_F(WKMilitaryViewTest, InTheNewWorldAreaTheFieldsButtonIsHiddenButKeepsIndexTwo)
{
    build(true);
    // The button is hidden, not left out. Without it in the array, index 2 would give the tasks
    // button and every later index would shift.
    ASSERT_EQ(menu_->getButtonsArray()->count(), 7u);
    EXPECT_FALSE(button(2)->isVisible());
    EXPECT_EQ(button(2)->getGuidePosition(), engine::Point(640, 245));
}

// upPicture belongs to button 1 and downPicture to button 0, the reverse of the index order.
struct StateCase {
    const char* name;
    int state;
    float upPicture;    // 68 zhucheng, 61 zhengzhan, 62 shijie
    float downPicture;
};

// As built, button 0 shows 61 and button 1 shows 62. State 0 turns them into 62 and 68, state 1
// into 62 and 61; state 5 leaves 61 and 62 in place but is still recorded.
const StateCase kStateCases[] = {
    {"WorldMapsOfferTheWayBackToTheCity", 0, 68, 62},
    {"CityOffersTheConquestWarMap", 1, 61, 62},
    {"AnyOtherStateKeepsThePictures", 5, 62, 61},
};

class WKMilitaryViewStateTest : public WKMilitaryViewTest, public testing::WithParamInterface<StateCase> {};

TEST_P(WKMilitaryViewStateTest, ChangeBtnStateSetsTheTwoScenePicturesAndRecordsTheState)
{
    build(false);
    menu_->changeBtnState(GetParam().state);
    EXPECT_FLOAT_EQ(picture(1), GetParam().upPicture);
    EXPECT_FLOAT_EQ(picture(1, engine::kControlStateHighlighted), GetParam().upPicture);
    EXPECT_FLOAT_EQ(picture(0), GetParam().downPicture);
    EXPECT_EQ(menu_->getSetState(), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(States, WKMilitaryViewStateTest, testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMilitaryViewTest, SetButtonsEnabledReachesAllSeven)
{
    build(false);
    menu_->setButtonsEnabled(false);
    for (unsigned i = 0; i < 7; ++i) EXPECT_FALSE(button(i)->isEnabled());
    menu_->setButtonsEnabled(true);
    for (unsigned i = 0; i < 7; ++i) EXPECT_TRUE(button(i)->isEnabled());
}

struct TapCase {
    const char* name;
    unsigned button;
    int state;
    bool newWorld;
    // With "" the log is not looked at, and the row rests on tabPage instead.
    const char* logged;   // a scene switch's trace, or ""
    const char* tabPage;  // the page of the tab panel that opens, or "(no tab panel)"
    int clicks;
};

// The area decides where button 0 leads and the state decides for button 1: 0 returns to the city,
// while 1 and the unknown 5 both open the war map.
const TapCase kTapCases[] = {
    {"WorldButtonOpensTheOldWorld", 0, 1, false, "/root/world!getArea.action?", "(no tab panel)", 1},
    {"WorldButtonInTheNewWorldAreaOpensTheNewWorld", 0, 1, true, "/root/world!getNewArea.action?", "(no tab panel)", 1},
    {"SecondButtonInTheCityOpensTheWarMap", 1, 1, false, "/root/battle.action?", "(no tab panel)", 1},
    {"SecondButtonOnAWorldMapReturnsToTheCity", 1, 0, false, "/root/mainCity.action?", "(no tab panel)", 1},
    {"SecondButtonInAnUnknownStateOpensTheWarMap", 1, 5, false, "/root/battle.action?", "(no tab panel)", 1},
    {"FieldsButtonOpensItsPage", 2, 1, false, "", "ui/farm", 1},
    {"TasksButtonOpensItsPage", 3, 1, false, "", "ui/zhuxianrenwu", 1},
    {"GeneralsButtonOpensItsPage", 4, 1, false, "", "ui/wujiangzhuangbei", 1},
    {"StrengtheningButtonOpensItsPage", 5, 1, false, "", "ui/qianghuazuo", 1},
    {"LegionButtonPlaysNoClick", 6, 1, false, "", "ui/juntuanliebiao", 0},
};

class WKMilitaryViewTapTest : public WKMilitaryViewTest, public testing::WithParamInterface<TapCase> {
protected:
    WKMilitaryViewTapTest() : scene_(TarvoMainScene::scene()) {}
    // A destructor body runs before the members and the base are destroyed, so the instance is
    // killed while scene_ still holds the scene and the harness still exists.
    ~WKMilitaryViewTapTest() override { TarvoMainScene::killInstance(); }

    engine::Ref<engine::Scene> scene_;
};

TEST_P(WKMilitaryViewTapTest, EachButtonClosesTabAndBuildingPanelsThenDoesItsWork)
{
    build(GetParam().newWorld);
    hudtest::setPlayerWithEveryTab();
    menu_->changeBtnState(GetParam().state);
    std::vector<std::string> closed;
    hudtest::openPanels({"WKBuildingPanel", "WKAlertPanel", "WKTabPanel"}, &closed);
    WKButton* tapped = button(GetParam().button);
    hudtest::tutorialWaitsOn(tapped);
    // The event goes through the button instead of calling the handler, so the link between button
    // and handler is tested too.
    tapped->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // The order is fixed: the tab panel closes before the building panel, although it was opened
    // last. The alert panel was open as well and must not appear here.
    EXPECT_EQ(closed, (std::vector<std::string>{"WKTabPanel", "WKBuildingPanel"}));
    if (*GetParam().logged) {
        EXPECT_TRUE(harness_.logged(GetParam().logged));
    }
    EXPECT_EQ(hudtest::shownTabPage(), GetParam().tabPage);
    EXPECT_EQ(support::buttonSounds(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Buttons, WKMilitaryViewTapTest, testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMilitaryViewTest, TheWorldButtonInTheNewWorldAreaDoesNotReportItsTap)
{
    build(true);
    hudtest::tutorialWaitsOn(button(0));
    menu_->downButtonAction(button(0));
    EXPECT_FALSE(hudtest::tutorialSawTap());
    // The view was built for the new world and is not rebuilt, so the second tap is reported only
    // if the handler reads the player's area at the time of the tap.
    hudtest::setPlayerInNewWorld(false);
    menu_->downButtonAction(button(0));
    EXPECT_TRUE(hudtest::tutorialSawTap());
}

TEST_F(WKMilitaryViewTest, ArmiesOfAReplyAreLoggedWithTheirNameAndTypeAndAnErrorLogsNothing)
{
    build(false);
    engine::Dictionary* reply = engine::Dictionary::create();
    engine::Array* armies = engine::Array::create();
    for (const char* name : {"甲", "乙"}) {
        engine::Dictionary* army = engine::Dictionary::create();
        army->setObject(engine::String::create(name), "armyname");
        army->setObject(engine::String::create("3"), "type");
        army->setObject(engine::String::create("7"), "armyid");
        armies->addObject(army);
    }
    reply->setObject(armies, "army");
    // The request tag carries the power id, which is why "12" turns up in the logged heading.
    menu_->requestDidFinish("12", reply, nullptr);
    EXPECT_TRUE(harness_.logged("powerid = 12 的部队信息"));
    EXPECT_TRUE(harness_.logged("armyname = 甲, type = 3"));
    // Logging must leave the reply's own array as it was.
    EXPECT_EQ(armies->count(), 2u);

    harness_.clearLog();
    // The same full reply is passed again, so it is the error alone that keeps the log empty; the
    // log was cleared because the first call had already written "powerid".
    menu_->requestDidFinish("12", reply, "E0001");
    EXPECT_FALSE(harness_.logged("powerid"));
}

}  // namespace
