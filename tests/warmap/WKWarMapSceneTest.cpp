/*
 * Covers the core of the old war map: building the scene, loading a power, choosing the next army,
 * moving the camera, and handling refusals from the server. Loading a power fills two arrays in
 * the same order, one of markers and one of army dictionaries, and an index into that order is
 * what selects an army for the bubble, panel and camera. The last chosen index outlives both the
 * closing of the panel and a reload. Requests are answered one at a time by the fixture, so a test
 * can check each step of a conversation before the next begins.
 */
#include "warmap/WKWarMapScene.h"

#include "oldWarMapFixture.h"
#include "support/failureForms.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKStaticDataManager.h"
#include "core/screenScale.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKWarMapArmyPanel.h"
#include "warmap/WKWarMapArmyView.h"
#include "warmap/WKWarMapChooseView.h"
#include "warmap/WKWarMapInfo.h"
#include "warmap/WkWarMapArmyInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WKWarMapSceneTest : public warmaptest::OldWarMapTest {
protected:
    // Counts choosers among the top layer's direct children, so a second one opened by mistake
    // would show as 2.
    int choosers() const
    {
        int count = 0;
        for (engine::Node* child : main_->getTopLayer()->getChildren())
            if (dynamic_cast<WKWarMapChooseView*>(child)) ++count;
        return count;
    }

    // The two placeholders tell a missing bubble from a bubble without text when a comparison
    // fails.
    std::string bubbleText() const
    {
        engine::Sprite* talk = map_->getArmyTalk();
        if (!talk) return "<none>";
        for (engine::Node* child : talk->getChildren())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) return label->getString();
        return "<no label>";
    }
};

TEST_F(WKWarMapSceneTest, InitBuildsTheButtonsAndTheHiddenPanels)
{
    ASSERT_NE(map_, nullptr);
    EXPECT_EQ(WKWarMapScene::getCurInstance(), map_.get());
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float s = getMinWinScaleSize();
    engine::ControlButton* choose = map_->getChooseBtn();
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->getParent(), map_.get());
    // Offsets from the window's edges and middle are multiplied by the window scale: at a scale of
    // 0.5 the button would stand 90 units left of the middle and not 180.
    EXPECT_FLOAT_EQ(choose->getPositionX(), window.width / 2 - 180 * s);
    EXPECT_FLOAT_EQ(choose->getPositionY(), window.height - 8 * s);
    ASSERT_NE(map_->getMoveBtn(), nullptr);
    EXPECT_FLOAT_EQ(map_->getMoveBtn()->getPositionY(), 110 * s);
    ASSERT_NE(map_->getStrategyBtn(), nullptr);
    EXPECT_FALSE(map_->getStrategyBtn()->isVisible());
    ASSERT_NE(map_->getForceAttackBtn(), nullptr);
    EXPECT_EQ(map_->getForceAttackBtn()->getParent(), nullptr) << "the toggle is never on the screen";
    ASSERT_NE(map_->getRewardsButton(), nullptr);
    EXPECT_FALSE(map_->getRewardsButton()->isVisible());
    WKWarMapArmyPanel* panel = map_->getArmyPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    // The anchor is the middle of the right edge, so the panel extends to the left of its
    // position.
    EXPECT_EQ(panel->getAnchorPoint(), engine::Point(1, 0.5f));
    ASSERT_NE(map_->getBtn(), nullptr);
    EXPECT_NE(map_->getScaledContentView(), nullptr) << "the map button made the scroll view";
    EXPECT_EQ(map_->getCameraOffset(), engine::Point(1, 1));
    EXPECT_EQ(map_->getLastChooseArmyIndex(), -1);

    // A scene built through the overload with two sizes must leave the current instance alone.
    engine::Ref<WKWarMapScene> other(WKWarMapScene::create(window, engine::Size(1000, 600)));
    EXPECT_EQ(WKWarMapScene::getCurInstance(), map_.get()) << "only create() records the scene";
}

TEST_F(WKWarMapSceneTest, TheCurrentSceneGoesWithIt)
{
    main_->showCity();
    // The test's own reference has to go as well, or it would keep the scene alive after the city
    // has replaced it. The frame then lets the release finish before the pointer is checked.
    map_ = nullptr;
    harness_.stepFrame();
    EXPECT_EQ(WKWarMapScene::getCurInstance(), nullptr);
}

