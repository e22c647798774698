/*
 * Drives the army panel and the special attack panel of the war map through their buttons and
 * handlers, then checks the query strings sent, the alerts raised and the texts left in the army's
 * dictionary. A test first loads a power and shows an army, then changes the player's or power's
 * values, and only then attacks. The fixture's answered_ serves as the running count of requests
 * already replied to: ++answered_ goes with each delivered reply, while answered_ + n names
 * requests sent since and still open.
 */
#include "warmap/WKWarMapArmyPanel.h"
#include "support/failureForms.h"
#include "warmap/WKWarMapArmySpecialPanel.h"

#include "oldWarMapFixture.h"

#include "battle/WKSingleBattleView.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKButton.h"
#include "tutorial/WKGuideManager.h"
#include "widgets/WKCheckBox.h"
#include "warmap/WKVWarMapScene.h"
#include "warmap/WKWarMapInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/EditBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Helpers shared by the plain tests and by the parameterised suites derived from this class. They
// work on the fixture's map_, so a test that calls selectArmy or openSpecial needs no loading of
// its own.
class WKWarMapArmyPanelsTest : public warmaptest::OldWarMapTest {
protected:
    // Power 5 loaded and army `armyId` selected; its panel.
    WKWarMapArmyPanel* selectArmy(int armyId = 501)
    {
        loadPower();
        // showArmyPanel takes a position in the list, not an army id, so the id is searched for
        // first. An id that matches no view selects nothing, and the panel returned is then
        // whatever the map already held.
        for (unsigned k = 0; k < map_->getArmyViews()->count(); ++k)
            if (static_cast<WKWarMapArmyView*>(map_->getArmyViews()->objectAtIndex(k))->getArmyId() == armyId)
                map_->showArmyPanel(static_cast<int>(k));
        return map_->getArmyPanel();
    }

    // The record's current power becomes `id`, the armies kept.
    static void onPower(int id)
    {
        // Only the id of the loaded power is overwritten, so rules that depend on the power's
        // number can be tried against the same armies. The power has to be loaded before this,
        // because getCurPower is dereferenced.
        WKWarMapInfo* map = WKPlayerDataManager::sharedInstance()->getWarMapInfo();
        ASSERT_NE(map, nullptr);
        map->getCurPower()->setPowerId(id);
    }

    void press(WKInfoPanel* panel, const char* name)
    {
        // The cast gives null for a missing child as well as for one that is not a button. The
        // assertion then leaves only this helper, and the calling test runs on with the failure
        // recorded.
        auto* button = dynamic_cast<WKButton*>(panel->getChildByName(name, -1));
        ASSERT_NE(button, nullptr) << name;
        // The event goes straight to the button's handlers, with no touch position involved.
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }

    // Opens the special panel the way a player does, from the army panel of 501. The result can be
    // null, so callers assert on it before use.
    WKWarMapArmySpecialPanel* openSpecial()
    {
        WKWarMapArmyPanel* panel = selectArmy();
        press(panel, "qgattack");
        return map_->getSpecialArmyPanel();
    }

    // Counts direct children only, and subclasses of T count too. Zero shows that no such view was
    // opened, one that it was not opened twice.
    template <class T>
    int onLayer(engine::Node* layer) const
    {
        int count = 0;
        for (engine::Node* child : layer->getChildren())
            if (dynamic_cast<T*>(child)) ++count;
        return count;
    }

    static std::string text(engine::Dictionary* army, const char* key)
    {
        auto* value = dynamic_cast<engine::String*>(army->objectForKey(key));
        return value ? value->getString() : "<none>";
    }
};

// --- Army panel ---

