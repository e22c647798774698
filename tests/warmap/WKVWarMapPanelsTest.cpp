/*
 * Checks the two panels that belong to the war map: the army panel, which starts a fight or opens
 * the battle reports, and the resource panel, which mirrors the player's values and the cooldown
 * between fights. The tests open the map on a prepared reply, fire a panel's buttons directly and
 * compare the requests sent, the alerts and the layers' children. Server replies have to be queued
 * before the press that asks for them, and player values are set before the map opens unless a
 * refresh is what is being tested.
 */
#include "warmap/WKVWarMapArmyPanel.h"
#include "warmap/WKVWarMapResourcePanel.h"

#include "support/failureForms.h"
#include "support/mainSceneTestSupport.h"
#include "warMapSceneFixture.h"

#include "battle/WKBattleReportPanel.h"
#include "battle/WKSingleBattleView.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKButton.h"
#include "framework/WKTabPanel.h"
#include "hud/WKMainUIView.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKCDTimerLabel.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WKVWarMapPanelsTest : public warmaptest::WarMapSceneTest {
protected:
    // The army panel of the marker of `armyId`, opened by a tap on it.
    WKVWarMapArmyPanel* openArmy(WKVWarMapScene* map, int armyId)
    {
        // The map hands out one army panel and the tap fills it with the marker's army, so its
        // contents are worth reading only after the tap.
        tap(map->getArmyView(armyId));
        return map->getVArmyPanel();
    }

    // A tap on a control of the panel's layout, as its button fires it.
    void press(WKInfoPanel* panel, const char* name)
    {
        // A failed ASSERT returns from press() alone and the calling test goes on. The event goes
        // straight to the button's actions, without a touch that other nodes could take.
        auto* button = dynamic_cast<WKButton*>(panel->getChildByName(name, -1));
        ASSERT_NE(button, nullptr) << name;
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }

    template <class T>
    int onLayer(engine::Node* layer) const
    {
        int count = 0;
        for (engine::Node* child : layer->getChildren())
            if (dynamic_cast<T*>(child)) ++count;
        return count;
    }

    // Help topic 1 recorded as answered.
    void answerTroopHelp()
    {
        // processActionGuide(1) followed by noActionGuide() leaves topic 1 marked as set; the
        // ASSERT confirms it before a test relies on it.
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        guide->processActionGuide(1);
        guide->noActionGuide();
        ASSERT_TRUE(guide->isActionGuideSet(1));
    }
};

// The battle fixture supplies winside 1, hdzz 7 and the 9 that the battle view returns. winside,
// hdzz and armyInfo must be in the temp info once the reply is handled, since the map's
// loadCapture() judges the battle by these keys.
TEST_F(WKVWarMapPanelsTest, FightWithTroopsAsksForTheBattleAndPlaysIt)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    WKVWarMapArmyPanel* panel = openArmy(map, 501);
    ASSERT_NE(panel, nullptr);
    answerWith("battleArmy", support::readFile(support::Harness::fixtureRoot() + "battle/singleBattleReply.xml"));
    press(panel, "fight");
    deliver(2);
    EXPECT_THAT(queries(), ElementsAre(HasSubstr("getPowerInfo"), HasSubstr("battle!battleArmy.action?armyId=501&")));
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    EXPECT_EQ(temp->valueForKey("battleType")->getString(), "singleBattle");
    EXPECT_EQ(temp->valueForKey("winside")->getString(), "1");
    EXPECT_EQ(temp->valueForKey("hdzz")->getString(), "7");
    auto* army = dynamic_cast<engine::Dictionary*>(temp->objectForKey("armyInfo"));
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->valueForKey("armyid")->getString(), "501");
    ASSERT_EQ(onLayer<WKSingleBattleView>(main_->getTopLayer()), 1);
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        if (auto* battle = dynamic_cast<WKSingleBattleView*>(child)) {
            EXPECT_EQ(battle->getArmyId(), 501);
            EXPECT_EQ(battle->getJunGong(), 9);
            // Taking the view off its parent changes the child list being walked, so the loop has
            // to end right after it.
            battle->removeFromParent();
            break;
        }
    EXPECT_EQ(panel->getParent(), nullptr) << "the panel closes";
}