TEST_F(WKWarMapSceneTest, AMapLoadPlacesTheMarkersInArmyOrderOnThePicture)
{
    loadPower();
    EXPECT_THAT(queries(), ElementsAre(HasSubstr("battle!getPowerInfo.action?powerId=5&")));
    // This order is not that of the ids, and tests below rely on it: index 0 is 502, index 1 is
    // 501 and index 2 is 503.
    EXPECT_THAT(oldMarkerIds(), ElementsAre(502, 501, 503, 505, 504, 10001));
    // The dictionaries hold ids as text, so they are turned into numbers for the comparison with
    // the markers.
    std::vector<int> infoIds;
    for (engine::Object* army : *map_->getArmyInfos())
        infoIds.push_back(std::atoi(static_cast<engine::Dictionary*>(army)->valueForKey("armyid")->getCString()));
    EXPECT_THAT(infoIds, ElementsAre(502, 501, 503, 505, 504, 10001)) << "the dictionaries in the markers' order";

    ASSERT_NE(map_->getBgSprite(), nullptr);
    EXPECT_TRUE(shows(map_->getBgSprite(), "battle/warMap/zhengzhanbg5.jpg"));
    WKWarMapArmyView* general = oldMarker(501);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->getParent(), map_->getBgSprite());
    // The data counts y from the top while the engine counts it from the bottom: on a picture 1000
    // high, 120 becomes 880.
    EXPECT_EQ(general->getPosition(), engine::Point(100, 1000 - 120)) << "measured down from the top edge";
    EXPECT_TRUE(general->isVisible());
    EXPECT_TRUE(oldMarker(505)->isVisible()) << "only (-1, -1) means no point";
    EXPECT_FALSE(oldMarker(504)->isVisible()) << "missing from the data";
    EXPECT_EQ(oldMarker(502)->getIndex(), 0);
    // Loading also stores the power's id in the user defaults, under a key that the guide manager
    // supplies.
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getIntegerForKey(
                  WKGuideManager::sharedInstance()->getLastEnterMapKey().c_str()),
              5);

    // Tag 1 is used on two levels: the plate inside the button, and the name label inside the
    // plate.
    auto* plate = map_->getChooseBtn()->getChildByTag(1);
    ASSERT_NE(plate, nullptr);
    auto* name = dynamic_cast<engine::LabelTTF*>(plate->getChildByTag(1));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "黄巾之乱");

    loadPower();
    // Markers added to the old ones would make 12 here.
    EXPECT_EQ(map_->getArmyViews()->count(), 6u) << "a reload replaces the markers";
    EXPECT_EQ(map_->getChooseBtn()->getChildByTag(1), plate) << "the name plate is made once";
}

// A reply with a single army must still yield an array, because the rest of the scene walks the
// armies by index.
TEST_F(WKWarMapSceneTest, ALoneArmyIsAListOfOne)
{
    loadPower("enter5one.xml");
    ASSERT_NE(map_->getArmyInfos(), nullptr);
    EXPECT_EQ(map_->getArmyInfos()->count(), 1u);
    EXPECT_THAT(oldMarkerIds(), ElementsAre(501));
}

TEST_F(WKWarMapSceneTest, PowerZeroAsksForTheCurrentMapWithTheBusySign)
{
    map_->loadUnits(0, false);
    // Id 0 leads to a different action than a real id does, and no getPowerInfo request is sent.
    EXPECT_THAT(queriesAfter(1), ElementsAre(HasSubstr("battle.action?")));
}

TEST_F(WKWarMapSceneTest, TheNextArmyIsTheUnbeatenOneOfLowestOrder)
{
    loadPower();
    WKWarMapArmyView* next = map_->findCurNotCompleteArmyView();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getArmyId(), 501) << "502 is beaten, 505 is of type 5";
    // Beating everything except type 5 shows that such armies are passed over only while another
    // one is left.
    for (engine::Object* marker : *map_->getArmyViews()) {
        WkWarMapArmyInfo* army = static_cast<WKWarMapArmyView*>(marker)->getInfo();
        if (army->getType() != 5) army->setComplete(1);
    }
    ASSERT_NE(map_->findCurNotCompleteArmyView(), nullptr);
    EXPECT_EQ(map_->findCurNotCompleteArmyView()->getArmyId(), 505) << "only type 5 left";
}

