// The region city panel opened from a tapped city: its slider, the single attack with the paid
// cooldown recovery, the automatic attack's start, progress and stop, the log over it and the
// mail, flag and message popups it hands on to.
#include "region/WKRegionCityPanel.h"

#include "regionTestSupport.h"
#include "support/failureForms.h"

#include "battle/WKSingleBattleResultView.h"
#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "framework/WKTabPanel.h"
#include "region/WKRecommandBattleCell.h"
#include "region/WKRegionCityAttLogPanel.h"
#include "region/WKRegionFlagPanel.h"
#include "region/regionRequests.h"
#include "social/WKMailWritePanel.h"
#include "widgets/WKValueLabel.h"

#include "engine/ui/EditBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The refusal that leads to the paid recovery. The panel tells it from other refusals by its
// wording: with another text the same failure ends in a plain alert.
const char kCooldown[] = "军令还没有冷却，请稍候";

// Opens the panel the way a player does and then separates the requests of the opening from those
// of the test. The usual order is openPanel, a further deliver if the city is under automatic
// attack, markOpened, then press and panelQueries. answered_ is raised before each deliver, which
// takes the running total of replies and not the number of new ones.
class WKRegionCityPanelTest : public regiontest::RegionMapTest {
protected:
    WKRegionCityPanelTest()
    {
        for (const char* layout : {"diqu_chengchixinxi", "diqu_saotaoxiangqing", "diqu_xiugaiqihao",
                                   "diqu_xiugailiuyan", "youjian_xiexin"})
            EXPECT_TRUE(installLayout(layout)) << layout;
        // Becomes the slider's maximum and its first value. The panel takes it over when it opens,
        // so a test that wants another number sets it before openPanel.
        player_->setToken(6);
    }

    // The panel of the city in the slot, opened by a tap; the requests so far counted.
    WKRegionCityPanel* openPanel(const char* slotKey = "1")
    {
        // A city under automatic attack asks for the progress at once.
        if (std::string(slotKey) == "5") answer("getLeftAttackInfo", "getLeftAttackInfo.xml");
        openShown();
        answer("getPlayerInfo", "getPlayerInfo.xml");
        // The tap asks for the player's info, and the panel opens when that reply arrives.
        tap(slot(slotKey));
        deliver(++answered_);
        harness_.stepFrames(8);
        // Null when the panel did not open, which is why tests assert on the returned pointer
        // before they go on.
        panel_ = topPanel<WKRegionCityPanel>();
        return panel_.get();
    }

    template <typename Panel>
    Panel* topPanel() const
    {
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        // Also null when a panel of another type is on top.
        return panels && panels->count() ? dynamic_cast<Panel*>(panels->lastObject()) : nullptr;
    }

    bool panelOpen() const
    {
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        // Searches the whole list by pointer, so a panel covered by another still counts as open.
        // panel_ is a Ref, so the pointer stays good after the panel has closed.
        return panels && panels->containsObject(panel_.get());
    }

    void press(const char* name)
    {
        engine::Node* control = panel_->getChildByName(name, -1);
        // A fatal assertion returns from press alone: the failure is recorded, but the calling
        // test runs on.
        ASSERT_NE(control, nullptr) << name;
        ASSERT_TRUE(support::tapNode(harness_, control)) << name;
    }

    // The queries sent after the panel opened.
    std::vector<std::string> panelQueries(size_t count)
    {
        // Waits for the opening queries plus count new ones and returns just the new ones. With
        // opened_ at 3 and count 4 it asks for 7 and drops the first 3. Without markOpened before
        // it, opened_ is 0 and the opening queries come back as well.
        const std::vector<std::string> all = queriesAfter(opened_ + count);
        return std::vector<std::string>(all.begin() + static_cast<long>(opened_), all.end());
    }

    void markOpened() { opened_ = queries().size(); }

    engine::Ref<WKRegionCityPanel> panel_;
    size_t opened_ = 0;
};