// With 0 troops a fight passes two gates. As long as help topic 1 is unanswered, the press leads
// to the topic and no battle is asked for. Once it is answered, the press raises a question, and
// the battle request goes out when that question is accepted.
TEST_F(WKVWarMapPanelsTest, WithoutTroopsTheFirstFightOffersHelpAndLaterOnesAsk)
{
    player_->setForces(0);
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    WKVWarMapArmyPanel* panel = openArmy(map, 501);
    press(panel, "fight");
    EXPECT_TRUE(noRequestBeyond(1)) << "help topic 1, no battle";
    answerTroopHelp();
    panel = openArmy(map, 501);
    press(panel, "fight");
    EXPECT_THAT(alertTexts(), ElementsAre("您的兵力空虚，您确定要进入战斗吗？"));
    EXPECT_TRUE(noRequestBeyond(1));
    answerWith("battleArmy", "<results><state>1</state></results>");
    lastAlert()->acceptButtonTapped(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    EXPECT_THAT(queriesAfter(2), ElementsAre(HasSubstr("getPowerInfo"), HasSubstr("battle!battleArmy.action?armyId=501&")));
}

// The troops are 0 as in the test above, but on power 2 the press sends the battle request at
// once, with no question to accept first.
TEST_F(WKVWarMapPanelsTest, TheFirstTwoPowersFightWithoutTroops)
{
    player_->setForces(0);
    std::string second = fixtureText("replies/enter5.xml");
    // 20 is the length of "<powerid>5</powerid>": 9 for the opening tag, 1 for the digit and 10
    // for the closing tag.
    second.replace(second.find("<powerid>5</powerid>"), 20, "<powerid>2</powerid>");
    answerWith("getPowerInfo", second);
    main_->showMap(2);
    deliver(1);
    WKVWarMapScene* map = WKVWarMapScene::getCurInstance();
    ASSERT_NE(map, nullptr);
    // Power 2 has no map description: no pages, so no markers; the panel still opens by index.
    map->getVArmyPanel()->setArmyID(501);
    map->getVArmyPanel()->setInfo(static_cast<engine::Dictionary*>(map->getArmyInfos()->objectAtIndex(1)));
    answerWith("battleArmy", "<results><state>1</state></results>");
    press(map->getVArmyPanel(), "fight");
    EXPECT_THAT(queriesAfter(2), ElementsAre(HasSubstr("getPowerInfo"), HasSubstr("battle!battleArmy.action?armyId=501&")));
}

TEST_F(WKVWarMapPanelsTest, StrategyOpensTheArmysReportList)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    // Both layouts must be written before the press, because the press builds the report panel.
    for (const char* layout : {"zhanbao", "zhanbao_cell"})
        ASSERT_TRUE(layouts_.write(std::string("ui/") + layout, fixtureText(std::string("../battle/") + layout + ".json")));
    WKVWarMapArmyPanel* panel = openArmy(map, 501);
    answerWith("getBattleReport", fixtureText("../battle/reportListOne.xml"));
    press(panel, "strategy");
    // The report panel is already on the layer here, before the test turns to the second request.
    EXPECT_EQ(onLayer<WKBattleReportPanel>(main_->getPanelLayer()), 1);
    EXPECT_THAT(queriesAfter(2), ElementsAre(HasSubstr("getPowerInfo"),
                                             HasSubstr("battleReport!getBattleReport.action?armyId=501&")));
}

// `alert` tells whether the server's words in `error` are to appear as an alert of the same text.
struct RefusalCase {
    const char* name;
    const char* error;
    bool alert;
};

// Each refusal in each form that carries the server's words.
class WKVWarMapRefusalTest : public WKVWarMapPanelsTest,
                             public testing::WithParamInterface<std::tuple<RefusalCase, support::FailureCase>> {
protected:
    const RefusalCase& row() const { return std::get<0>(GetParam()); }
    support::FailureForm form() const { return std::get<1>(GetParam()).form; }
};

TEST_P(WKVWarMapRefusalTest, ARefusedFightGoesToTheScenesHook)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    WKVWarMapArmyPanel* panel = openArmy(map, 501);
    support::queueFailure(harness_.http(), "battleArmy", form(), row().error);
    press(panel, "fight");
    deliver(2);
    const std::vector<std::string> texts = alertTexts();
    // Other alerts may be present; what counts is whether one equals the server's words exactly.
    // For the cooling-down refusal that text must be missing, since the help topic takes its
    // place.
    EXPECT_EQ(std::find(texts.begin(), texts.end(), row().error) != texts.end(), row().alert);
    EXPECT_EQ(panel->getParent(), map) << "the panel stays open";
}

