/*
 * Checks the silver-mine page inside its tab panel: the list with its cooldowns, the scope
 * buttons, occupying, rushing and abandoning a mine, and the history. Opening the page takes two
 * requests, the mine list and then the details of the mine the grid picks by itself, and open()
 * answers both. answered_ carries the running reply number from there, so a test has to deliver
 * each reply it causes, in order. An action on the picked mine closes the tab panel when its reply
 * succeeds and leaves it open when it is refused. The tab panel is held in tabs_, so its state can
 * still be read after it has closed.
 */
#include "resources/WKMinePanel.h"

#include "resources/WKMineHistoryPanel.h"
#include "siteListTestSupport.h"
#include "support/failureForms.h"

#include "engine/base/Ref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kRushQuestion = "抢收将使产量翻倍，但是会隐藏旗号，可能会受到更多玩家的攻击，您确定要抢收吗？";

class WKMinePanelTest : public sitestest::SiteListTest {
protected:
    // Besides the tab page's own layouts, those of the history panel and its rows are installed,
    // because the page opens that panel from one of its buttons.
    WKMinePanelTest()
    {
        for (const char* layout : {"yinkuang", "farm", "yinkuang_xianqing", "sitehistory_cell"})
            EXPECT_TRUE(installLayout(layout));
    }

    // The silver-mine tab opened, its first page data answered with `fixture` and the details
    // of the mine the grid then picks by itself with "mine-details.xml".
    WKMinePanel* open(const std::string& fixture = "minelist.xml")
    {
        // Both replies are queued before the panel is shown: the details are asked for as soon as
        // the list has arrived, with no chance for the test to step in between.
        answer("getYKList.action", fixture);
        answer("getPlayerYKInfo.action", "mine-details.xml");
        tabs_ = WKTabPanel::create("resource.yinkuang");
        if (!tabs_) return nullptr;
        tabs_->show();
        deliver(++answered_);
        harness_.stepFrames(10);
        auto* page = dynamic_cast<WKMinePanel*>(tabs_->getContentView());
        // The details are answered only if a mine was picked, which "mineDict" in the page's data
        // tells. With an empty list no second request goes out, and answered_ stays at 1 instead
        // of 2.
        if (page && page->getRootDict() && page->getRootDict()->objectForKey("mineDict")) deliver(++answered_);
        return page;
    }

    WKListControl* grid(WKMinePanel* page) const { return dynamic_cast<WKListControl*>(page->controlByName("grid", -1)); }
    engine::Node* button(WKMinePanel* page, const char* name) const { return page->controlByName(name, -1); }

    // Picks item `index` of the grid; its details answered.
    void pick(WKMinePanel* page, int index)
    {
        // Picking a mine sends a request of its own. It is answered here, so that the next
        // deliver() in a test belongs to the action under test.
        answer("getPlayerYKInfo.action", "mine-details.xml");
        select(grid(page), index);
        deliver(++answered_);
    }

    std::string visibleScopeButtons(WKMinePanel* page) const
    {
        // Gives "up", "down", "up+down" or "none", always in that order, so one string describes
        // both buttons.
        std::string shown;
        for (const char* name : {"up", "down"})
            if (button(page, name)->isVisible()) shown += shown.empty() ? name : std::string("+") + name;
        return shown.empty() ? "none" : shown;
    }

    // A closed panel has no parent any more, but the Ref in tabs_ still holds it, so asking is
    // possible after it closed.
    bool tabsOpen() const { return tabs_ && tabs_->getParent(); }

    engine::Ref<WKTabPanel> tabs_;
    size_t answered_ = 0;
};

// A row in the summary reads name/end in seconds/milliseconds left, with "-" for a value that is
// not set. An end of 1,400,000,001 is one second ahead and leaves 1000. The players' mines stand
// before those of the local powers, which are numbered 田矿 1, 田矿 2 in their order.
TEST_F(WKMinePanelTest, PageListsPlayersMinesFirstAndNamesTheLocalPowersInOrder)
{
    WKMinePanel* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(queries(), ElementsAre(StartsWith("area!getYKList.action?scopeId=1&"),
                                       StartsWith("area!getPlayerYKInfo.action?cityId=21&scopeId=1&areaId=4&")));
    EXPECT_EQ(page->getScopeCount(), 3);
    // Now is 1,400,000,000 s: 999 ms leave nothing, 1,500 ms one whole second.
    EXPECT_EQ(rowSummary(page->getRootDict(), "city"),
              "刘备/1400000000/0 孙权/1400000001/1000 曹孟德/-/- 田矿 1/-/0 田矿 2/-/0");
}

