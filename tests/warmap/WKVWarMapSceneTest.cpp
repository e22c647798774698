/*
 * Exercises the war map scene from the loading of a power to what can be reached from it: pages
 * and markers, the army panel, the reward box, the stage walk, tutorial scripts, campaign entries
 * and the legion lobby. Most tests open power 5 on a prepared reply, act on the scene and compare
 * its state with the exact list of requests sent. Replies are queued before the action that asks
 * for them, since one reply can set off the next request. Marker i and army entry i describe the
 * same army, and much of the scene relies on that pairing.
 */
#include "warmap/WKVWarMapScene.h"

#include "support/failureForms.h"
#include "support/mainSceneTestSupport.h"
#include "warMapSceneFixture.h"

#include "framework/WKPanelLayer.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/WKTabPanel.h"
#include "legionbattle/WKLegionTeamPanel.h"
#include "tutorial/WKGuideManager.h"
#include "warmap/WKVWarMapArmyPanel.h"
#include "warmap/WKVWarMapArmyView.h"
#include "warmap/WKWarMapChooseView.h"
#include "campaign/WKCampaignTeamPanel.h"
#include "campaign/WKNewCampaignMapView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using warmaptest::WarMapSceneTest;

class WKVWarMapSceneTest : public WarMapSceneTest {};

// The reply is turned into two parallel lists, markers and army entries, both in army order rather
// than by id: 502 comes before 501. showArmyPanel() takes an index into them, so they must stay in
// step.
TEST_F(WKVWarMapSceneTest, ShowMapLoadsThePowerAndPlacesTheMarkersInArmyOrder)
{
    EXPECT_EQ(WKVWarMapScene::getCurInstance(), nullptr);
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(main_->getCurrentScene(), map);
    EXPECT_THAT(queries(), ElementsAre(HasSubstr("battle!getPowerInfo.action?powerId=5&")));
    EXPECT_EQ(map->getVLineBg()->count(), 4u);
    EXPECT_THAT(markerIds(map), ElementsAre(502, 501, 503, 505, 504, 10001));
    std::vector<int> infoIds;
    for (engine::Object* army : *map->getArmyInfos())
        infoIds.push_back(static_cast<engine::Dictionary*>(army)->valueForKey("armyid")->intValue());
    EXPECT_THAT(infoIds, ElementsAre(502, 501, 503, 505, 504, 10001)) << "entry i belongs to marker i";

    auto marker = [map](int index) { return static_cast<WKVWarMapArmyView*>(map->getArmyViews()->objectAtIndex(index)); };
    EXPECT_EQ(pageOf(map, marker(0)), 1);
    EXPECT_EQ(pageOf(map, marker(1)), 0);
    EXPECT_EQ(pageOf(map, marker(2)), 3) << "a page beyond the last goes to the last";
    // Six markers count down from 6 to 1, so where two overlap the earlier army lies on top.
    EXPECT_EQ(marker(0)->getZOrder(), 6) << "the first of the order is drawn above";
    EXPECT_EQ(marker(5)->getZOrder(), 1);
    EXPECT_TRUE(marker(3)->isVisible()) << "(-1, 5) is a place";
    EXPECT_FALSE(marker(4)->isVisible());
    EXPECT_FALSE(marker(5)->isVisible());
    // The legion army 10001 keeps its place in both lists, but its marker is hidden and a button
    // on the scene stands in for it.
    ASSERT_NE(map->getLegionBtn(), nullptr);
    EXPECT_EQ(map->getLegionBtn()->getParent(), map);
    EXPECT_EQ(map->getLegionArmyInfo()->valueForKey("armyid")->getString(), "10001");
    EXPECT_TRUE(map->getRewardsButton()->isVisible());
    EXPECT_TRUE(map->getVMapNameBg()->isVisible());
    EXPECT_TRUE(map->getVNext()->isVisible());
    // The map opens on page 0 of 4, so there is a way forward and none back.
    EXPECT_FALSE(map->getVPre()->isVisible());
    // Opening a power also stores its id, here 5, under the guide manager's last-map key.
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getIntegerForKey(
                  WKGuideManager::sharedInstance()->getLastEnterMapKey().c_str()),
              5);
}