TEST_F(WKWarMapArmyPanelsTest, TheArmysTextsForTheLayout)
{
    WKWarMapArmyPanel* panel = selectArmy(501);
    engine::Dictionary* army = panel->getInfo();
    EXPECT_EQ(text(army, "qgcost"), "20") << "the server's price stays";
    EXPECT_EQ(text(army, "item_name"), "太平要术");
    EXPECT_EQ(text(army, "probability"), "1");
    EXPECT_NE(text(army, "quality"), "<none>");
    EXPECT_EQ(text(army, "type"), "3");
    ASSERT_NE(panel->getPic(), nullptr);
    EXPECT_EQ(panel->getPic()->getString(), "zhangjiao");
    EXPECT_EQ(panel->getComplete(), 0);

    map_->showArmyPanel(0);  // 502: beaten, no drop, no price
    // The same panel object is refilled for the new army, so its dictionary has to be fetched
    // again.
    army = panel->getInfo();
    EXPECT_EQ(text(army, "qgcost"), "0");
    // The text means "none" and stands in for the missing drop, whereas probability gets no entry
    // at all.
    EXPECT_EQ(text(army, "item_name"), "无");
    EXPECT_EQ(text(army, "probability"), "<none>");
    EXPECT_EQ(panel->getComplete(), 1);
}

struct TypeCase {
    const char* name;
    int power;
    int armyId;
    const char* shown;
};

class WKWarMapArmyTypeTest : public WKWarMapArmyPanelsTest, public testing::WithParamInterface<TypeCase> {};