TEST_F(WKWarMapSceneTest, TappingAMarkerSelectsItsArmy)
{
    loadPower();
    WKWarMapArmyView* general = oldMarker(501);
    ASSERT_NE(general, nullptr);
    // The tap needs the marker at rest on the screen, so the camera's move is allowed to end
    // first.
    harness_.stepFrames(10);  // the camera on the next army, 501
    tap(general);
    EXPECT_EQ(bubbleText(), "张角：\n天公将军");
    EXPECT_EQ(map_->getArmyTalk()->getParent(), map_->getBgSprite());
    ASSERT_NE(map_->getHightLightArmy(), nullptr);
    EXPECT_EQ(map_->getHightLightArmy()->getParent(), general);
    EXPECT_EQ(map_->getHightLightArmy()->getZOrder(), 100);
    WKWarMapArmyPanel* panel = map_->getArmyPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getArmyID(), 501);
    EXPECT_EQ(panel->getJunGong(), 9);
    // 501 is second in army order, hence index 1.
    EXPECT_EQ(map_->getLastChooseArmyIndex(), 1);

    map_->closeArmyView(nullptr);
    EXPECT_FALSE(panel->isVisible());
    // Closing detaches the bubble and the highlight but keeps both objects, so they can still be
    // asked for their parent.
    EXPECT_EQ(map_->getArmyTalk()->getParent(), nullptr);
    EXPECT_EQ(map_->getHightLightArmy()->getParent(), nullptr);
    // The six markers have indexes 0 to 5, so 6 is the first one past the end and -1 lies before
    // the start.
    map_->moveToArmyViewIndex(6);
    map_->showArmyPanel(-1);
    EXPECT_FALSE(panel->isVisible()) << "indexes outside the markers select nothing";
}

// The camera centres an army unless that would show space beyond the 1600 x 1000 picture. Offsets
// run from view size minus zoomed picture size up to 0. With zoom 1 and a view 960 wide, an army
// at x = 800 gives -(800 - 480) = -320, one at x = 10 is held at 0, and one at x = 1590 is held at
// 960 - 1600 = -640.
TEST_F(WKWarMapSceneTest, TheCameraKeepsThePicturesEdgesAtTheScreens)
{
    loadPower();
    engine::ScrollView* content = map_->getScaledContentView();
    const float z = content->getZoomScale();
    const engine::Size view = map_->getContentSize();
    WKWarMapArmyView* general = oldMarker(501);
    general->setPosition(engine::Point(10, 10));
    map_->moveToArmyView(general);
    // The camera does not have to arrive at once, so ten frames pass before each reading of the
    // offset.
    harness_.stepFrames(10);
    EXPECT_NEAR(content->getContentOffset().x, 0, 0.01);
    EXPECT_NEAR(content->getContentOffset().y, 0, 0.01);
    general->setPosition(engine::Point(1590, 990));
    map_->moveToArmyView(general);
    harness_.stepFrames(10);
    EXPECT_NEAR(content->getContentOffset().x, view.width - 1600 * z, 0.01);
    EXPECT_NEAR(content->getContentOffset().y, view.height - 1000 * z, 0.01);
    general->setPosition(engine::Point(800, 500));
    map_->moveToArmyView(general);
    harness_.stepFrames(10);
    EXPECT_NEAR(content->getContentOffset().x, -(800 * z - view.width / 2), 0.01);
    EXPECT_NEAR(content->getContentOffset().y, -(500 * z - view.height / 2), 0.01);

    const engine::Point before = content->getContentOffset();
    // Army 504 has no point in the data and null is no marker at all; both calls must leave the
    // offset as it is.
    map_->moveToArmyView(oldMarker(504));
    map_->moveToArmyView(nullptr);
    harness_.stepFrames(10);
    EXPECT_EQ(content->getContentOffset(), before) << "no static point, no move";
}

TEST_F(WKWarMapSceneTest, AdvanceWithEveryArmyBeatenPicksByPower)
{
    loadPower();
    for (engine::Object* marker : *map_->getArmyViews()) {
        WkWarMapArmyInfo* army = static_cast<WKWarMapArmyView*>(marker)->getInfo();
        army->setComplete(1);
        // Type 1 for all removes the type 5 armies, which would otherwise be told apart from the
        // rest when the next army is sought.
        army->setType(1);
    }
    map_->moveBtnPress(map_->getMoveBtn());
    EXPECT_FALSE(map_->getArmyPanel()->isVisible()) << "power 5 picks nothing";
    // Dropping the last marker, 10001, leaves indexes 0 to 4. The army at index 1 then becomes the
    // sole unbeaten one and gets the id that the advance button must pass over.
    map_->getArmyViews()->removeObjectAtIndex(5);
    static_cast<WKWarMapArmyView*>(map_->getArmyViews()->objectAtIndex(1))->getInfo()->setComplete(0);
    static_cast<WKWarMapArmyView*>(map_->getArmyViews()->objectAtIndex(1))->getInfo()->setArmyId(900003);
    map_->moveBtnPress(map_->getMoveBtn());
    EXPECT_FALSE(map_->getArmyPanel()->isVisible()) << "army 900003 is never the next";
}