// Positions follow from the marker picture: with 80 x 60 the middle is 40 and the top 60, which
// puts the attack sign at (15, 60) and the white flag at (34, 46).
TEST_F(WKVWarMapSceneTest, MarkersShowFlagsPortraitsAndThePlate)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    WKVWarMapArmyView* zhangjiao = map->getArmyView(501);
    WKVWarMapArmyView* zhangbao = map->getArmyView(502);
    WKVWarMapArmyView* infantry = map->getArmyView(503);
    ASSERT_TRUE(zhangjiao && zhangbao && infantry);
    EXPECT_TRUE(zhangjiao->getSwallowsTouches());
    // 501 is a main general on "jingying_2_1" (80 x 60): the attack sign, portrait and plate.
    ASSERT_NE(zhangjiao->getFlagSprite(), nullptr);
    EXPECT_EQ(zhangjiao->getFlagSprite()->getPosition(), engine::Point(40 - 25, 60));
    EXPECT_FLOAT_EQ(zhangjiao->getFlagDelay(), 0.2f) << "7 mod 5 tenths";
    // The plate's label is a grandchild of the marker, so the search goes two levels down.
    bool plate = false;
    for (engine::Node* child : zhangjiao->getChildren())
        for (engine::Node* inner : child->getChildren())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(inner)) plate = plate || label->getString() == "LV12 张角";
    EXPECT_TRUE(plate);
    // 502 is beaten on "boss_2_1": the white flag, 14 lower; no portrait for an elite.
    ASSERT_NE(zhangbao->getFlagSprite(), nullptr);
    EXPECT_EQ(zhangbao->getFlagSprite()->getPosition(), engine::Point(40 - 6, 60 - 14));
    // The flag is the one child here, which shows that neither portrait nor plate was added.
    EXPECT_EQ(zhangbao->getChildrenCount(), 1u);
    EXPECT_EQ(map->getArmyView(10001), map->getArmyViews()->lastObject());
    EXPECT_EQ(map->getArmyView(999), nullptr);
}

// Page indexes run from 0 to 3. pre() on page 0 does nothing, and of four next() calls three turn,
// so the first page ends 3 * 400 = 1200 to the left of its start. An arrow is hidden when there is
// no page on its side.
TEST_F(WKVWarMapSceneTest, ArrowsTurnOnePageAndStopAtTheEnds)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    const float first = pageX(map, 0);
    map->pre(map->getVPre());
    EXPECT_EQ(map->getVMapIndex(), 0);
    for (int turn = 0; turn < 4; ++turn) {
        map->next(map->getVNext());
        // Ten frames let the slide come to rest before the next turn and before the position is
        // read.
        harness_.stepFrames(10);
    }
    EXPECT_EQ(map->getVMapIndex(), 3) << "the last turn on the last page changes nothing";
    EXPECT_FLOAT_EQ(pageX(map, 0), first - 3 * 400);
    EXPECT_FALSE(map->getVNext()->isVisible());
    EXPECT_TRUE(map->getVPre()->isVisible());
    map->pre(map->getVPre());
    harness_.stepFrames(10);
    EXPECT_EQ(map->getVMapIndex(), 2);
    EXPECT_TRUE(map->getVNext()->isVisible());
}

// A swipe turns the page from a distance of 50 on, in both directions: a negative one goes
// forward, a positive one back. At 49 the index stays as it is, and on page 0 even 80 to the right
// has nowhere to go.
TEST_F(WKVWarMapSceneTest, ASwipeOfFiftyTurnsAndFortyNineDoesNot)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    swipe(-49);
    EXPECT_EQ(map->getVMapIndex(), 0);
    swipe(-50);
    EXPECT_EQ(map->getVMapIndex(), 1);
    harness_.stepFrames(10);
    swipe(49);
    EXPECT_EQ(map->getVMapIndex(), 1);
    swipe(50);
    EXPECT_EQ(map->getVMapIndex(), 0);
    EXPECT_FALSE(map->getVPre()->isVisible());
    swipe(80);
    EXPECT_EQ(map->getVMapIndex(), 0) << "no page on the left";
}

// Opening a power starts on page 0, but loading it again must leave the player where he was: after
// two turns the index stays 2, the pages stay in place, and both arrows show because pages 1 and 3
// lie on either side.
TEST_F(WKVWarMapSceneTest, AReloadKeepsThePageShown)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    map->next(nullptr);
    map->next(nullptr);
    const float shown = pageX(map, 0);
    reload(map);
    EXPECT_EQ(map->getVMapIndex(), 2);
    EXPECT_FLOAT_EQ(pageX(map, 0), shown);
    EXPECT_TRUE(map->getVPre()->isVisible());
    EXPECT_TRUE(map->getVNext()->isVisible());
}