// With three scopes, the page starts on 1 and goes to 2, 3 and back to 2. The first scope offers
// only "down", the last only "up", the middle one both.
TEST_F(WKMinePanelTest, ScopeButtonsWalkTheScopes)
{
    WKMinePanel* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(visibleScopeButtons(page), "down");
    std::vector<std::string> shown;

    const size_t opened = answered_;
    for (const char* move : {"down", "down", "up"}) {
        answer("getYKList.action", "minelist.xml");
        answer("getPlayerYKInfo.action", "mine-details.xml");
        tap(button(page, move));
        // Each move brings a new list and then the details of the mine picked from it, hence two
        // replies per tap.
        deliver(++answered_);
        deliver(++answered_);
        shown.push_back(visibleScopeButtons(page));
    }
    EXPECT_THAT(shown, ElementsAre("up+down", "up", "up+down"));
    std::vector<std::string> lists;
    const std::vector<std::string> all = queries();
    // The queries of the opening are skipped. The details requests in between are left out, and
    // each list query is cut after 32 characters, just behind the "&" that ends the scope number.
    for (auto query = all.begin() + static_cast<long>(opened); query != all.end(); ++query)
        if (query->find("getYKList") != std::string::npos) lists.push_back(query->substr(0, 32));
    EXPECT_THAT(lists, ElementsAre("area!getYKList.action?scopeId=2&", "area!getYKList.action?scopeId=3&",
                                   "area!getYKList.action?scopeId=2&"));
    EXPECT_EQ(opened, 2u);
}

// A holder's cooldown at and past the limits, as an end ("endcd", seconds) or as what is left
// ("cd", milliseconds); now is 1,400,000,000 s. The milliseconds left never wrap, never go below 0.
struct CooldownLimitCase {
    // `field` is the piece of XML put into the mine's record, `row` the summary expected for it.
    const char* name;
    const char* field;
    const char* row;
};

// Worked through: 2147483647 - 1400000000 = 747483647 s, so 747483647000 ms. For the largest end
// the product would not fit in 64 bits and stays at the maximum; an end in the past gives 0. A
// "cd" of 9999999999 ms is cut to 9999999 whole seconds, which gives the end 1409999999. "1e10" is
// read as 1 ms, less than a second, so the end is now. -1 sets neither value.
const CooldownLimitCase kCooldownLimits[] = {
    {"EndAtTheLargestInt", "<endcd>2147483647</endcd>", "张三/2147483647/747483647000"},
    {"EndAtTheLargestSixtyFourBitNumber", "<endcd>9223372036854775807</endcd>",
     "张三/9223372036854775807/9223372036854775807"},
    {"EndAtTheSmallestSixtyFourBitNumber", "<endcd>-9223372036854775808</endcd>", "张三/-9223372036854775808/0"},
    {"LeftPastTheIntRange", "<cd>9999999999</cd>", "张三/1409999999/9999999000"},
    {"LeftWithAnExponentReadsItsDigits", "<cd>1e10</cd>", "张三/1400000000/0"},
    {"LeftMinusOneSetsNoEnd", "<cd>-1</cd>", "张三/-/-"},
};

class WKMinePanelCooldownLimitTest : public WKMinePanelTest, public testing::WithParamInterface<CooldownLimitCase> {};