TEST_F(WKRegionCityPanelTest, SliderRunsFromOneToThePlayersOrders)
{
    ASSERT_NE(openPanel(), nullptr);
    WKRegionCityAttSlider* slider = panel_->getAttSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->getMaximumValue(), 6);
    EXPECT_FLOAT_EQ(slider->getMinimumValue(), 1);
    // The slider starts at its maximum, so a player who does not touch it spends all 6 orders.
    EXPECT_FLOAT_EQ(slider->getValue(), 6);
    EXPECT_EQ(panel_->chosenTimes(), 6);
    EXPECT_EQ(region::textAt(panel_->getInfo(), "skinPic"), "newworld_pic_weicheng1.png");
}

TEST_F(WKRegionCityPanelTest, AskForProgressOnlyForACityUnderAutomaticAttack)
{
    ASSERT_NE(openPanel("5"), nullptr);
    const std::vector<std::string> asked = queriesAfter(4);
    // An ordinary city opens with three requests; the fourth, at index 3, is the progress query
    // for the city under attack.
    EXPECT_THAT(asked[3], StartsWith("world!getLeftAttackInfo.action?"));
    // openPanel waits for the player's info but not for the progress, so the tests on city 5 bring
    // in this reply themselves.
    deliver(++answered_);
    EXPECT_EQ(region::textAt(panel_->getInfo(), "cd"), "3600000");
    EXPECT_TRUE(noRequestBeyond(4));
}

TEST_F(WKRegionCityPanelTest, NoProgressQueryForAnOrdinaryCity)
{
    ASSERT_NE(openPanel("1"), nullptr);
    EXPECT_TRUE(noRequestBeyond(3));
}

// Recoveries run once for each form in which the request can fail.
using WKRegionCityPanelTestMessageForms = support::EachFailureForm<WKRegionCityPanelTest>;
using WKRegionCityPanelTestFailureForms = support::EachFailureForm<WKRegionCityPanelTest>;

TEST_P(WKRegionCityPanelTestMessageForms, CooldownRecoveryIsPaidAndTheAttackGoesAgain)
{
    ASSERT_NE(openPanel(), nullptr);
    markOpened();
    // The two attack replies are used in the order queued: the first attack is refused and the
    // repeated one goes through.
    support::queueFailure(harness_.http(), "attackOtherAreaCity", form(), kCooldown);
    answer("cdRecover", "cdRecover.xml");
    answer("cdRecoverConfirm", "ok.xml");
    answer("attackOtherAreaCity", "attackOtherAreaCity.xml");
    press("gongji");
    deliver(++answered_);
    // The first delivery brings the refusal, which makes the panel ask for the price; the second
    // brings the price, here 30 gold, and with it the question.
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre("征战时间还未冷却，您是否要花费30金币继续？"));
    EXPECT_TRUE(panelOpen());
    // "1" accepts and sends the confirmation. Its reply sends the attack again with the same city,
    // scope and area, and the last delivery answers that one.
    answerAlert("1");
    deliver(++answered_);
    deliver(++answered_);
    EXPECT_THAT(panelQueries(4),
                ElementsAre(StartsWith("world!attackOtherAreaCity.action?cityId=1&scopeId=2&areaId=7&"),
                            StartsWith("battle!cdRecover.action?"), StartsWith("battle!cdRecoverConfirm.action?"),
                            StartsWith("world!attackOtherAreaCity.action?cityId=1&scopeId=2&areaId=7&")));
    // Without a fight to play the panel closes all the same.
    EXPECT_FALSE(panelOpen());
}

TEST_P(WKRegionCityPanelTestMessageForms, DecliningThePaymentSendsNoConfirmation)
{
    ASSERT_NE(openPanel(), nullptr);
    markOpened();
    support::queueFailure(harness_.http(), "attackOtherAreaCity", form(), kCooldown);
    answer("cdRecover", "cdRecover.xml");
    press("gongji");
    deliver(++answered_);
    deliver(++answered_);
    // "0" declines. The count stays at two, the refused attack and the price query, and the panel
    // remains so the player can try again.
    answerAlert("0");
    EXPECT_TRUE(noRequestBeyond(opened_ + 2));
    EXPECT_TRUE(panelOpen());
}

