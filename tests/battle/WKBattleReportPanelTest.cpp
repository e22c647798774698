/*
 * Opens the report list panel of army 77 against canned server replies and follows it from the
 * list request to a replayed battle. The list reply fills three lists, wei, shu and wu; tapping a
 * row's fight control sends a second request with that row's report id. An accepted reply closes
 * the panel and, if it holds a battle, opens the battle view; a refused one shows an alert and
 * leaves the panel open.
 */
#include "battle/WKBattleReportPanel.h"

#include "battlePanelFixture.h"

#include "framework/WKInfoPanelPage.h"
#include "framework/WKSubView.h"
#include "widgets/WKListContainer.h"
#include "widgets/WKValueLabel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ui/Control.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WKBattleReportPanelTest : public battletest::BattlePanelFixture {
protected:
    WKBattleReportPanelTest()
    {
        // A constructor cannot use gtest's fatal ASSERT macros, so a layout that fails to install
        // is only reported here and the test goes on.
        EXPECT_TRUE(installLayout("zhanbao"));
        EXPECT_TRUE(installLayout("zhanbao_cell"));
    }

    // The panel of army 77 shown, its zoom-in over, with the list reply handed over.
    WKBattleReportPanel* openWith(const std::string& listFixture)
    {
        answer("getBattleReport.action", listFixture);
        WKBattleReportPanel* panel = WKBattleReportPanel::create(77);
        if (!panel) return nullptr;
        panel->show();
        deliver(1);
        harness_.stepFrames(10);
        return panel;
    }

    static WKListContainer* list(WKBattleReportPanel* panel, const char* nation)
    {
        return dynamic_cast<WKListContainer*>(panel->getChildByName(nation, -1));
    }

    static std::string rowsOf(WKBattleReportPanel* panel, const char* nation)
    {
        WKListContainer* shown = list(panel, nation);
        // An absent list gives a text of its own, which keeps it apart from a list without rows,
        // shown as [].
        return shown ? support::compactJson(shown->getItems()) : "no list";
    }

    // The row content of the list's first row.
    static WKSubView* firstRow(WKBattleReportPanel* panel, const char* nation)
    {
        WKListContainer* shown = list(panel, nation);
        return shown ? dynamic_cast<WKSubView*>(shown->getChildByIndex(0)) : nullptr;
    }

    static engine::Node* rowControl(WKSubView* row, const char* name)
    {
        // Passes a null row on as null, so that the lookups can be chained and checked once at the
        // end.
        return row ? dynamic_cast<engine::Node*>(row->getControls()->objectForKey(name)) : nullptr;
    }

    // Reads the panel's parent, so the panel must still exist; the tests in which it closes hold a
    // Ref to it.
    bool isOpen(WKBattleReportPanel* panel) const { return panel->getParent() == main_->getPanelLayer(); }
};

TEST_F(WKBattleReportPanelTest, ShowAsksForTheArmysReports)
{
    WKBattleReportPanel* panel = WKBattleReportPanel::create(77);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getArmyID(), 77);
    ASSERT_NE(panel->getContentView(), nullptr);
    EXPECT_FALSE(panel->getContentView()->getProceedReloadingBySelf());
    EXPECT_TRUE(panel->getContentView()->getProceedControlActionBySelf());
    panel->show();
    EXPECT_TRUE(isOpen(panel));
    // The & after 77 ends the number, so an id such as 770 would not match.
    EXPECT_NE(requestUrl(0).find("battleReport!getBattleReport.action?armyId=77&"), std::string::npos);
}

TEST_F(WKBattleReportPanelTest, CreateGivesNullWithoutItsLayout)
{
    layouts_.writeBytes("ui/zhanbao", {});
    EXPECT_EQ(WKBattleReportPanel::create(77), nullptr);
}