// moveToArmyView() works forward only. The marker of 503 is on page 3, so the map turns three
// times; the marker of 502 is on page 1, and asking for it from page 3 leaves the map alone.
TEST_F(WKVWarMapSceneTest, MovingToAnArmyTurnsUntilItsPageShows)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    map->moveToArmyView(map->getArmyView(503));
    EXPECT_EQ(map->getVMapIndex(), 3);
    map->moveToArmyView(map->getArmyView(502));
    EXPECT_EQ(map->getVMapIndex(), 3) << "an earlier page does not turn back";
}

// One panel serves both taps: `panel` is fetched once and holds 502 after the second. 501 brings
// an item with probability and quality; 502 has none, so the name falls back to 无 and no quality
// may be left from the army before.
TEST_F(WKVWarMapSceneTest, TappingAMarkerOpensItsArmyPanel)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    tap(map->getArmyView(501));
    WKVWarMapArmyPanel* panel = map->getVArmyPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), map);
    EXPECT_EQ(panel->getArmyID(), 501);
    EXPECT_EQ(panel->getInfo()->valueForKey("army_name")->getString(), "张角(主将)");
    EXPECT_EQ(panel->getInfo()->valueForKey("item_name")->getString(), "太平要术");
    EXPECT_EQ(panel->getInfo()->valueForKey("probability")->getString(), "1");
    EXPECT_EQ(panel->getInfo()->valueForKey("quality")->getString(), "6");
    tap(map->getArmyView(502));
    EXPECT_EQ(panel->getArmyID(), 502);
    EXPECT_EQ(panel->getInfo()->valueForKey("item_name")->getString(), "无");
    EXPECT_EQ(panel->getInfo()->objectForKey("quality"), nullptr);
    // Valid indexes are 0 to 5, so 6 is the first one past the end.
    map->showArmyPanel(6);
    EXPECT_EQ(panel->getArmyID(), 502) << "outside the markers nothing changes";
}

// The same reply shows the box on power 5, so hiding it here depends on the power id alone. The
// old and the new tag are both 20 characters long.
TEST_F(WKVWarMapSceneTest, TheFirstPowerNeverOffersTheRewardBox)
{
    std::string first = fixtureText("replies/enter5.xml");
    const size_t at = first.find("<powerid>5</powerid>");
    first.replace(at, 20, "<powerid>1</powerid>");
    answerWith("getPowerInfo", first);
    main_->showMap(1);
    deliver(1);
    WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->getRewardsButton()->isVisible());
}

// The claim names the power, and once it is answered with state 1 the box is hidden, so the reward
// is not offered again.
TEST_F(WKVWarMapSceneTest, TheRewardBoxClaimsTheRewardAndHides)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    answerWith("getRewards", "<results><state>1</state><message>获得铜钱1000</message></results>");
    map->rewardsButtonAction(map->getRewardsButton());
    deliver(2);
    EXPECT_THAT(queries(), ElementsAre(HasSubstr("getPowerInfo"), HasSubstr("battle!getRewards.action?powerId=5&")));
    EXPECT_FALSE(map->getRewardsButton()->isVisible());
}

// With one army in the reply both lists must still be lists, each with a single entry. The reward
// of this reply is already taken, which hides the box on a power that otherwise shows it.
TEST_F(WKVWarMapSceneTest, ASingleArmyReplyGivesOneMarkerAndATakenRewardNoBox)
{
    WKVWarMapScene* map = openPower("enter5one.xml");
    ASSERT_NE(map, nullptr);
    EXPECT_THAT(markerIds(map), ElementsAre(501));
    EXPECT_EQ(map->getArmyInfos()->count(), 1u);
    EXPECT_FALSE(map->getRewardsButton()->isVisible());
}

// failHelpIndex is a one-time order left in the temp info. Opening the map carries it out by
// adding one tab panel and then writes "-1", so the reload finds nothing to do and the count stays
// at 1.
TEST_F(WKVWarMapSceneTest, TheFailureHelpOpensOnceAfterTheResultScreen)
{
    WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::String::create("12"), "failHelpIndex");
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getTempInfo()->valueForKey("failHelpIndex")->getString(), "-1");
    int tabs = 0;
    for (engine::Node* child : main_->getPanelLayer()->getChildren())
        if (dynamic_cast<WKTabPanel*>(child)) ++tabs;
    EXPECT_EQ(tabs, 1);
    reload(map);
    int after = 0;
    for (engine::Node* child : main_->getPanelLayer()->getChildren())
        if (dynamic_cast<WKTabPanel*>(child)) ++after;
    EXPECT_EQ(after, 1) << "no second help";
}