TEST_P(WKRegionCityPanelTestMessageForms, RecoveryWithoutAPriceShowsTheRefusal)
{
    ASSERT_NE(openPanel(), nullptr);
    markOpened();
    support::queueFailure(harness_.http(), "attackOtherAreaCity", form(), kCooldown);
    answer("cdRecover", "cdRecoverFree.xml");
    press("gongji");
    deliver(++answered_);
    deliver(++answered_);
    // With no price in the reply there is nothing to offer, so the alert shows the attack's own
    // refusal, which the panel has to keep while it asks for the price.
    EXPECT_THAT(alertTexts(), ElementsAre(failureText(kCooldown)));
    EXPECT_TRUE(noRequestBeyond(opened_ + 2));
}

TEST_P(WKRegionCityPanelTestFailureForms, OtherRefusalIsShownAndThePanelStays)
{
    ASSERT_NE(openPanel(), nullptr);
    support::queueFailure(harness_.http(), "attackOtherAreaCity", form(), "对方处于保护期");
    press("gongji");
    // One delivery is enough here: a text other than the cooldown's goes straight to the alert,
    // with no price query between.
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("对方处于保护期")));
    EXPECT_TRUE(panelOpen());
}

TEST_P(WKRegionCityPanelTestFailureForms, NoOrdersRefusalIsShownAsTheServerWordsIt)
{
    // The battle player's tutorial question answers no for every text, so even the refusal its
    // tutorial knows goes to an alert, worded as the server sent it.
    ASSERT_NE(openPanel(), nullptr);
    support::queueFailure(harness_.http(), "attackOtherAreaCity", form(), "你没有可用的军令");
    press("gongji");
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("你没有可用的军令")));
    EXPECT_TRUE(panelOpen());
}

TEST_F(WKRegionCityPanelTest, FoughtAttackIsReplayedOnTheTopLayerAndThePanelCloses)
{
    ASSERT_NE(openPanel("5"), nullptr);
    // Brings in the progress reply before markOpened, so the attack is the one query counted
    // below.
    deliver(++answered_);
    markOpened();
    answer("attackOtherAreaCity", "attackOtherAreaCityFight.xml");
    press("gongji");
    deliver(++answered_);
    EXPECT_THAT(panelQueries(1), ElementsAre(StartsWith("world!attackOtherAreaCity.action?cityId=5&scopeId=2&areaId=7&")));
    // The fight is not a panel: it is looked for among the top layer's children.
    WKSingleBattleView* battle = nullptr;
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        if (auto* view = dynamic_cast<WKSingleBattleView*>(child)) battle = view;
    ASSERT_NE(battle, nullptr);
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // The kind of fight is left in the shared store, where it is read again when the player leaves
    // the result; it decides whether the region map is reloaded.
    EXPECT_EQ(region::textAt(store->getTempInfo(), "battleType"), "singleBattle_a");
    ASSERT_NE(store->getSingleBattleXmlInfo(), nullptr);
    EXPECT_EQ(store->getSingleBattleXmlInfo()->getDefender()->getPlayerName(), "夏侯惇");
    EXPECT_FALSE(panelOpen());
    EXPECT_THAT(alertTexts(), IsEmpty());
}

// The region map over the new world map, as the shell reloads it only there.
class WKRegionFightTest : public WKRegionCityPanelTest {
protected:
    WKRegionFightTest()
    {
        answer("getNewArea", "ok.xml");
        answer("getNewAreaTreasureInfo", "ok.xml");
        main_->showNewWorld();
        // One delivery for each of the two replies queued above, so that neither is still pending
        // when a test starts counting.
        deliver(++answered_);
        deliver(++answered_);
        // Taken after the switch, so that it points at the new world scene and not at the one it
        // replaced.
        base_ = main_->getCurrentScene();
    }

