// The challenge pages and the region popups opened from replies: recommended opponents on the
// page and the popup, the search for an opponent's city and its attack, the history's lists,
// the investment offers and the automatic attack's log.
#include "region/WKRecommandBattleCell.h"

#include "regionTestSupport.h"
#include "support/failureForms.h"

#include "framework/WKInfoPanelPage.h"
#include "widgets/WKRadioOptionControl.h"
#include "region/WKRecommandBattleReportCell.h"
#include "region/WKRecommandBattleReportPage.h"
#include "region/WKRegionCityAttLogPanel.h"
#include "region/WKRegionTouziPanel.h"
#include "region/regionRequests.h"
#include "framework/WKLabel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class WKRecommandBattleTest : public regiontest::RegionMapTest {
protected:
    WKRecommandBattleTest()
    {
        // EXPECT instead of ASSERT, because a fatal assertion returns from its function with a
        // value, which a constructor cannot do. The streamed name tells which layout failed.
        for (const char* layout : {"tiaozhan", "duizhanlishi", "touzitankuang", "diqu_saotaoxiangqing"})
            EXPECT_TRUE(installLayout(layout)) << layout;
    }

    // Looks at direct children only and keeps their order, so index i in a test is the i-th card
    // added to the page or popup.
    std::vector<WKRecommandBattleCell*> cardsOf(engine::Node* holder) const
    {
        std::vector<WKRecommandBattleCell*> cards;
        for (engine::Node* child : holder->getChildren()) {
            if (auto* card = dynamic_cast<WKRecommandBattleCell*>(child)) cards.push_back(card);
        }
        return cards;
    }

    template <typename Panel>
    Panel* topPanel() const
    {
        engine::Array* panels = main_->getPanelLayer()->getPanels();
        // The last entry is the panel on top. No list, an empty list and a top panel of another
        // type all give null, so one null check in the test covers the three cases.
        return panels && panels->count() ? dynamic_cast<Panel*>(panels->lastObject()) : nullptr;
    }

    std::vector<std::string> texts(engine::Array* rows, const char* key) const
    {
        std::vector<std::string> all;
        // The cast is unchecked: the rows passed in have to be dictionaries.
        for (engine::Object* row : *rows) all.push_back(region::textAt(static_cast<engine::Dictionary*>(row), key));
        return all;
    }
};

TEST_F(WKRecommandBattleTest, PageShowsTheFirstThreeOpponents)
{
    // Queued before the page exists, because the page sends its query without the test pressing
    // anything.
    answer("getComboList", "getComboList.xml");
    engine::Ref<WKRecommandBattlePage> page(WKRecommandBattlePage::create());
    ASSERT_NE(page.get(), nullptr);
    main_->getPanelLayer()->addChild(page);
    deliver(1);
    EXPECT_THAT(queries(), ElementsAre(StartsWith("battle!getComboList.action?")));
    const std::vector<WKRecommandBattleCell*> cards = cardsOf(page);
    ASSERT_EQ(cards.size(), 3u);
    // Cards are 280 apart: 40, 40 + 280, 40 + 560.
    const float xs[] = {40, 320, 600};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(cards[i]->isVisible());
        EXPECT_EQ(cards[i]->getPosition().x, xs[i]);
    }
    EXPECT_EQ(cards[0]->getNameLabel()->getString(), "甲");
    EXPECT_EQ(cards[0]->getLevelLabel()->getString(), "10级");
    EXPECT_EQ(cards[0]->getLegionLabel()->getString(), "军团: 虎豹");
    EXPECT_EQ(cards[0]->getLocationLabel()->getString(), "位置: 襄阳2号地区");
    EXPECT_EQ(cards[0]->getFlagLabel()->getString(), "曹");
    // Short lists leave the later cards' texts as they were.
    EXPECT_EQ(cards[2]->getLegionLabel()->getString(), "军团:");
    EXPECT_EQ(cards[2]->getFlagLabel()->getString(), "旗");
}