// Recoveries run once for each form in which the request can fail (with the server's words, where
// the recovery reads them).
using WKVWarMapSceneTestMessageForms = support::EachFailureForm<WKVWarMapSceneTest>;

// When the power can't be loaded there is no map to stay on, so accepting the alert leads to the
// city. failureText() gives the text expected for the form under test. The class name is turned
// into a std::string so that contents and not pointers are compared.
TEST_P(WKVWarMapSceneTestMessageForms, ARefusedPowerLeadsBackToTheCity)
{
    support::queueFailure(harness_.http(), "getPowerInfo", form(), "对不起，不能征战该副本！");
    main_->showMap(5);
    deliver(1);
    WKAlertPanel* alert = lastAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("对不起，不能征战该副本！")));
    alert->acceptButtonTapped(alert->getChildByTag(WKAlertPanel::kAcceptTag));
    EXPECT_EQ(std::string(main_->getCurrentScene()->getClassName()), "WKCityScene");
}

// Clearing the cooldown takes two steps. The reply to cdRecover carries the cost, here 20, which
// goes into the question; accepting it sends cdRecoverConfirm. The first reply is handed straight
// to requestDidFinish(), so it doesn't appear among the queries.
TEST_F(WKVWarMapSceneTest, TheRecoveryQuestionQuotesTheCostAndSendsTheClearing)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(engine::String::create("20"), "cost");
    map->requestDidFinish("cdRecover", reply, nullptr);
    EXPECT_THAT(alertTexts(), ElementsAre("战斗时间还未冷却，您是否要花费20金币继续？"));
    answerWith("cdRecoverConfirm", "<results><state>1</state></results>");
    lastAlert()->acceptButtonTapped(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    EXPECT_THAT(queriesAfter(2), ElementsAre(HasSubstr("getPowerInfo"), HasSubstr("battle!cdRecoverConfirm.action?")));
}

// The power list comes in parts, and the walk asks for the next part until it meets a stage that
// is not attackable. The first part, 1 and 2, is open and names 3 as the next id, so a second
// request starts at 3. There stage 6 is closed: the walk stops although nextid 7 is given, 2 + 4 =
// 6 entries are kept, and the chooser opens once.
TEST_F(WKVWarMapSceneTest, TheStageWalkAsksPowerListsUntilAStageIsClosed)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    answerWith("getPowerList", "<results><state>1</state>"
                               "<power><powerid>1</powerid><attackable>1</attackable></power>"
                               "<power><powerid>2</powerid><attackable>1</attackable></power>"
                               "<nextid>3</nextid></results>");
    answerWith("getPowerList", "<results><state>1</state>"
                               "<power><powerid>3</powerid><attackable>1</attackable></power>"
                               "<power><powerid>4</powerid><attackable>1</attackable></power>"
                               "<power><powerid>5</powerid><attackable>1</attackable></power>"
                               "<power><powerid>6</powerid><attackable>0</attackable></power>"
                               "<nextid>7</nextid></results>");
    map->chooseBtnPress(map->getChooseBtn());
    deliver(2);
    deliver(3);
    EXPECT_THAT(queries(), ElementsAre(HasSubstr("getPowerInfo"), HasSubstr("battle!getPowerList.action?powerId=1&"),
                                       HasSubstr("battle!getPowerList.action?powerId=3&")));
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    EXPECT_EQ(store->getCurCantGoStageID(), 6);
    EXPECT_EQ(store->getMaxStageID(), 3);
    EXPECT_EQ(store->getPowerLists()->count(), 6u);
    int choosers = 0;
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        if (dynamic_cast<WKWarMapChooseView*>(child)) ++choosers;
    EXPECT_EQ(choosers, 1);
    EXPECT_TRUE(noRequestBeyond(3));
}