TEST_F(WKWarMapSceneTest, TheStageWalkEndsInTheChooser)
{
    // The walk asks about power 1 first. It is not attackable, so the walk stops there, records 1
    // as the stage that cannot be entered, and opens the chooser without asking about the next id,
    // 2.
    answerWith("getPowerList", "<results><state>1</state>"
                               "<power><powerid>1</powerid><attackable>0</attackable></power><nextid>2</nextid></results>");
    map_->chooseBtnPress(map_->getChooseBtn());
    deliver(1);
    EXPECT_THAT(queries(), ElementsAre(HasSubstr("battle!getPowerList.action?powerId=1&")));
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getCurCantGoStageID(), 1);
    EXPECT_EQ(choosers(), 1);
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKWarMapSceneTest, TheOrdersCooldownIsClearedOnlyAfterTheQuestionQuotingTheServersPrice)
{
    loadPower();
    // The selected army, 501, is the one attacked again once the cooldown is cleared.
    map_->showArmyPanel(1);
    answerWith("cdRecover", "<results><state>1</state><cost>25</cost></results>");
    // The wording of the refusal decides the branch: this text starts the recovery, while the next
    // test passes another text that is simply shown.
    map_->canotBattleProcess("军令还没有冷却，不能进行征战");
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre("战斗时间还未冷却，您是否要花费25金币继续？"));
    EXPECT_THAT(queries().back(), HasSubstr("battle!cdRecover.action?"));
    // Queued before the tap on accept, because accepting sends the confirming request.
    answerWith("cdRecoverConfirm", "<results><state>1</state></results>");
    lastAlert()->acceptButtonTapped(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(++answered_);
    EXPECT_THAT(queriesAfter(answered_ + 1).back(), HasSubstr("battle!battleArmy.action?armyId=501&"))
        << "the cleared cooldown attacks again";
}

TEST_F(WKWarMapSceneTest, AFreeCooldownAsksNothingAndOtherRefusalsShow)
{
    engine::Dictionary* reply = engine::Dictionary::create();
    // A price of 0 leaves nothing to ask, so no question appears; the 25 of the test above did
    // raise one.
    reply->setObject(engine::String::create("0"), "cost");
    map_->requestDidFinish("cdRecover", reply, nullptr);
    EXPECT_TRUE(alertTexts().empty());
    map_->canotBattleProcess("今日挑战次数已满");
    EXPECT_THAT(alertTexts(), ElementsAre("今日挑战次数已满"));
    // No map was loaded in this test, so the count starts at zero and neither call may send
    // anything.
    EXPECT_TRUE(noRequestBeyond(0));
}

// Recoveries run once for each form in which the request can fail (with the server's words, where
// the recovery reads them).
using WKWarMapSceneTestMessageForms = support::EachFailureForm<WKWarMapSceneTest>;

TEST_P(WKWarMapSceneTestMessageForms, AMapThatMayNotBeEnteredLeadsBackToTheCity)
{
    support::queueFailure(harness_.http(), "getPowerInfo", form(), "不能征战该副本");
    map_->loadUnits(9, true);
    deliver(1);
    // The alert comes first; the scene is left when it is accepted.
    ASSERT_THAT(alertTexts(), ElementsAre(failureText("不能征战该副本")));
    lastAlert()->acceptButtonTapped(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    EXPECT_NE(main_->getCurrentScene(), map_.get());
}

TEST_F(WKWarMapSceneTest, TheLastArmyIsSelectedAgainFromPowerThreeOn)
{
    loadPower();
    // Index 2 is army 503, which the panel must show again after the reload.
    map_->showArmyPanel(2);
    map_->closeArmyView(nullptr);
    loadPower();
    EXPECT_TRUE(map_->getArmyPanel()->isVisible());
    EXPECT_EQ(map_->getArmyPanel()->getArmyID(), 503);
    WKGuideManager::sharedInstance()->setIsGuideRun(true);
    // The panel is hidden again first, so that a reselection during the tutorial would be visible.
    map_->closeArmyView(nullptr);
    map_->loadLastChooseArmy();
    EXPECT_FALSE(map_->getArmyPanel()->isVisible()) << "not while a tutorial step waits";
    // The guide flag lives in a singleton, so it is put back before the test ends.
    WKGuideManager::sharedInstance()->setIsGuideRun(false);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKWarMapSceneTestMessageForms, testing::ValuesIn(support::kMessageFailureForms),
                         support::failureCaseName);

}  // namespace
