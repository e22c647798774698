/*
 * Opens the resource tabs on the farm page and drives it by selecting a row and pressing a button,
 * then checks the query, the alerts and whether the tabs closed. The list holds three rows used
 * throughout: 0 is the player's own farm, 1 belongs to another player of the same name, and 2 to
 * the local power. Selecting a row decides which farm a button acts on, so it must come before the
 * press. A command that succeeds closes the tabs, while a refusal leaves them open.
 */
#include "resources/WKFarmPanel.h"

#include "hud/hudActions.h"
#include "resources/WKFarmHistoryPanel.h"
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

class WKFarmPanelTest : public sitestest::SiteListTest {
protected:
    WKFarmPanelTest()
    {
        // The farm page is not the only layout needed: the tabs, the history panel and its cells
        // load theirs during these tests too.
        for (const char* layout : {"farm", "yinkuang", "farm_xianqing", "sitehistory_cell"})
            EXPECT_TRUE(installLayout(layout));
    }

    // The resource tabs opened the HUD's way, on the farm page, its page data answered.
    WKFarmPanel* open()
    {
        answer("getResourceList.action", "farmlist.xml");
        if (!openHudTabPanel("resource.farm")) return nullptr;
        // answered_ keeps the running total that deliver() expects, so each later step adds one to
        // it.
        deliver(++answered_);
        harness_.stepFrames(10);
        for (engine::Node* child : main_->getPanelLayer()->getChildren())
            if (auto* tabs = dynamic_cast<WKTabPanel*>(child)) tabs_ = tabs;
        return tabs_ ? dynamic_cast<WKFarmPanel*>(tabs_->getContentView()) : nullptr;
    }

    WKListControl* grid(WKFarmPanel* page) const { return dynamic_cast<WKListControl*>(page->controlByName("grid", -1)); }
    engine::Node* button(WKFarmPanel* page, const char* name) const { return page->controlByName(name, -1); }
    // A closed panel has lost its parent. The reference in tabs_ keeps the object alive so that
    // this can still be asked.
    bool tabsOpen() const { return tabs_ && tabs_->getParent(); }

    // Null means that no history panel is open, which one test expects.
    WKFarmHistoryPanel* history() const
    {
        for (engine::Node* child : main_->getPanelLayer()->getChildren())
            if (auto* panel = dynamic_cast<WKFarmHistoryPanel*>(child)) return panel;
        return nullptr;
    }

    engine::Ref<WKTabPanel> tabs_;
    size_t answered_ = 0;
};

TEST_F(WKFarmPanelTest, HudOpensTheFarmPageWhichListsPlayersFarmsFirst)
{
    WKFarmPanel* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(queries(), ElementsAre(StartsWith("area!getResourceList.action?")));
    // Both getters must give the same dictionary, not equal copies, so that a change made through
    // one is seen through the other.
    EXPECT_EQ(page->getWebDict(), page->getRootDict());
    // The first row ends in 60000, a remaining time in milliseconds. The first two rows show the
    // same player name, so a name cannot tell whose farm it is.
    EXPECT_EQ(rowSummary(page->getWebDict(), "resource"), "曹孟德/1400000060/60000 曹孟德/-/- 农田 1/-/0");
}

TEST_F(WKFarmPanelTest, OccupyingALocalPowerFarmPlaysTheBattleAndCloses)
{
    WKFarmPanel* page = open();
    ASSERT_NE(page, nullptr);
    // Row 2 has no player behind it, so the attack goes out with id -1, and its resource id is 9.
    select(grid(page), 2);
    answer("attackResource.action", "history-fight.xml");
    tap(button(page, "zhanling"));
    deliver(++answered_);
    EXPECT_THAT(queries().back(), StartsWith("area!attackResource.action?id=-1&resourceId=9&"));
    ASSERT_NE(battlePlayer(), nullptr);
    EXPECT_EQ(tempValue("battleType"), "singleBattle_f");
    // Starting the fight also closes the tabs, so the battle is not covered by them.
    EXPECT_FALSE(tabsOpen());
    battlePlayer()->removeFromParent();
}