// This part has neither a closed stage nor a nextid. The walk must end here and open the chooser
// with what it has, or it would ask for the same part without end.
TEST_F(WKVWarMapSceneTest, AListWithoutAWayOnEndsTheWalk)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    answerWith("getPowerList", "<results><state>1</state>"
                               "<power><powerid>1</powerid><attackable>1</attackable></power></results>");
    map->chooseBtnPress(map->getChooseBtn());
    deliver(2);
    int choosers = 0;
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        if (dynamic_cast<WKWarMapChooseView*>(child)) ++choosers;
    EXPECT_EQ(choosers, 1);
    EXPECT_TRUE(noRequestBeyond(2)) << "the same list is not asked again";
}

// The current instance must not outlive its scene. The Ref lets go at the inner brace, and drain()
// then releases what is still held for later, so the check has to come after both.
TEST_F(WKVWarMapSceneTest, TheCurrentSceneGoesWithTheLastConquestScene)
{
    {
        engine::Ref<WKVWarMapScene> map = WKVWarMapScene::create();
        ASSERT_NE(map.get(), nullptr);
        EXPECT_EQ(WKVWarMapScene::getCurInstance(), map.get());
    }
    harness_.drain();
    EXPECT_EQ(WKVWarMapScene::getCurInstance(), nullptr);
}

}  // namespace


namespace {

// Player and power values that choose the tutorial script when a map loads.
struct GuideCase {
    const char* name;
    int power;
    int areaId;
    int nation;
    bool beatAll;     // every army but the type-5 one complete
    const char* script;  // "" when none runs
};

class WKVWarMapGuideTest : public WarMapSceneTest, public testing::WithParamInterface<GuideCase> {};

// Region and nation are set before the map is shown because the script is chosen while it loads.
// An unbeaten army with a script of its own comes first; without one, region and nation decide on
// powers 1 and 2. Region 1 with a nation gives 1199 on power 1, while region 2 without a nation
// gives 1199_a.
TEST_P(WKVWarMapGuideTest, TheMapStartsTheScriptOfItsFirstUnbeatenArmy)
{
    player_->setAreaid(GetParam().areaId);
    player_->setNation(GetParam().nation);
    std::string reply = fixtureText("replies/enter5.xml");
    reply.replace(reply.find("<powerid>5</powerid>"), 20, "<powerid>" + std::to_string(GetParam().power) + "</powerid>");
    if (GetParam().beatAll) {
        // 22 is the length of the tag with its content, 10 + 1 + 11. The search can resume at the
        // same place because the text just written no longer matches, so the loop moves on and
        // ends.
        for (size_t at = reply.find("<complete>0</complete>"); at != std::string::npos;
             at = reply.find("<complete>0</complete>", at))
            reply.replace(at, 22, "<complete>1</complete>");
    }
    answerWith("getPowerInfo", reply);
    main_->showMap(GetParam().power);
    deliver(1);
    ASSERT_NE(WKVWarMapScene::getCurInstance(), nullptr);
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    // Each known script is checked against the row, so a wrong script fails as well as a missing
    // one. The row with no script expects false four times.
    for (const char* script : {"503", "1199", "1199_a", "1230_a"})
        EXPECT_EQ(guide->isGuideCurrentScript(script), std::string(script) == GetParam().script) << script;
}

// On power 1 (two pages, none of the armies in its data: all of order 9999, in reply order) the
// first unbeaten army is 503, whose script exists; the type-5 army 505 has none. Power 2 has no
// map description, so no pages and no markers.
INSTANTIATE_TEST_SUITE_P(
    Cases, WKVWarMapGuideTest,
    testing::Values(GuideCase{"FirstUnbeatenArmysScript", 1, 2, 1, false, "503"},
                    GuideCase{"NoArmyScriptInRegionOne", 1, 1, 1, true, "1199"},
                    GuideCase{"NoNationOnPowerOne", 1, 2, 0, true, "1199_a"},
                    GuideCase{"NoNationOnPowerTwo", 2, 2, 0, false, "1230_a"},
                    GuideCase{"ANationAndNoArmyScriptStartNothing", 1, 2, 1, true, ""},
                    GuideCase{"LaterPowersStartNothing", 5, 1, 0, false, ""}),
    [](const testing::TestParamInfo<GuideCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

using warmaptest::WarMapSceneTest;

class WKVWarMapCampaignTest : public WarMapSceneTest {};

// Opening the campaign takes two replies: the first names the running campaign, id 2, and the
// second lists the campaigns, from which the entry with that id is passed to the view. Entries 1
// and 3 are there to be passed over. already_start is on that entry just for the call and must be
// gone afterwards.
TEST_F(WKVWarMapCampaignTest, TheNewCampaignButtonOpensTheRunningCampaignsMap)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    answerWith("getCampaignNewInfo", "<results><state>1</state><id>2</id><name>赤壁</name></results>");
    answerWith("getCampaignList", "<results><state>1</state>"
                                  "<campaignnew><id>1</id><name>官渡</name></campaignnew>"
                                  "<campaignnew><id>2</id><name>赤壁</name></campaignnew>"
                                  "<campaignnew><id>3</id><name>夷陵</name></campaignnew></results>");
    map->newCampaignBtnPress(nullptr);
    deliver(2);
    deliver(3);
    // The last request is the opened map's own.
    EXPECT_THAT(queries(), ElementsAre(HasSubstr("getPowerInfo"), HasSubstr("campaign!getCampaignNewInfo.action?"),
                                       HasSubstr("campaign!getCampaignList.action?"), HasSubstr("getCampaignNewInfo")));
    WKNewCampaignMapView* opened = nullptr;
    for (engine::Node* child : main_->getPanelLayer()->getChildren())
        if (auto* view = dynamic_cast<WKNewCampaignMapView*>(child)) opened = view;
    ASSERT_NE(opened, nullptr);
    engine::Dictionary* campaign = opened->getCampaignDict();
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(campaign->valueForKey("id")->getString(), "2");
    EXPECT_EQ(campaign->objectForKey("already_start"), nullptr) << "taken off again after the call";
}

using WKVWarMapCampaignTestMessageForms = support::EachFailureForm<WKVWarMapCampaignTest>;

// Not being in a campaign is an ordinary answer here: the refusal raises no alert and leaves the
// campaign info null, and the list is requested all the same.
TEST_P(WKVWarMapCampaignTestMessageForms, OutsideACampaignTheListComesWithoutAnAlert)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    support::queueFailure(harness_.http(), "getCampaignNewInfo", form(), "不在战役中");
    answerWith("getCampaignList", "<results><state>1</state><campaignnew><id>1</id><name>官渡</name></campaignnew></results>");
    map->newCampaignBtnPress(nullptr);
    deliver(2);
    deliver(3);
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_EQ(map->getNewCampaignInfo(), nullptr);
    EXPECT_THAT(queries(), ElementsAre(HasSubstr("getPowerInfo"), HasSubstr("getCampaignNewInfo"),
                                       HasSubstr("campaign!getCampaignList.action?")));
}

// The entries are built a second time on a loaded map and there are still two. Their heights
// differ by 2 * 94 = 188, not 94, since an empty link between them takes up a slot without getting
// a button.
TEST_F(WKVWarMapCampaignTest, CampaignLinksLeaveTheSlotOfAnEmptyEntry)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    map->loadCampaignBtns();
    std::vector<int> tags;
    std::vector<float> heights;
    for (engine::Object* object : *map->getCampaignBtns()) {
        auto* button = static_cast<engine::ControlButton*>(object);
        tags.push_back(button->getTag());
        heights.push_back(button->getPositionY());
    }
    EXPECT_THAT(tags, ElementsAre(3, 4));
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_FLOAT_EQ(heights[0] - heights[1], 2 * 94) << "the empty middle entry keeps its slot";
}