    // Null also serves as the sign that the fight has left the screen.
    WKSingleBattleView* battleOnTop() const
    {
        for (engine::Node* child : main_->getTopLayer()->getChildren())
            if (auto* view = dynamic_cast<WKSingleBattleView*>(child)) return view;
        return nullptr;
    }

    // The fight's result screen, once it has come to rest.
    WKSingleBattleResultView* resultOf(WKSingleBattleView* battle)
    {
        // Ends the fight at once instead of playing it through.
        battle->end(nullptr);
        for (int frame = 0; frame < 120; ++frame) {
            for (engine::Node* child : battle->getChildren()) {
                auto* result = dynamic_cast<WKSingleBattleResultView*>(child);
                // A result that is still moving in is passed over, since the test is going to tap
                // a button on it.
                if (result && result->getNumberOfRunningActions() == 0) return result;
            }
            harness_.stepFrame();
        }
        // After 120 frames without a settled result the caller gets null and fails on its
        // assertion, so the loop cannot hang the run.
        return nullptr;
    }
};

TEST_F(WKRegionFightTest, LeavingTheResultReloadsTheRegionMapAndEveryOpenChallengePage)
{
    ASSERT_STREQ(main_->getCurrentScene()->getClassName(), "WKNewWorldScene");
    ASSERT_NE(openPanel("5"), nullptr);
    deliver(++answered_);
    answer("attackOtherAreaCity", "attackOtherAreaCityFight.xml");
    press("gongji");
    deliver(++answered_);
    // Keeps the view alive after it is taken off the top layer.
    engine::Ref<WKSingleBattleView> battle(battleOnTop());
    ASSERT_NE(battle.get(), nullptr);
    // A challenge page open in its tab panel, and a tab panel showing another page.
    answer("getComboList", "getComboList.xml");
    WKTabPanel* tabs = WKTabPanel::create();
    WKRecommandBattlePage* page = WKRecommandBattlePage::create();
    ASSERT_NE(page, nullptr);
    tabs->addChild(page);
    // The reload finds a challenge page as the content view of a tab panel; adding it as a child
    // alone would not show the page as the open one.
    tabs->setContentView(page);
    tabs->show();
    deliver(++answered_);
    // Has no challenge page as its content, so the reload must pass over it: a single getComboList
    // query is expected below, not two.
    WKTabPanel* other = WKTabPanel::create();
    other->show();
    harness_.stepFrames(8);
    // Set after the page's own first query, so that just the queries of the reload are counted.
    markOpened();

    WKSingleBattleResultView* result = resultOf(battle.get());
    ASSERT_NE(result, nullptr);
    answer("getAllCity", "getAllCity.xml");
    answer("getComboList", "getComboList.xml");
    ASSERT_TRUE(support::tapNode(harness_, result->getChildByTag(WKSingleBattleResultView::kBackTag)));
    EXPECT_EQ(battleOnTop(), nullptr);
    // Order matters here: the region map is asked for first and the open challenge page second.
    EXPECT_THAT(panelQueries(2), ElementsAre(StartsWith("area!getAllCity.action?areaId=7&scopeId=2&"),
                                             StartsWith("battle!getComboList.action?")));
    deliver(++answered_);
    deliver(++answered_);
    EXPECT_TRUE(noRequestBeyond(opened_ + 2));
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(WKRegionFightTest, LeavingAnotherKindOfFightReloadsNothing)
{
    ASSERT_NE(openPanel("5"), nullptr);
    deliver(++answered_);
    answer("attackOtherAreaCity", "attackOtherAreaCityFight.xml");
    press("gongji");
    deliver(++answered_);
    engine::Ref<WKSingleBattleView> battle(battleOnTop());
    ASSERT_NE(battle.get(), nullptr);
    // Changes the kind after the fight has begun and before its result is left. The view must
    // still go away, but with this value neither the map nor a page is asked for again.
    WKPlayerDataManager::sharedInstance()->getTempInfo()->setObject(engine::String::create("singleBattle_n"),
                                                                    "battleType");
    markOpened();
    WKSingleBattleResultView* result = resultOf(battle.get());
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(support::tapNode(harness_, result->getChildByTag(WKSingleBattleResultView::kBackTag)));
    EXPECT_EQ(battleOnTop(), nullptr);
    EXPECT_TRUE(noRequestBeyond(opened_));
}

TEST_F(WKRegionCityPanelTest, AutomaticAttackSendsTheChosenTimesAndCloses)
{
    ASSERT_NE(openPanel(), nullptr);
    markOpened();
    // Lies between two whole numbers on purpose. The test does not fix how it is rounded; it
    // demands that chosenTimes, the label and the request agree on the same number.
    panel_->getAttSlider()->setValue(3.6f);
    auto* label = dynamic_cast<WKValueLabel*>(panel_->getChildByName("saotao_num_lable", -1));
    ASSERT_NE(label, nullptr);
    const int times = panel_->chosenTimes();
    EXPECT_EQ(label->getString(), std::to_string(times));
    answer("startAutoAttack", "ok.xml");
    press("saotao_btn");
    // The closing & ends the number, so times=4 could not pass for times=40.
    EXPECT_THAT(panelQueries(1),
                ElementsAre(StartsWith("world!startAutoAttack.action?cityId=1&scopeId=2&areaId=7&times=" +
                                       std::to_string(times) + "&")));
    deliver(++answered_);
    EXPECT_THAT(floatingTexts(), ElementsAre("成功发起扫讨"));
    EXPECT_FALSE(panelOpen());
}

TEST_P(WKRegionCityPanelTestMessageForms, PaidRecoveryStartsTheRefusedAutomaticAttackAgain)
{
    ASSERT_NE(openPanel(), nullptr);
    markOpened();
    support::queueFailure(harness_.http(), "startAutoAttack", form(), kCooldown);
    answer("cdRecover", "cdRecover.xml");
    answer("cdRecoverConfirm", "ok.xml");
    press("saotao_btn");
    deliver(++answered_);
    deliver(++answered_);
    answerAlert("1");
    // The third reply is the confirmation's. Handling it sends the automatic attack again, which
    // is the fourth query and needs no reply for this check.
    deliver(++answered_);
    const std::vector<std::string> asked = panelQueries(4);
    // The repeat carries the original choice: 6, the untouched slider's value, and not a new
    // default.
    EXPECT_THAT(asked[3], StartsWith("world!startAutoAttack.action?cityId=1&scopeId=2&areaId=7&times=6&"));
}

TEST_F(WKRegionCityPanelTest, WithoutOrdersNoAutomaticAttackIsSent)
{
    // Set before the panel opens. The start button can still be pressed, but with no orders the
    // press must not reach the server.
    player_->setToken(0);
    ASSERT_NE(openPanel(), nullptr);
    markOpened();
    press("saotao_btn");
    EXPECT_TRUE(noRequestBeyond(opened_));
}

TEST_F(WKRegionCityPanelTest, StopAsksFirstThenCloses)
{
    ASSERT_NE(openPanel(), nullptr);
    markOpened();
    answer("stopAutoAttack", "ok.xml");
    press("zhongzhi_btn");
    EXPECT_THAT(alertTexts(), ElementsAre("你确定要中止扫讨吗？"));
    answerAlert("1");
    // Expecting exactly one query shows that the press itself sent nothing and the stop went out
    // after the alert was accepted.
    EXPECT_THAT(panelQueries(1), ElementsAre(StartsWith("world!stopAutoAttack.action?")));
    deliver(++answered_);
    EXPECT_FALSE(panelOpen());
}

TEST_F(WKRegionCityPanelTest, LogOpensOverThePanelWhichStays)
{
    ASSERT_NE(openPanel("5"), nullptr);
    deliver(++answered_);
    press("xiangqing_btn");
    harness_.stepFrames(8);
    auto* log = topPanel<WKRegionCityAttLogPanel>();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(panelOpen());
    // The opening of city 5 accounts for four queries, so the fifth and last is the log's, with
    // the city owner's id 601.
    EXPECT_THAT(queriesAfter(5).back(), StartsWith("world!getAttackHistory.action?playerId=601&"));
}

TEST_F(WKRegionCityPanelTest, MailGoesToTheOwnerAndThePanelCloses)
{
    ASSERT_NE(openPanel("5"), nullptr);
    deliver(++answered_);
    press("xinjian");
    harness_.stepFrames(8);
    auto* mail = topPanel<WKMailWritePanel>();
    ASSERT_NE(mail, nullptr);
    // The mail panel takes its addressee under this key, so it holds the owner of the tapped city
    // and not the player who writes.
    EXPECT_EQ(region::textAt(mail->getInfo(), "fromname"), "曹仁");
    EXPECT_FALSE(panelOpen());
}

struct TextPanelCase {
    const char* name;
    // Name of the button on the city panel that opens the popup.
    const char* control;
    const char* command;
    // Name of the one query parameter that carries the typed text.
    const char* parameter;
    const char* success;
};

// Runs on the city panel fixture, because the popup is reached through its buttons; the parameter
// supplies what differs between the two uses.
class WKRegionTextPanelTest : public WKRegionCityPanelTest, public testing::WithParamInterface<TextPanelCase> {};

TEST_P(WKRegionTextPanelTest, TypedTextGoesAsOneEncodedValue)
{
    ASSERT_NE(openPanel(), nullptr);
    markOpened();
    press(GetParam().control);
    harness_.stepFrames(8);
    auto* popup = topPanel<WKRegionTextPanel>();
    ASSERT_NE(popup, nullptr);
    // The city panel gives way to the popup, unlike with the log, which opens over it.
    EXPECT_FALSE(panelOpen());
    auto* field = dynamic_cast<engine::EditBox*>(popup->getChildByTag(1));
    ASSERT_NE(field, nullptr);
    // Holds the characters that would break a query: & would end the value, = could pass for a new
    // pair and # would cut off the rest. They have to arrive as %26, %3D and %23 within one value.
    field->setText("a&b=c#d");
    answer(GetParam().command, "ok.xml");
    engine::Node* confirm = popup->getChildByName("queding", -1);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(support::tapNode(harness_, confirm));
    EXPECT_THAT(panelQueries(1), ElementsAre(StartsWith(std::string("area!") + GetParam().command + ".action?" +
                                                        GetParam().parameter + "=a%26b%3Dc%23d&")));
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().success));
}