TEST_F(WKFarmPanelTest, ServersIdsGoOutOnlyAsPlainIntegers)
{
    WKFarmPanel* page = open();
    ASSERT_NE(page, nullptr);
    select(grid(page), 1);
    // "farmDict" holds the selected farm, so it is changed after the selection and before the
    // press that reads it.
    auto* farm = static_cast<engine::Dictionary*>(page->getRootDict()->objectForKey("farmDict"));
    ASSERT_NE(farm, nullptr);
    farm->setObject(engine::String::create("4&resourceId=1"), "resourceid");
    farm->setObject(engine::String::create("777;x"), "playerid");
    answer("attackResource.action", "sitelist-done.xml");
    tap(button(page, "zhanling"));
    deliver(++answered_);
    // The number at the start of each text is what goes out: "4&resourceId=1" becomes 4 and
    // "777;x" becomes 777.
    EXPECT_THAT(queries().back(), StartsWith("area!attackResource.action?id=777&resourceId=4&"));
    EXPECT_EQ(queries().back().find("resourceId=1"), std::string::npos);
}

struct FarmQuestionCase {
    const char* name;
    const char* button;
    const char* question;
    const char* command;
};

const FarmQuestionCase kFarmQuestionCases[] = {
    {"Rush", "qiangshou", "抢收将使产量翻倍，但是会隐藏旗号，可能会受到更多玩家的攻击，您确定要抢收吗？",
     "area!rushResource.action?resourceId=3&"},
    {"Abandon", "fangqi", "您确定要放弃该农田吗？", "area!abandonResource.action?resourceId=3&resourceType=1&"},
};

class WKFarmPanelQuestionTest : public WKFarmPanelTest, public testing::WithParamInterface<FarmQuestionCase> {};

TEST_P(WKFarmPanelQuestionTest, AsksFirstThenSendsAndCloses)
{
    WKFarmPanel* page = open();
    ASSERT_NE(page, nullptr);
    select(grid(page), 0);
    tap(button(page, GetParam().button));
    EXPECT_THAT(alertTexts(), ElementsAre(GetParam().question));
    // The one request so far is the list itself, so the command has not been sent before the
    // answer.
    EXPECT_TRUE(noRequestBeyond(1));
    // Skipping the five characters of "area!" and taking twelve gives "rushResource" for the first
    // row and "abandonResou" for the second, so that reply is queued under the start of its action
    // name.
    answer(std::string(GetParam().command).substr(5, 12), "sitelist-done.xml");
    accept();
    deliver(++answered_);
    EXPECT_THAT(queries().back(), StartsWith(GetParam().command));
    EXPECT_FALSE(tabsOpen());
}

INSTANTIATE_TEST_SUITE_P(Questions, WKFarmPanelQuestionTest, testing::ValuesIn(kFarmQuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKFarmPanelTest, HistoryOfTheOwnFarmOpensWithItsReports)
{
    WKFarmPanel* page = open();
    ASSERT_NE(page, nullptr);
    select(grid(page), 0);
    tap(button(page, "xiangqing"));
    harness_.stepFrames(10);
    WKFarmHistoryPanel* panel = history();
    ASSERT_NE(panel, nullptr);
    // The history panel works on the page's own dictionary, so the reports checked next are read
    // from there.
    EXPECT_EQ(panel->getInfo(), page->getWebDict());
    // The comparison covers the order of keys too. The report's number stays apart from the text,
    // in "fightStr", with "isFight" marking that there is a fight to play.
    EXPECT_EQ(support::compactJson(page->getWebDict()->objectForKey("attack")),
              R"([{"content":"孙权攻占了你的农田 [战报]","time":"2026-12-20 10:30","isFight":"1","fightStr":"9301"}])");
}

TEST_F(WKFarmPanelTest, HistoryOfAFarmHeldByANamesakeStaysShut)
{
    WKFarmPanel* page = open();
    ASSERT_NE(page, nullptr);
    // Row 1 shows the player's own name but belongs to someone else, so ownership must not be
    // judged by the name.
    select(grid(page), 1);
    tap(button(page, "xiangqing"));
    harness_.stepFrames(10);
    EXPECT_EQ(history(), nullptr);
}

// Recoveries run once for each form in which the request can fail.
using WKFarmPanelTestFailureForms = support::EachFailureForm<WKFarmPanelTest>;

TEST_P(WKFarmPanelTestFailureForms, RefusalShowsTheServersTextAndThePageStays)
{
    WKFarmPanel* page = open();
    ASSERT_NE(page, nullptr);
    select(grid(page), 1);
    support::queueFailure(harness_.http(), "attackResource.action", form(), "不能攻击同国玩家");
    tap(button(page, "zhanling"));
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("不能攻击同国玩家")));
    // The page stays open after a refusal, so the player can choose another farm; a successful
    // attack would have closed it.
    EXPECT_TRUE(tabsOpen());
}

INSTANTIATE_TEST_SUITE_P(Forms, WKFarmPanelTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