// The map reply of `power` with `links` as its campaign text (enter5.xml otherwise).
std::string enterReply(const std::string& fixture, int power, const std::string& links)
{
    std::string reply = fixture;
    reply.replace(reply.find("<powerid>5</powerid>"), 20, "<powerid>" + std::to_string(power) + "</powerid>");
    const std::string open = "<campaign>";
    // Looked up after the power id was replaced, because an id of two digits makes the reply
    // longer and moves what follows. The replaced range is the text between the tags; the tags
    // stay.
    const size_t from = reply.find(open) + open.size();
    reply.replace(from, reply.find("</campaign>") - from, links);
    return reply;
}

// A power and its campaign text, followed by what must stand at the right edge: tags, heights and
// labels run in step, one entry per button from top to bottom.
struct EntryCase {
    const char* name;
    int power;
    const char* links;
    std::vector<int> tags;
    std::vector<float> heights;  // window 960 x 640, scale 1: 320 + 100 - 94 j
    std::vector<std::string> labels;
    std::vector<std::string> refused;  // the links logged as having no plain id
};

// In "1:黄巾之乱,,3:x" the links have the slots j = 0, 1 and 2; slot 1 is empty, which leaves the
// heights 420 and 232. From power 23 on a single new-campaign button replaces the links.
// 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, so it gets tag 0 and a log line, as
// does -3.
const EntryCase kEntryCases[] = {
    {"LinksUpToPowerTwentyTwo", 22, "1:黄巾之乱,,3:x", {1, 3}, {420, 232}, {"黄巾之乱", "x"}, {}},
    {"NewCampaignAbovePowerTwentyTwo", 23, "1:黄巾之乱,,3:x", {-1}, {420}, {"新战役"}, {}},  // untagged
    // Ids past the int range or with a sign open nothing (tag 0) rather than another campaign.
    {"IdsThatAreNoPlainIntegersOpenNothing", 22, "4294967297:a,-3:b,2:c", {0, 0, 2}, {420, 326, 232},
     {"a", "b", "c"}, {"4294967297:a", "-3:b"}},
};