TEST_F(WKRecommandBattleTest, PopupShowsEveryOpponentAndStaysUnderOthers)
{
    // The popup is handed the reply at creation, where the page above fetches its own. It makes a
    // card for each of the five opponents, at 100, 300, 500, 700 and 900, instead of stopping at
    // three.
    engine::Ref<WKRecommandBattlePanel> popup(WKRecommandBattlePanel::create("ui/tiaozhan", reply("getComboList.xml")));
    ASSERT_NE(popup.get(), nullptr);
    const std::vector<WKRecommandBattleCell*> cards = cardsOf(popup);
    ASSERT_EQ(cards.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cards[i]->getPosition().x, 100 + 200 * i);
    EXPECT_FALSE(popup->getIsMutex());
}

TEST_F(WKRecommandBattleTest, FoundOpponentIsAttackedInHisCity)
{
    engine::Ref<WKRecommandBattlePanel> popup(WKRecommandBattlePanel::create("ui/tiaozhan", reply("getComboListOne.xml")));
    ASSERT_NE(popup.get(), nullptr);
    popup->show();
    harness_.stepFrames(8);
    answer("getAllCity", "lookAreaCity.xml");
    answer("attackOtherAreaCity", "attackOtherAreaCity.xml");
    // Calls the button's action directly. The search reply brought in by the next line supplies
    // city 5, and handling it sends the attack with the same area 7 and scope 2. The attack's own
    // reply is queued but not waited for, since the test looks just at the two requests.
    cardsOf(popup)[0]->gongjiBtnAction();
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("area!getAllCity?areaId=7&scopeId=2&#getAllCity_over",
                                    "world!attackOtherAreaCity?cityId=5&scopeId=2&areaId=7&#attackOtherAreaCity"));
}

TEST_F(WKRecommandBattleTest, OpponentInNoReplyIsNotInReach)
{
    engine::Ref<WKRecommandBattlePanel> popup(WKRecommandBattlePanel::create("ui/tiaozhan", reply("getComboList.xml")));
    ASSERT_NE(popup.get(), nullptr);
    // One reply for each area the search asks about, and the opponent is in none of them. The
    // search must go through all five before it gives up; a sixth request, or an alert before the
    // end, would show a wrong stopping rule.
    for (int i = 0; i < 5; ++i) answer("getAllCity", "getAllCity.xml");
    cardsOf(popup)[1]->gongjiBtnAction();
    deliver(5);
    const std::vector<std::string> asked = sent();
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[4], "area!getAllCity?areaId=9&scopeId=1&#getAllCity_over");
    EXPECT_THAT(alertTexts(), ElementsAre("该玩家不在攻击区域之内"));
    EXPECT_TRUE(noRequestBeyond(5));
}

// Recoveries run once for each form in which the request can fail.
using WKRecommandBattleTestFailureForms = support::EachFailureForm<WKRecommandBattleTest>;

TEST_P(WKRecommandBattleTestFailureForms, SearchWhoseLastReplyFailsStillEnds)
{
    engine::Ref<WKRecommandBattlePanel> popup(WKRecommandBattlePanel::create("ui/tiaozhan", reply("getComboList.xml")));
    ASSERT_NE(popup.get(), nullptr);
    // Replies to one command are used in the order queued, so the four good ones serve the first
    // four areas and the failure falls on the fifth, where the search has to finish. The server's
    // own text must not appear as a second alert.
    for (int i = 0; i < 4; ++i) answer("getAllCity", "getAllCity.xml");
    support::queueFailure(harness_.http(), "getAllCity", form(), "地区不存在");
    cardsOf(popup)[1]->gongjiBtnAction();
    deliver(5);
    // The search ends all the same: the last word is that the player is out of reach.
    EXPECT_THAT(alertTexts(), ElementsAre("该玩家不在攻击区域之内"));
    EXPECT_TRUE(noRequestBeyond(5));
}