TEST_F(WKBattleReportPanelTest, ReportsAreListedByTheirPlayersNation)
{
    WKBattleReportPanel* panel = openWith("reportList.xml");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(rowsOf(panel, "wei"), R"([{"playername":"张三","playerlv":"30","reportid":"501"},)"
                                    R"({"playername":"李四","playerlv":"31","reportid":"502"}])");
    EXPECT_EQ(rowsOf(panel, "shu"), R"([{"playername":"王五","playerlv":"32","reportid":"503"}])");
    EXPECT_EQ(rowsOf(panel, "wu"), R"([{"playername":"赵六","playerlv":"33","reportid":"504"}])");
    auto* name = dynamic_cast<WKValueLabel*>(rowControl(firstRow(panel, "shu"), "playername"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "王五");
}

TEST_F(WKBattleReportPanelTest, ALoneReportWithoutLevelIsListed)
{
    WKBattleReportPanel* panel = openWith("reportListOne.xml");
    ASSERT_NE(panel, nullptr);
    // The missing level leaves no playerlv key in the row, and the nations without reports still
    // have their lists, only empty ones.
    EXPECT_EQ(rowsOf(panel, "wu"), R"([{"playername":"孙七","reportid":"601"}])");
    EXPECT_EQ(rowsOf(panel, "wei"), "[]");
    EXPECT_EQ(rowsOf(panel, "shu"), "[]");
}

TEST_F(WKBattleReportPanelTest, RefusedListShowsTheErrorAndThePanelStays)
{
    WKBattleReportPanel* panel = openWith("refused.xml");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"战报已过期"});
    EXPECT_TRUE(isOpen(panel));
}

TEST_F(WKBattleReportPanelTest, TappedReplayPlaysTheReportAsAStoredOne)
{
    WKBattleReportPanel* panel = openWith("reportList.xml");
    ASSERT_NE(panel, nullptr);
    engine::Ref<WKBattleReportPanel> keep(panel);
    engine::Node* fight = rowControl(firstRow(panel, "wei"), "fight");
    ASSERT_NE(fight, nullptr);
    answerWith("fight.action", battletest::battleReply(""));

    tap(fight);
    // Request 0 was the list. The first wei row carries report 501, which goes out as reportId.
    EXPECT_NE(requestUrl(1).find("battleReport!fight.action?reportId=501&"), std::string::npos);
    // Disabled while the request is out, so a second tap cannot ask for the replay again.
    EXPECT_FALSE(static_cast<engine::Control*>(fight)->isEnabled());
    deliver(2);

    EXPECT_FALSE(isOpen(panel));
    WKSingleBattleView* battle = battleOnTop();
    ASSERT_NE(battle, nullptr);
    auto* type = dynamic_cast<engine::String*>(
        WKPlayerDataManager::sharedInstance()->getTempInfo()->objectForKey("battleType"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->getString(), "singleBattle_n");
    // The replayed battle is left in the shared player data, where its attacker can be read.
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo()->getAttacker()->getPlayerName(), "刘备");
    battle->removeFromParent();
}

TEST_F(WKBattleReportPanelTest, ReplayReplyWithoutABattleClosesAndPlaysNothing)
{
    WKBattleReportPanel* panel = openWith("reportList.xml");
    ASSERT_NE(panel, nullptr);
    engine::Ref<WKBattleReportPanel> keep(panel);
    // This reply is accepted but holds no battle: the panel closes all the same, no view opens and
    // the player data has no battle info.
    answer("fight.action", "fightNoReport.xml");
    tap(rowControl(firstRow(panel, "shu"), "fight"));
    EXPECT_NE(requestUrl(1).find("reportId=503&"), std::string::npos);
    deliver(2);
    EXPECT_FALSE(isOpen(panel));
    EXPECT_EQ(battleOnTop(), nullptr);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo(), nullptr);
}

TEST_F(WKBattleReportPanelTest, RefusedReplayShowsTheErrorAndGivesTheControlBack)
{
    WKBattleReportPanel* panel = openWith("reportList.xml");
    ASSERT_NE(panel, nullptr);
    engine::Node* fight = rowControl(firstRow(panel, "wu"), "fight");
    ASSERT_NE(fight, nullptr);
    answer("fight.action", "refused.xml");
    tap(fight);
    deliver(2);
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"战报已过期"});
    EXPECT_TRUE(isOpen(panel));
    // After the refusal the control works again, so the player can retry from the panel that is
    // still open.
    EXPECT_TRUE(static_cast<engine::Control*>(fight)->isEnabled());
    EXPECT_EQ(battleOnTop(), nullptr);
}

}  // namespace