class WKVWarMapCampaignEntryTest : public WarMapSceneTest, public testing::WithParamInterface<EntryCase> {};

// Whole vectors are compared, so a missing button, an extra one or a changed order fails too. The
// heights are whole numbers, which float holds exactly, so plain equality works for them.
TEST_P(WKVWarMapCampaignEntryTest, ALoadedMapBuildsItsEntriesAtTheRightEdge)
{
    answerWith("getPowerInfo", enterReply(fixtureText("replies/enter5.xml"), GetParam().power, GetParam().links));
    main_->showMap(GetParam().power);
    deliver(1);
    WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
    ASSERT_NE(map, nullptr);
    std::vector<int> tags;
    std::vector<float> heights;
    std::vector<std::string> labels;
    for (engine::Object* object : *map->getCampaignBtns()) {
        auto* button = static_cast<engine::ControlButton*>(object);
        EXPECT_EQ(button->getParent(), map);
        EXPECT_EQ(button->getZOrder(), 2);
        EXPECT_FLOAT_EQ(button->getPositionX(), 960);
        tags.push_back(button->getTag());
        heights.push_back(button->getPositionY());
        for (engine::Node* child : button->getChildren())
            // The entry's own label, not the button's empty title.
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child); label && child->getPosition() == engine::Point(50, 25))
                labels.push_back(label->getString());
    }
    EXPECT_EQ(tags, GetParam().tags);
    EXPECT_EQ(heights, GetParam().heights);
    EXPECT_EQ(labels, GetParam().labels);
    std::vector<std::string> refused;
    const std::string mark = "war map: campaign link without a plain id (";
    for (const std::string& line : harness_.logLines()) {
        const size_t at = line.find(mark);
        // Cuts out the link between the mark's opening bracket and the last closing bracket of the
        // line. Searching from the end keeps a link whole even if it contains a bracket itself.
        if (at != std::string::npos) refused.push_back(line.substr(at + mark.size(), line.rfind(')') - at - mark.size()));
    }
    EXPECT_EQ(refused, GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(Powers, WKVWarMapCampaignEntryTest, testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Entries are direct children of the scene, so a second load has to remove the first set. Both the
// scene's children and the list are counted, because a button dropped from the list alone would
// still be on screen.
TEST_F(WKVWarMapCampaignTest, AReloadBuildsTheEntriesOnce)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    reload(map);
    std::vector<int> onScene;
    for (engine::Node* child : map->getChildren())
        if (child->getTag() == 3 || child->getTag() == 4) onScene.push_back(child->getTag());
    EXPECT_THAT(onScene, ElementsAre(3, 4));
    EXPECT_EQ(map->getCampaignBtns()->count(), 2u);
}

// The button's tag is the campaign id: entry 1 of the list has tag 4, and 4 is what the room and
// its request carry.
TEST_F(WKVWarMapCampaignTest, TappingAnEntryOpensItsCampaignsTeamRoom)
{
    ASSERT_TRUE(layouts_.write("ui/zougezikaifang", fixtureText("../campaign/ui/zougezikaifang.json")));
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getCampaignBtns()->count(), 2u);
    tap(static_cast<engine::Node*>(map->getCampaignBtns()->objectAtIndex(1)));
    WKCampaignTeamPanel* room = nullptr;
    for (engine::Node* child : main_->getPanelLayer()->getChildren())
        if (auto* found = dynamic_cast<WKCampaignTeamPanel*>(child)) room = found;
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getCampaignId(), 4);
    EXPECT_THAT(queriesAfter(2), ElementsAre(HasSubstr("getPowerInfo"),
                                             HasSubstr("campaign!getTeamInfo.action?campaignId=4&")));
}