INSTANTIATE_TEST_SUITE_P(Forms, WKRecommandBattleTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

TEST_F(WKRecommandBattleTest, HistorySplitsByTheAttackMark)
{
    // The second argument chooses the form: true for the page, false for the popup. Both split the
    // records into report1 and report2, but the page also gets the two counts, stored as text.
    // Here r1 goes to the first list and r2 and r3 to the second, giving "1" and "2".
    engine::Dictionary* page = recommandBattleHistory(reply("getComboList.xml"), true);
    auto* first = dynamic_cast<engine::Array*>(page->objectForKey("report1"));
    auto* second = dynamic_cast<engine::Array*>(page->objectForKey("report2"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_THAT(texts(first, "reportid"), ElementsAre("r1"));
    EXPECT_THAT(texts(second, "reportid"), ElementsAre("r2", "r3"));
    EXPECT_EQ(region::textAt(page, "report1_num"), "1");
    EXPECT_EQ(region::textAt(page, "report2_num"), "2");
    // State 2 shows its own picture on the page only.
    EXPECT_THAT(texts(first, "winPic"), ElementsAre("zhanbao_pic_win2.png"));
    EXPECT_THAT(texts(second, "nationPic"), ElementsAre("tiaozhan_pic_guojia1.png", "tiaozhan_pic_guojia3.png"));
    engine::Dictionary* popup = recommandBattleHistory(reply("getComboList.xml"), false);
    // The same record r1 as above: its picture is win2 on the page and win1 in the popup.
    EXPECT_THAT(texts(static_cast<engine::Array*>(popup->objectForKey("report1")), "winPic"),
                ElementsAre("zhanbao_pic_win1.png"));
    EXPECT_EQ(popup->objectForKey("report1_num"), nullptr);
}

TEST_F(WKRecommandBattleTest, HistoryOfALoneRecordOrNone)
{
    // A single record is still counted as a list of one. A reply without records gives "0" for
    // both counts, so the page always finds text under the count keys.
    engine::Dictionary* one = recommandBattleHistory(reply("getComboListOne.xml"), true);
    EXPECT_EQ(region::textAt(one, "report1_num"), "1");
    engine::Dictionary* none = recommandBattleHistory(reply("ok.xml"), true);
    EXPECT_EQ(region::textAt(none, "report1_num"), "0");
    EXPECT_EQ(region::textAt(none, "report2_num"), "0");
}

TEST_F(WKRecommandBattleTest, TheHistoryRowButtonIsARequesterThatDoesNothing)
{
    engine::Ref<WKRecommandBattleReportCell> cell = WKRecommandBattleReportCell::create();
    ASSERT_NE(cell.get(), nullptr);
    // The row can be passed wherever a requester is expected, so its reply handlers have to exist
    // even though they do nothing.
    EXPECT_NE(dynamic_cast<ClientProtocol*>(cell.get()), nullptr);
    cell->setContentSize(engine::Size(200, 60));
    cell->setPosition(engine::Point(100, 100));
    main_->addChild(cell);
    // Taken after the cell is in place, so the comparison below covers just the tap and the three
    // direct calls.
    const size_t before = harness_.sentRequests();
    tap(cell);
    cell->updateInfo(reply("getComboList.xml"), 0);
    cell->requestDidFinish("fight", reply("getComboList.xml"), nullptr);
    // The failing form of the callback, with no reply and an error text; it must not raise an
    // alert either.
    cell->requestDidFinish("fight", nullptr, "失败");
    EXPECT_EQ(harness_.sentRequests(), before);
    EXPECT_TRUE(alertTexts().empty());
    cell->removeFromParent();
}

TEST_F(WKRecommandBattleTest, InvestmentOffersFollowTheReplysOrder)
{
    engine::Dictionary* data = reply("getInvestInfo.xml");
    // The area id is put into the reply by the opener of the panel; the offers themselves come
    // from the fixture.
    data->setObject(engine::String::create("7"), "areaid");
    engine::Ref<WKRegionTouziPanel> panel(WKRegionTouziPanel::create("ui/touzitankuang", data));
    ASSERT_NE(panel.get(), nullptr);
    WKRadioOptionControl* options = panel->getRandioControl();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->getSubviews()->count(), 3u);
    // Before any choice the first offer counts as chosen. Option indexes start at 0 while the
    // types in this reply start at 1, so index 2 gives type 3.
    EXPECT_EQ(panel->chosenInvestType(), 1);
    options->setSelectedIndex(2);
    EXPECT_EQ(panel->chosenInvestType(), 3);
}

struct InvestCase {
    const char* name;
    // Index to select before confirming; -1 leaves the options untouched.
    int index;
    // The investType expected in the request, as text because it is joined into the query.
    const char* type;
};

// Takes the layouts and helpers from the first base and GetParam from the second, which TEST_P
// needs.
class WKRegionTouziPanelTest : public WKRecommandBattleTest, public testing::WithParamInterface<InvestCase> {};

TEST_P(WKRegionTouziPanelTest, ConfirmSendsTheChosenOffer)
{
    engine::Dictionary* data = reply("getInvestInfo.xml");
    data->setObject(engine::String::create("7"), "areaid");
    engine::Ref<WKRegionTouziPanel> panel(WKRegionTouziPanel::create("ui/touzitankuang", data));
    ASSERT_NE(panel.get(), nullptr);
    panel->show();
    harness_.stepFrames(8);
    if (GetParam().index >= 0) panel->getRandioControl()->setSelectedIndex(GetParam().index);
    answer("investArea", "investArea.xml");
    ASSERT_TRUE(support::tapNode(harness_, panel->getChildByName("queding", -1)));
    deliver(1);
    // The whole request is compared, so an extra parameter would fail the test too. For index 1 it
    // reads areaId=7 and investType=2.
    EXPECT_THAT(sent(), ElementsAre(std::string("world!investArea?areaId=7&investType=") + GetParam().type +
                                    "&#investArea"));
    EXPECT_THAT(floatingTexts(), ElementsAre("投资成功，获得15威望"));
    engine::Array* panels = main_->getPanelLayer()->getPanels();
    // The Ref keeps the panel alive after it closes, so its pointer can still be looked up. A
    // missing panel list counts as closed.
    EXPECT_FALSE(panels && panels->containsObject(panel.get()));
}

// The untouched and top cases expect the same type, which ties the default choice to the first
// offer.
INSTANTIATE_TEST_SUITE_P(Offers, WKRegionTouziPanelTest,
                         testing::Values(InvestCase{"untouched", -1, "1"}, InvestCase{"top", 0, "1"},
                                         InvestCase{"middle", 1, "2"}, InvestCase{"bottom", 2, "3"}),
                         [](const testing::TestParamInfo<InvestCase>& info) { return std::string(info.param.name); });

TEST_F(WKRecommandBattleTest, LogAsksForTheOwnersHistoryAndMarksItsRows)
{
    engine::Dictionary* data = engine::Dictionary::create();
    engine::Dictionary* city = engine::Dictionary::create();
    city->setObject(engine::String::create("601"), "playerid");
    // The owner's id lies one level down, under playerid inside cityDict. Creating the panel is
    // enough to send the history request with it.
    data->setObject(city, "cityDict");
    answer("getAttackHistory", "getAttackHistory.xml");
    engine::Ref<WKRegionCityAttLogPanel> log(WKRegionCityAttLogPanel::create("ui/diqu_saotaoxiangqing", data));
    ASSERT_NE(log.get(), nullptr);
    deliver(1);
    EXPECT_THAT(sent(), ElementsAre("world!getAttackHistory?playerId=601&#getAttackHistory"));
    // Read after the reply has arrived, from the dictionary the content view shows; the rows must
    // already carry their nation and result pictures by then.
    engine::Dictionary* shown = log->getContentView()->getRootDict();
    engine::Array* rows = arrayForKey(shown, "report");
    ASSERT_NE(rows, nullptr);
    EXPECT_THAT(texts(rows, "nationPic"), ElementsAre("tiaozhan_pic_guojia2.png"));
    EXPECT_THAT(texts(rows, "winPic"), ElementsAre("zhanbao_pic_win0.png"));
}

TEST_F(WKRecommandBattleTest, LogOfAnOwnerWithoutAPlainIdAsksNothing)
{
    engine::Dictionary* data = engine::Dictionary::create();
    engine::Dictionary* city = engine::Dictionary::create();
    // Joined into the query as it stands, this id would end the playerId value at 601 and add a
    // second parameter. The panel is still created, but it has to send nothing.
    city->setObject(engine::String::create("601&all=1"), "playerid");
    data->setObject(city, "cityDict");
    engine::Ref<WKRegionCityAttLogPanel> log(WKRegionCityAttLogPanel::create("ui/diqu_saotaoxiangqing", data));
    ASSERT_NE(log.get(), nullptr);
    EXPECT_TRUE(noRequestBeyond(0));
}

}  // namespace