TEST_P(WKRegionTextPanelTest, EmptyTextIsSentToo)
{
    ASSERT_NE(openPanel(), nullptr);
    markOpened();
    press(GetParam().control);
    harness_.stepFrames(8);
    auto* popup = topPanel<WKRegionTextPanel>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(support::tapNode(harness_, popup->getChildByName("queding", -1)));
    // Nothing was typed, yet the parameter is still sent, with = followed directly by &.
    EXPECT_THAT(panelQueries(1), ElementsAre(StartsWith(std::string("area!") + GetParam().command + ".action?" +
                                                        GetParam().parameter + "=&")));
}

// One popup class serves both buttons, so the flag and the message run through the same two tests.
INSTANTIATE_TEST_SUITE_P(Twins, WKRegionTextPanelTest,
                         testing::Values(TextPanelCase{"flag", "qihao", "modifyPlayerFlag", "flag", "修改旗号成功！"},
                                         TextPanelCase{"message", "liuyan", "modifyPlayerSign", "sign",
                                                       "修改留言成功！"}),
                         [](const testing::TestParamInfo<TextPanelCase>& info) { return std::string(info.param.name); });

// The cooldown tests depend on the wording of the refusal, so they run over the message forms. The
// suite below checks plain refusals and takes the list kFailureForms instead.
INSTANTIATE_TEST_SUITE_P(Forms, WKRegionCityPanelTestMessageForms, testing::ValuesIn(support::kMessageFailureForms),
                         support::failureCaseName);
INSTANTIATE_TEST_SUITE_P(Forms, WKRegionCityPanelTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