// `state` and `campaignId` are set on the player before the map opens.
struct RoomCase {
    const char* name;
    int state;
    int campaignId;
    int opened;  // the room's campaign id; 0 for none
};

const RoomCase kRoomCases[] = {
    {"CampaignUnderWay", 1, 7, 7},
    {"UnderWayWithoutAnId", 1, 0, 0},
    {"NotUnderWay", 0, 7, 0},
};

class WKVWarMapCampaignRoomTest : public WarMapSceneTest, public testing::WithParamInterface<RoomCase> {};

// A player with a campaign under way is taken back to its room as soon as the map has loaded. It
// needs both state 1 and an id other than 0; if one is missing, no room opens and the power
// request stays the only one.
TEST_P(WKVWarMapCampaignRoomTest, ALoadedMapOpensTheRoomOfTheCampaignUnderWay)
{
    ASSERT_TRUE(layouts_.write("ui/zougezikaifang", fixtureText("../campaign/ui/zougezikaifang.json")));
    player_->setCampaignstate(GetParam().state);
    player_->setCampaignid(GetParam().campaignId);
    ASSERT_NE(openPower(), nullptr);
    std::vector<int> rooms;
    for (engine::Node* child : main_->getPanelLayer()->getChildren())
        if (auto* room = dynamic_cast<WKCampaignTeamPanel*>(child)) rooms.push_back(room->getCampaignId());
    if (GetParam().opened == 0) {
        EXPECT_TRUE(rooms.empty());
        EXPECT_TRUE(noRequestBeyond(1));
    } else {
        // Exactly one room may open. The query can name 7 outright because the one row that gets
        // here has that id.
        EXPECT_THAT(rooms, ElementsAre(GetParam().opened));
        EXPECT_THAT(queriesAfter(2), ElementsAre(HasSubstr("getPowerInfo"),
                                                 HasSubstr("campaign!getTeamInfo.action?campaignId=7&")));
    }
}

INSTANTIATE_TEST_SUITE_P(States, WKVWarMapCampaignRoomTest, testing::ValuesIn(kRoomCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The button passes on the army info the map kept from its reply: the lobby's root dictionary is
// the same object, not an equal one, and its armyid 10001 becomes armiesId in the request.
TEST_F(WKVWarMapSceneTest, TheLegionButtonOpensTheArmyGroupsTeamLobby)
{
    ASSERT_TRUE(layouts_.write("ui/juntuankaifang", fixtureText("../legionbattle/juntuankaifang.json")));
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getLegionBtn(), nullptr);
    tap(map->getLegionBtn());
    WKLegionTeamPanel* lobby = nullptr;
    for (engine::Node* child : main_->getPanelLayer()->getChildren())
        if (auto* found = dynamic_cast<WKLegionTeamPanel*>(child)) lobby = found;
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->getLegionID(), 10001);
    EXPECT_EQ(lobby->getContentView()->getRootDict(), map->getLegionArmyInfo());
    EXPECT_THAT(queriesAfter(2), ElementsAre(HasSubstr("getPowerInfo"),
                                             HasSubstr("multiBattle!getTeamInfo.action?armiesId=10001&")));
}

// Here no button is involved. loadLegioPanel() leads to the same team request, with the group id
// that was set on the player just before the call.
TEST_F(WKVWarMapSceneTest, TheLegionPanelOpensForThePlayersArmyGroup)
{
    ASSERT_TRUE(layouts_.write("ui/juntuankaifang", fixtureText("../legionbattle/juntuankaifang.json")));
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    player_->setArmiesid(10001);
    map->loadLegioPanel();
    EXPECT_THAT(queriesAfter(2), ElementsAre(HasSubstr("getPowerInfo"),
                                             HasSubstr("multiBattle!getTeamInfo.action?armiesId=10001&")));
}

// The TEST_P bodies above run through these two instantiations, once per message form. A form
// added to kMessageFailureForms is picked up by both suites.
INSTANTIATE_TEST_SUITE_P(Forms, WKVWarMapSceneTestMessageForms, testing::ValuesIn(support::kMessageFailureForms),
                         support::failureCaseName);
INSTANTIATE_TEST_SUITE_P(Forms, WKVWarMapCampaignTestMessageForms, testing::ValuesIn(support::kMessageFailureForms),
                         support::failureCaseName);

}  // namespace