// Army 502 is the control: it shows its type 2 on powers 4 and 5 but 99 on powers 1 and 3, which
// puts the limit between 3 and 4. On power 5, army 503 and the army group 10001 still show 99.
TEST_P(WKWarMapArmyTypeTest, ArmyGroupsTypeOneAndTheFirstPowersShowType99)
{
    loadPower();
    // The power is changed before the army is shown, so the texts filled in for the panel are
    // worked out for this power.
    onPower(GetParam().power);
    for (unsigned k = 0; k < map_->getArmyInfos()->count(); ++k) {
        // The position found among the infos is passed on as a position among the views, so this
        // relies on both lists having the same order.
        auto* army = static_cast<engine::Dictionary*>(map_->getArmyInfos()->objectAtIndex(k));
        if (army->valueForKey("armyid")->intValue() == GetParam().armyId) map_->showArmyPanel(static_cast<int>(k));
    }
    EXPECT_EQ(text(map_->getArmyPanel()->getInfo(), "type"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, WKWarMapArmyTypeTest,
                         testing::Values(TypeCase{"EliteOnPowerFive", 5, 502, "2"}, TypeCase{"TypeOne", 5, 503, "99"},
                                         TypeCase{"ArmyGroup", 5, 10001, "99"}, TypeCase{"PowerOne", 1, 502, "99"},
                                         TypeCase{"PowerThree", 3, 502, "99"}, TypeCase{"PowerFour", 4, 502, "2"}),
                         [](const testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

TEST_F(WKWarMapArmyPanelsTest, AttackAlwaysSendsAPlainBattleAndPlaysIt)
{
    WKWarMapArmyPanel* panel = selectArmy(501);
    // Starts from true, so that the false expected below proves the plain attack resets the flag.
    map_->setIsForceAttack(true);
    answerWith("battleArmy", support::readFile(support::Harness::fixtureRoot() + "battle/singleBattleReply.xml"));
    press(panel, "attack");
    deliver(++answered_);
    // The closing & pins the end of the id; without it 5010 would match as well.
    EXPECT_THAT(queries().back(), HasSubstr("battle!battleArmy.action?armyId=501&"));
    EXPECT_FALSE(map_->getIsForceAttack());
    EXPECT_FALSE(panel->isVisible()) << "the selection closes";
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    EXPECT_EQ(temp->valueForKey("battleType")->getString(), "singleBattle");
    EXPECT_EQ(temp->valueForKey("hdzz")->getString(), "7");
    // Compares pointers: the battle gets the panel's own dictionary.
    EXPECT_EQ(temp->objectForKey("armyInfo"), panel->getInfo());
    EXPECT_EQ(onLayer<WKSingleBattleView>(main_->getTopLayer()), 1);
    EXPECT_NE(map_->getCameraOffset(), engine::Point(1, 1)) << "the scroll offset kept for the return";
}

TEST_F(WKWarMapArmyPanelsTest, AnArmyGroupSendsNoBattle)
{
    WKWarMapArmyPanel* panel = selectArmy(10001);
    EXPECT_EQ(panel->getArmyID(), 10001);
    press(panel, "attack2");
    EXPECT_TRUE(noRequestBeyond(answered_));
}

// Player values before an attack on power 3, and the guide script expected from them. The cases
// fix the order of the checks: no orders wins over everything, and food matters only when there
// are no troops, so 3 orders, 1 troop and 0 food still start the battle.
struct HintCase {
    const char* name;
    int token;
    int forces;
    int food;
    const char* script;  // null: the battle starts
};

class WKWarMapArmyHintTest : public WKWarMapArmyPanelsTest, public testing::WithParamInterface<HintCase> {};

TEST_P(WKWarMapArmyHintTest, PowerThreeHintsAtWhatIsMissing)
{
    WKWarMapArmyPanel* panel = selectArmy(501);
    // Set after the selection, which works because attackProcess looks at the power when it is
    // called.
    onPower(3);
    player_->setToken(GetParam().token);
    player_->setForces(GetParam().forces);
    player_->setFood(GetParam().food);
    panel->attackProcess();
    if (GetParam().script) {
        EXPECT_TRUE(WKGuideManager::sharedInstance()->isGuideCurrentScript(GetParam().script));
        EXPECT_TRUE(noRequestBeyond(answered_));
    } else {
        EXPECT_THAT(queriesAfter(answered_ + 1).back(), HasSubstr("battle!battleArmy.action?armyId=501&"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WKWarMapArmyHintTest,
                         testing::Values(HintCase{"NoOrders", 0, 10, 10, "lack_token"},
                                         HintCase{"NoTroopsNoFood", 3, 0, 0, "lack_food"},
                                         HintCase{"NoTroopsWithFood", 3, 0, 5, "lack_forces"},
                                         HintCase{"Ready", 3, 1, 0, nullptr}),
                         [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

TEST_F(WKWarMapArmyPanelsTest, EmptyBarracksAskFirstOnlyAfterPowerTwo)
{
    WKWarMapArmyPanel* panel = selectArmy(501);
    player_->setForces(0);
    onPower(2);
    panel->attackProcess();
    EXPECT_THAT(queriesAfter(answered_ + 1).back(), HasSubstr("battle!battleArmy.action?armyId=501&"));
    EXPECT_TRUE(alertTexts().empty());
    // The first battle is left unanswered, so answered_ does not move. That battle is request
    // answered_ + 1, and the one sent after the alert is accepted becomes answered_ + 2.
    onPower(4);
    panel->attackProcess();
    ASSERT_THAT(alertTexts(), ElementsAre("主公，连日征战伤亡很大，目前兵营空虚，您确定要继续战斗吗？"));
    EXPECT_TRUE(noRequestBeyond(answered_ + 1));
    lastAlert()->acceptButtonTapped(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    // The exact size shows that accepting sends one battle request and nothing more.
    EXPECT_EQ(queriesAfter(answered_ + 2).size(), answered_ + 2);
}

// Recoveries run once for each form in which the request can fail (with the server's words, where
// the recovery reads them).
using WKWarMapArmyPanelsTestMessageForms = support::EachFailureForm<WKWarMapArmyPanelsTest>;

TEST_P(WKWarMapArmyPanelsTestMessageForms, ARefusedBattleGoesToTheScenesRefusalHook)
{
    WKWarMapArmyPanel* panel = selectArmy(501);
    // The server's message says that the order has not cooled down yet. That refusal must lead to
    // a cooldown recovery request and to no battle view.
    support::queueFailure(harness_.http(), "battleArmy", form(), "军令还没有冷却，不能进行征战");
    panel->attackProcess();
    deliver(++answered_);
    EXPECT_THAT(queriesAfter(answered_ + 1).back(), HasSubstr("battle!cdRecover.action?"));
    EXPECT_EQ(onLayer<WKSingleBattleView>(main_->getTopLayer()), 0);
}

TEST_F(WKWarMapArmyPanelsTest, AConquestSceneWhoseSlotHoldsThePanelAttacksAfterTheClearedCooldown)
{
    // A second scene, separate from map_, whose panel slot stays empty until the test fills it.
    engine::Ref<WKVWarMapScene> conquest(WKVWarMapScene::create());
    EXPECT_EQ(conquest->getArmyPanel(), nullptr) << "never filled by the scene itself";
    WKWarMapArmyPanel* panel = selectArmy(501);
    conquest->setArmyPanel(panel);
    // The handler is called directly, without a cdRecoverConfirm request having been sent, so the
    // battle that follows is the next request. Its id 501 comes from the panel in the slot.
    conquest->requestDidFinish("cdRecoverConfirm", engine::Dictionary::create(), nullptr);
    EXPECT_THAT(queriesAfter(answered_ + 1).back(), HasSubstr("battle!battleArmy.action?armyId=501&"));
}

// --- Special panel ---

TEST_F(WKWarMapArmyPanelsTest, TheSpecialPanelOpensWithTheArmysDictionaryAndThePlayersOrders)
{
    WKWarMapArmySpecialPanel* special = openSpecial();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->getParent(), main_->getPanelLayer());
    EXPECT_EQ(special->getInfo(), map_->getArmyPanel()->getInfo()) << "the same dictionary, not a copy";
    ASSERT_NE(special->getTime(), nullptr);
    EXPECT_EQ(special->getTime()->getText(), "12");
    EXPECT_EQ(special->getTime()->getInputMode(), engine::EditBoxInputMode::Numeric);
    EXPECT_EQ(special->getGold()->getText(), "0");
    EXPECT_FALSE(special->getUseGold()->isChecked());
    EXPECT_EQ(text(special->getInfo(), "autoattarmyflag"), "3") << "no automatic attack: 0 shows as 3";
    EXPECT_TRUE(special->getTime()->isVisible());

    // Position 0 is army 502, which has no price. The special panel is not reopened, so the "0"
    // shows that it follows the map's selection.
    map_->showArmyPanel(0);
    EXPECT_EQ(text(special->getInfo(), "qgcost"), "0") << "another army's price reaches the special panel";
}

TEST_F(WKWarMapArmyPanelsTest, AForcedAttackSpendsGoldOnlyAfterTheConfirmationQuotingThePrice)
{
    WKWarMapArmySpecialPanel* special = openSpecial();
    ASSERT_NE(special, nullptr);
    press(special, "force");
    // The alert asks whether to spend 20 gold on a storm attack; the 20 is the qgcost of army 501.
    ASSERT_THAT(alertTexts(), ElementsAre("您确定花费20金币，进行强攻吗？"));
    EXPECT_TRUE(noRequestBeyond(answered_)) << "nothing before the answer";
    answerWith("forceBattleArmy", support::readFile(support::Harness::fixtureRoot() + "battle/singleBattleReply.xml"));
    lastAlert()->acceptButtonTapped(lastAlert()->getChildByTag(WKAlertPanel::kAcceptTag));
    deliver(++answered_);
    EXPECT_THAT(queries().back(), HasSubstr("battle!forceBattleArmy.action?armyId=501&"));
    // The opposite of the plain attack, which leaves this flag false.
    EXPECT_TRUE(map_->getIsForceAttack());
    EXPECT_EQ(onLayer<WKSingleBattleView>(main_->getTopLayer()), 1);
}

TEST_F(WKWarMapArmyPanelsTest, AnAutomaticAttackSendsPlainCountsAndTheEncodedName)
{
    WKWarMapArmySpecialPanel* special = openSpecial();
    ASSERT_NE(special, nullptr);
    special->getGold()->setText("30");
    press(special, "start");
    // param1 is the power, param2 the army and param3 the count; param4 tells whether gold is
    // ticked and param5 is the budget, sent as 0 here although the field holds 30. The name is
    // percent-encoded UTF-8, three bytes for each of its two characters.
    EXPECT_THAT(queriesAfter(answered_ + 1).back(),
                HasSubstr("secretary!addTask.action?tid=15&param1=5&param2=501&param3=12&param4=0&param5=0&param6=0"
                          "&name=%E5%BC%A0%E8%A7%92&sellPrice=NaN&color=null&buyPrice=NaN&"))
        << "no gold unless ticked";
    special->getUseGold()->setChecked(true);
    // An empty count falls back to the 12 orders, hence param3=12 below, and the 30 typed earlier
    // now goes out because the box is ticked.
    special->getTime()->setText("");
    press(special, "start");
    EXPECT_THAT(queriesAfter(answered_ + 2).back(), HasSubstr("param3=12&param4=1&param5=30&"));
    // Just the leading 3 may reach the query; passed on whole, the text would add a second tid
    // parameter.
    special->getTime()->setText("3&tid=1");
    special->getGold()->setText("-5");
    press(special, "start");
    EXPECT_TRUE(noRequestBeyond(answered_ + 2)) << "a negative budget sends nothing";
    special->getGold()->setText("4");
    press(special, "start");
    // The refused press used up no request, so this one is the third since the panel opened.
    EXPECT_THAT(queriesAfter(answered_ + 3).back(), HasSubstr("param3=3&param4=1&param5=4&")) << "only the number goes";
}

TEST_F(WKWarMapArmyPanelsTest, StoppingAsksForTheTaskListAndHidesTheInputsWhileAnAttackRuns)
{
    WKWarMapArmySpecialPanel* special = openSpecial();
    ASSERT_NE(special, nullptr);
    answerWith("removeTask", "<results><state>1</state></results>");
    // Task 15 is the automatic attack, the same tid that starting and stopping send. Task 3 comes
    // first and carries no flag, so the flag has to be taken from the matching task rather than
    // from the first one.
    answerWith("secretary.action", "<results><state>1</state><task><tid>3</tid></task>"
                                   "<task><tid>15</tid><autoattarmyflag>1</autoattarmyflag></task></results>");
    press(special, "stop");
    // Two replies are due, one for the removal and one for the task list.
    deliver(++answered_);
    deliver(++answered_);
    // Searches all queries, because the task list request comes after the removal.
    EXPECT_THAT(queries(), testing::Contains(HasSubstr("secretary!removeTask.action?tid=15&")));
    EXPECT_EQ(player_->getAutoattarmyflag(), 1);
    EXPECT_EQ(text(special->getInfo(), "autoattarmyflag"), "1");
    EXPECT_FALSE(special->getTime()->isVisible());
    EXPECT_FALSE(special->getGold()->isVisible());
    EXPECT_FALSE(special->getUseGold()->isVisible());
}

TEST_F(WKWarMapArmyPanelsTest, TheCountButtonsAndTypedNumbers)
{
    WKWarMapArmySpecialPanel* special = openSpecial();
    ASSERT_NE(special, nullptr);
    // Despite their names, the Plus buttons count down and the Add buttons count up.
    press(special, "goldPlus");
    EXPECT_EQ(special->getGold()->getText(), "0") << "not below 0";
    press(special, "goldAdd");
    EXPECT_EQ(special->getGold()->getText(), "1");
    press(special, "timeAdd");
    EXPECT_EQ(special->getTime()->getText(), "13");
    special->getTime()->setText("0");
    press(special, "timePlus");
    // The button may leave the count at 0, while a typed 0 is replaced once editing ends.
    EXPECT_EQ(special->getTime()->getText(), "0");

    // Setting the text does not correct it, so the end of editing is reported by hand. Text
    // without a number and a plain 0 both return to the 12 orders.
    for (const char* typed : {"", "abc", "0"}) {
        special->getTime()->setText(typed);
        special->editBoxEditingDidEnd(special->getTime());
        EXPECT_EQ(special->getTime()->getText(), "12") << typed;
    }
    special->getTime()->setText("007");
    special->editBoxEditingDidEnd(special->getTime());
    EXPECT_EQ(special->getTime()->getText(), "7");
    // The gold field has its own fallback: empty becomes 0, not 12. The handler tells the two
    // fields apart by the box passed in.
    special->getGold()->setText("");
    special->editBoxEditingDidEnd(special->getGold());
    EXPECT_EQ(special->getGold()->getText(), "0");
}

// Runs the refusal test once for each failure form that carries a message, since the recovery
// depends on the server's words.
INSTANTIATE_TEST_SUITE_P(Forms, WKWarMapArmyPanelsTestMessageForms, testing::ValuesIn(support::kMessageFailureForms),
                         support::failureCaseName);

}  // namespace