const RefusalCase kRefusalCases[] = {
    {"OrdersCoolingDownOffersTheHelpTopic", "军令还没有冷却，不能进行征战！", false},
    {"OtherRefusalsShowInAnAlert", "该部队不可攻击", true},
};

// Combine() pairs both refusals with each message form. A test's name joins the two parts with an
// underscore, because gtest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Cases, WKVWarMapRefusalTest,
                         testing::Combine(testing::ValuesIn(kRefusalCases),
                                          testing::ValuesIn(support::kMessageFailureForms)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// `type` and `complete` go in, `armyName` and `attackable` are what setInfo() must leave behind.
struct ArmyTextCase {
    const char* name;
    const char* type;
    const char* complete;
    const char* armyName;
    const char* attackable;
};

class WKVWarMapArmyTextTest : public WKVWarMapPanelsTest, public testing::WithParamInterface<ArmyTextCase> {};

// setInfo() writes into the dictionary it is given, so the results are read back from `army`
// itself. With type "3" and complete "1" the attackable "1" put in here becomes "0" and the name
// 黄巾(主将); type "7" with the same values gets the same word but keeps its "1".
TEST_P(WKVWarMapArmyTextTest, KindWordAndAttackable)
{
    WKVWarMapScene* map = WKVWarMapScene::create();
    ASSERT_NE(map, nullptr);
    engine::Ref<WKVWarMapScene> keep(map);
    engine::Dictionary* army = engine::Dictionary::create();
    army->setObject(engine::String::create("黄巾"), "armyname");
    army->setObject(engine::String::create(GetParam().type), "type");
    army->setObject(engine::String::create(GetParam().complete), "complete");
    army->setObject(engine::String::create("1"), "attackable");
    map->getVArmyPanel()->setInfo(army);
    EXPECT_EQ(army->valueForKey("army_name")->getString(), GetParam().armyName);
    EXPECT_EQ(army->valueForKey("attackable")->getString(), GetParam().attackable);
    // The army has no item: the name falls back to 无 and no probability is added.
    EXPECT_EQ(army->valueForKey("item_name")->getString(), "无");
    EXPECT_EQ(army->objectForKey("probability"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, WKVWarMapArmyTextTest,
                         testing::Values(ArmyTextCase{"Normal", "1", "1", "黄巾(普通)", "1"},
                                         ArmyTextCase{"BeatenEliteStaysAttackable", "2", "1", "黄巾(精英)", "1"},
                                         ArmyTextCase{"BeatenMainGeneralIsNot", "3", "1", "黄巾(主将)", "0"},
                                         ArmyTextCase{"UnbeatenMainGeneral", "3", "0", "黄巾(主将)", "1"},
                                         ArmyTextCase{"TypeSevenIsAMainGeneral", "7", "1", "黄巾(主将)", "1"},
                                         ArmyTextCase{"OtherTypesHaveNoWord", "5", "0", "黄巾()", "1"}),
                         [](const testing::TestParamInfo<ArmyTextCase>& info) { return std::string(info.param.name); });

// The gold shown is a sum, 30 + 12 = 42. The troops are not set here; 100 is what the fixture's
// player starts with. The order count is not cut at the 50 behind the slash, so 60 reads "60/50".
TEST_F(WKVWarMapPanelsTest, TheResourcePanelShowsTheRecord)
{
    player_->setCopper(500);
    player_->setSys_gold(30);
    player_->setUser_gold(12);
    player_->setFood(800);
    player_->setJyungong(66);
    player_->setToken(60);
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    WKVWarMapResourcePanel* resources = map->getVResourcePanel();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->getParent(), map);
    engine::Dictionary* shown = resources->getInfo();
    EXPECT_EQ(shown->valueForKey("copper")->getString(), "500");
    EXPECT_EQ(shown->valueForKey("gold")->getString(), "42") << "system and bought gold";
    EXPECT_EQ(shown->valueForKey("food")->getString(), "800");
    EXPECT_EQ(shown->valueForKey("forces")->getString(), "100");
    EXPECT_EQ(shown->valueForKey("jungong")->getString(), "66");
    EXPECT_EQ(resources->getTokenLabel()->getString(), "60/50") << "above 50 shows above";
    player_->setToken(0);
    // The change to 0 reaches the label through refreshToken(), which reads the player again.
    resources->refreshToken();
    EXPECT_EQ(resources->getTokenLabel()->getString(), "0/50");
    EXPECT_FALSE(resources->getChildByName("close", -1)->isVisible());
}

// Without a cooldown there is nothing to clear, so an enabled cover button on the countdown label
// takes the tap and answers with a tip.
TEST_F(WKVWarMapPanelsTest, WithoutACooldownTheCountdownShowsTheTip)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    WKVWarMapResourcePanel* resources = map->getVResourcePanel();
    ASSERT_NE(resources->getCoverButton(), nullptr);
    EXPECT_TRUE(resources->getCoverButton()->isEnabled());
    resources->getCoverButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_THAT(alertTexts(), ElementsAre("尚无需要清除的冷却时间，请主公进行征战！！"));
    // refreshCD() can run many times on one panel, so it must reuse the cover button: after three
    // more calls the label still has exactly one.
    for (int call = 0; call < 3; ++call) resources->refreshCD();
    int covers = 0;
    for (engine::Node* child : resources->getCdLabel()->getChildren())
        if (child == resources->getCoverButton()) ++covers;
    EXPECT_EQ(covers, 1);
}

// While a cooldown runs the cover is disabled and the countdown label does the clearing itself. It
// carries two requests: cdRecover, whose reply quotes the cost, and cdRecoverConfirm, which is
// sent after the player agrees.
TEST_F(WKVWarMapPanelsTest, ARunningCooldownLeavesTheClearingToTheCountdown)
{
    player_->setTokencd(1);
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    WKVWarMapResourcePanel* resources = map->getVResourcePanel();
    EXPECT_FALSE(resources->getCoverButton()->isEnabled());
    EXPECT_EQ(resources->getCdLabel()->getGoldConfirmID(), WKVWarMapResourcePanel::kWarCooldownConfirmId);
    EXPECT_EQ(resources->getCdLabel()->getPreClear()->getString(), "battle!cdRecover");
    EXPECT_EQ(resources->getCdLabel()->getClear()->getString(), "battle!cdRecoverConfirm");
    engine::Dictionary* cleared = engine::Dictionary::create();
    // An empty reply is enough, because the callback sets the player's cooldown to 0 without
    // reading a value from it. The refresh that follows enables the cover again.
    resources->cdCallback(resources->getCdLabel(), cleared);
    EXPECT_EQ(player_->getTokencd(), 0);
    resources->refreshCD();
    EXPECT_TRUE(resources->getCoverButton()->isEnabled());
}

// `control` is the button in the panel's layout. `key` names the tab in the failure message.
struct TabCase {
    const char* control;
    const char* key;
};

class WKVWarMapResourceTabsTest : public WKVWarMapPanelsTest, public testing::WithParamInterface<TabCase> {};

TEST_P(WKVWarMapResourceTabsTest, EachResourceOpensItsTab)
{
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    press(map->getVResourcePanel(), GetParam().control);
    WKTabPanel* shown = nullptr;
    for (engine::Node* child : main_->getPanelLayer()->getChildren())
        if (auto* tabs = dynamic_cast<WKTabPanel*>(child)) shown = tabs;
    ASSERT_NE(shown, nullptr) << GetParam().key;
}

INSTANTIATE_TEST_SUITE_P(Cases, WKVWarMapResourceTabsTest,
                         testing::Values(TabCase{"yinbi", "economic.zhengshou"}, TabCase{"shibing", "hr.zhengbing"},
                                         TabCase{"liangcao", "hr.liangcao"}, TabCase{"jinbi", "buy.chongzhi"}),
                         [](const testing::TestParamInfo<TabCase>& info) { return std::string(info.param.control); });

// The purchase is reported to the HUD and not to the map, so the HUD has to pass the refresh on to
// the open map's resource panel. The reply is empty; the 30 comes from the player, who is set
// before the call.
TEST_F(WKVWarMapPanelsTest, TheHudsOrderPurchaseRecountsTheOrdersOnTheMap)
{
    main_->showMainUIView();
    WKVWarMapScene* map = openPower();
    ASSERT_NE(map, nullptr);
    WKMainUIView* hud = main_->getMainUIView();
    ASSERT_NE(hud, nullptr);
    player_->setToken(30);
    hud->requestDidFinish("buyToken", engine::Dictionary::create(), nullptr);
    EXPECT_EQ(map->getVResourcePanel()->getTokenLabel()->getString(), "30/50");
}

}  // namespace