// The list is built around the field as text, with one mine only. The tab panel is opened by hand,
// as open() takes the name of a fixture; the list's reply alone is enough for the row to be
// filled.
TEST_P(WKMinePanelCooldownLimitTest, RowsCountTheCooldownWithoutWrapping)
{
    answerWith("getYKList.action", std::string("<results><state>1</state><scopecount>1</scopecount><city><cityid>7</cityid>"
                                               "<areaid>2</areaid><scopeid>1</scopeid><playername>张三</playername>"
                                               "<playerid>5</playerid>") + GetParam().field + "</city></results>");
    answer("getPlayerYKInfo.action", "mine-details.xml");
    engine::Ref<WKTabPanel> tabs(WKTabPanel::create("resource.yinkuang"));
    ASSERT_NE(tabs, nullptr);
    tabs->show();
    deliver(1);
    auto* page = dynamic_cast<WKMinePanel*>(tabs->getContentView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(rowSummary(page->getRootDict(), "city"), GetParam().row);
    tabs->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(Limits, WKMinePanelCooldownLimitTest, testing::ValuesIn(kCooldownLimits),
                         [](const auto& info) { return std::string(info.param.name); });

// The reply holds a single mine, which must still become a list with one row. With only one scope
// there is nowhere to go, so neither button shows.
TEST_F(WKMinePanelTest, SingleScopeShowsNoScopeButtonsAndALoneMineIsAList)
{
    WKMinePanel* page = open("minelist-one.xml");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(visibleScopeButtons(page), "none");
    EXPECT_EQ(rowSummary(page->getRootDict(), "city"), "田矿 1/-/0");
}

// Index 3 is the fourth row, the first local-power mine after the three players' mines. It is
// attacked with the id -1.
TEST_F(WKMinePanelTest, OccupyingALocalPowerMineSendsTheLocalPowersId)
{
    WKMinePanel* page = open();
    ASSERT_NE(page, nullptr);
    pick(page, 3);
    answer("attackCity.action", "history-fight.xml");
    tap(button(page, "zhanling"));
    deliver(++answered_);

    EXPECT_THAT(queries().back(), StartsWith("area!attackCity.action?areaId=4&scopeId=1&toCityId=5&id=-1&"));
    ASSERT_NE(battlePlayer(), nullptr);
    EXPECT_EQ(tempValue("battleType"), "singleBattle_m");
    EXPECT_FALSE(tabsOpen());
    battlePlayer()->removeFromParent();
}

// Row 0 is the mine with city id 21, and its holder's id, 502, is sent. The reply has no fight in
// it, yet the page closes as it does after one with a battle.
TEST_F(WKMinePanelTest, OccupyingAPlayersMineSendsTheHoldersId)
{
    WKMinePanel* page = open();
    ASSERT_NE(page, nullptr);
    pick(page, 0);
    answer("attackCity.action", "sitelist-done.xml");
    tap(button(page, "zhanling"));
    deliver(++answered_);
    EXPECT_THAT(queries().back(), StartsWith("area!attackCity.action?areaId=4&scopeId=1&toCityId=21&id=502&"));
    EXPECT_EQ(battlePlayer(), nullptr) << "no report, no battle";
    EXPECT_FALSE(tabsOpen());
}

// `command` is the start of the full query expected after accepting; the test also cuts from it
// the name under which the reply is queued.
struct QuestionCase {
    const char* name;
    const char* button;
    const char* question;
    const char* command;
};

// Both commands carry the id of the same picked mine, 30: rushing sends it as cityId, abandoning
// as resourceId together with the resource type 2.
const QuestionCase kQuestionCases[] = {
    {"Rush", "qiangshou", kRushQuestion, "area!rushCity.action?areaId=4&scopeId=1&cityId=30&"},
    {"Abandon", "fangqi", "您确定要放弃该银矿吗？",
     "area!abandonResource.action?areaId=4&scopeId=1&resourceId=30&resourceType=2&"},
};

class WKMinePanelQuestionTest : public WKMinePanelTest, public testing::WithParamInterface<QuestionCase> {};

TEST_P(WKMinePanelQuestionTest, AsksFirstThenSendsAndCloses)
{
    WKMinePanel* page = open();
    ASSERT_NE(page, nullptr);
    pick(page, 1);
    // Counted after pick(), which sends a details request itself. From here on nothing may go out
    // until the question is accepted.
    const size_t before = queries().size();
    tap(button(page, GetParam().button));
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().question));
    EXPECT_TRUE(noRequestBeyond(before));

    // Skips the five characters of "area!" and takes the next twelve: "rushCity.act" for one case,
    // "abandonResou" for the other. That piece is enough to tell the two requests apart.
    answer(std::string(GetParam().command).substr(5, 12), "sitelist-done.xml");
    accept();
    deliver(++answered_);
    EXPECT_THAT(queries().back(), StartsWith(GetParam().command));
    EXPECT_FALSE(tabsOpen());
}

// The question is asked even with no mine picked; it is the acceptance that finds nothing to act
// on. The one request allowed is the list itself, and the page stays open.
TEST_P(WKMinePanelQuestionTest, WithoutASelectedMineAcceptingSendsNothing)
{
    WKMinePanel* page = open("minelist-empty.xml");
    ASSERT_NE(page, nullptr);
    tap(button(page, GetParam().button));
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().question));
    accept();
    harness_.stepFrame();
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_TRUE(tabsOpen());
}

INSTANTIATE_TEST_SUITE_P(Questions, WKMinePanelQuestionTest, testing::ValuesIn(kQuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKMinePanelTest, OccupyingWithoutASelectedMineSendsNothing)
{
    WKMinePanel* page = open("minelist-empty.xml");
    // An empty list leaves no rows, so the summary is an empty string. The page is tested for null
    // here because this line comes before the assertion.
    EXPECT_EQ(rowSummary(page ? page->getRootDict() : nullptr, "city"), "");
    ASSERT_NE(page, nullptr);
    tap(button(page, "zhanling"));
    harness_.stepFrame();
    EXPECT_TRUE(noRequestBeyond(1));
}

// Recoveries run once for each form in which the request can fail.
using WKMinePanelTestFailureForms = support::EachFailureForm<WKMinePanelTest>;

// The text speaks of a cooldown, but the page shows it like any other refusal and asks for no
// price. The tabs stay open, so the player can go on from the same list.
TEST_P(WKMinePanelTestFailureForms, RefusalShowsTheServersTextAndThePageStays)
{
    WKMinePanel* page = open();
    ASSERT_NE(page, nullptr);
    pick(page, 0);
    support::queueFailure(harness_.http(), "attackCity.action", form(), "军令冷却中");
    tap(button(page, "zhanling"));
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("军令冷却中")));
    EXPECT_TRUE(tabsOpen());
}

TEST_F(WKMinePanelTest, HistoryOpensOverTheListAndReplaysItsReport)
{
    WKMinePanel* page = open();
    ASSERT_NE(page, nullptr);
    tap(button(page, "xiangqing"));
    harness_.stepFrames(10);
    WKMineHistoryPanel* history = nullptr;
    // The page does not hand out the panel it opens, so it is looked for among the children of the
    // panel layer.
    for (engine::Node* child : main_->getPanelLayer()->getChildren())
        if (auto* panel = dynamic_cast<WKMineHistoryPanel*>(child)) history = panel;
    ASSERT_NE(history, nullptr);
    // The history gets the page's own data as its info, which is where its "attack" rows come
    // from.
    EXPECT_EQ(history->getInfo(), page->getRootDict());

    auto* rows = dynamic_cast<WKListContainer*>(history->getChildByName("attack", -1));
    answer("fight.action", "history-fight.xml");
    tap(rowControl(rows, 0, "reportCell"));
    // The numbering goes on from the page's two replies, so the replay is number 3. Unlike the
    // fight for a mine, it is marked "singleBattle_n".
    deliver(++answered_);
    EXPECT_THAT(queries().back(), StartsWith("fight.action?id=4501&"));
    ASSERT_NE(battlePlayer(), nullptr);
    EXPECT_EQ(tempValue("battleType"), "singleBattle_n");
    battlePlayer()->removeFromParent();
}

TEST_F(WKMinePanelTest, PageClosedBeforeItsReplyHearsNothing)
{
    WKMinePanel* page = open();
    ASSERT_NE(page, nullptr);
    pick(page, 3);
    answer("attackCity.action", "history-fight.xml");
    tap(button(page, "zhanling"));
    engine::WeakRef<WKMinePanel> alive(page);
    tabs_->close();
    // The fixture's own reference has to go as well. The tab panel would otherwise live on and
    // keep its page alive, and the weak reference below would not be null.
    tabs_ = nullptr;
    harness_.drain();
    ASSERT_EQ(alive.get(), nullptr);
    // The attack's reply arrives only after the page is gone. It contains a fight, so a battle
    // would appear here if anything still listened for it.
    deliver(++answered_);
    EXPECT_EQ(battlePlayer(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forms, WKMinePanelTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
