/*
 * Checks how a history panel shows the rows it is given and replays the fight behind a tapped row.
 * The fixture loads one reply, prepares its rows and keeps the dictionary in data_, which the
 * panel then uses as its info. A test opens the panel, queues a reply, taps a row's "reportCell"
 * and delivers that reply, then looks at the battle player, the "battleType" value, the alerts and
 * the panel itself. The mine panel carries most of the tests; the farm panel is taken through the
 * same replay once.
 */
#include "resources/WKMineHistoryPanel.h"

#include "battle/WKSingleBattlePlayerInfo.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/keyPaths.h"
#include "resources/WKFarmHistoryPanel.h"
#include "resources/siteHistory.h"
#include "siteListTestSupport.h"
#include "support/failureForms.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class WKMineHistoryPanelTest : public sitestest::SiteListTest {
protected:
    // The layouts must be installed and the rows prepared before a panel is created from them.
    // EXPECT_TRUE is used because the ASSERT macros return from the function, which a constructor
    // does not allow.
    WKMineHistoryPanelTest()
    {
        for (const char* layout : {"yinkuang_xianqing", "farm_xianqing", "sitehistory_cell"})
            EXPECT_TRUE(installLayout(layout));
        data_ = reply("history-rows.xml");
        prepareHistoryRows(data_);
    }

    // The mine history of the prepared rows, shown and zoomed in.
    WKMineHistoryPanel* openMine()
    {
        WKMineHistoryPanel* panel = WKMineHistoryPanel::create("ui/yinkuang_xianqing", data_);
        if (!panel) return nullptr;
        panel->show();
        // The frames let the zoom-in run to its end before a test taps anything.
        harness_.stepFrames(10);
        return panel;
    }

    // Takes the base type WKInfoPanel, so it serves the mine and the farm history alike. The
    // result is null when "attack" is absent or is no list container.
    static WKListContainer* rows(WKInfoPanel* panel)
    {
        return dynamic_cast<WKListContainer*>(panel->getChildByName("attack", -1));
    }

    // The Ref keeps the rows alive for the whole test, also after a panel that used them has been
    // closed.
    engine::Ref<engine::Dictionary> data_;
};

TEST_F(WKMineHistoryPanelTest, ShowsTheOpenersRowsOnThePanelLayer)
{
    WKMineHistoryPanel* panel = openMine();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(isOnPanelLayer(panel));
    EXPECT_EQ(panel->getInfo(), data_.get());
    auto* content = dynamic_cast<engine::LabelTTF*>(rowControl(rows(panel), 0, "content"));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getString(), "张飞攻占了你的银矿 [战报]");
}

TEST_F(WKMineHistoryPanelTest, CreateGivesNullWithoutItsLayout)
{
    // The constructor has already installed this layout, so it is overwritten with empty content
    // to make create() fail.
    layouts_.writeBytes("ui/yinkuang_xianqing", {});
    EXPECT_EQ(WKMineHistoryPanel::create("ui/yinkuang_xianqing", data_), nullptr);
}

// Opening the panel sends nothing, so the replay is request and reply number 1. The "&" at the end
// of the expected prefix closes the id: 45012 would not match.
TEST_F(WKMineHistoryPanelTest, TappedReportReplaysItAndThePanelStays)
{
    WKMineHistoryPanel* panel = openMine();
    ASSERT_NE(panel, nullptr);
    answer("fight.action", "history-fight.xml");
    tap(rowControl(rows(panel), 0, "reportCell"));
    EXPECT_THAT(queriesAfter(1), ElementsAre(StartsWith("fight.action?id=4501&")));
    deliver(1);

    WKSingleBattleView* battle = battlePlayer();
    ASSERT_NE(battle, nullptr);
    // A replay from the history is marked "singleBattle_n"; the fight started by occupying a mine
    // is marked "singleBattle_m" in the tests of the mine pages. The report itself is read through
    // the shared WKPlayerDataManager.
    EXPECT_EQ(tempValue("battleType"), "singleBattle_n");
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getSingleBattleXmlInfo()->getDefender()->getPlayerName(), "曹操");
    EXPECT_TRUE(isOnPanelLayer(panel));
    battle->removeFromParent();
}

TEST_F(WKMineHistoryPanelTest, RowsWithoutAPlainReportIdSendNothing)
{
    WKMineHistoryPanel* panel = openMine();
    ASSERT_NE(panel, nullptr);
    // A row that reached the panel with a forged id, as a map's own data might carry it.
    auto* forged = static_cast<engine::Dictionary*>(arrayForKey(data_, "attack")->objectAtIndex(3));
    // The value starts with digits, so a check that stops at the first other character would
    // accept it and send a second "id" along. The whole text has to be a number.
    forged->setObject(engine::String::create("4502&id=1"), "fightStr");
    for (int row : {1, 2, 3}) {
        engine::Node* replay = rowControl(rows(panel), row, "reportCell");
        // Every one of these rows does have the control, so the silence that follows comes from
        // the row's id and not from a tap on nothing.
        ASSERT_NE(replay, nullptr) << row;
        tap(replay);
    }
    // One frame passes before the check, so that a request put off to the next frame would be
    // noticed too.
    harness_.stepFrame();
    EXPECT_TRUE(noRequestBeyond(0));
}

// The request succeeds here but brings no report. "battleType" must still be unset afterwards, so
// it may be written only once there is a fight to show.
TEST_F(WKMineHistoryPanelTest, ReplyWithoutAReportChangesNothing)
{
    WKMineHistoryPanel* panel = openMine();
    ASSERT_NE(panel, nullptr);
    answer("fight.action", "history-fight-noreport.xml");
    tap(rowControl(rows(panel), 0, "reportCell"));
    deliver(1);
    EXPECT_EQ(battlePlayer(), nullptr);
    EXPECT_EQ(tempValue("battleType"), "<none>");
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_TRUE(isOnPanelLayer(panel));
}

// Recoveries run once for each form in which the request can fail.
using WKMineHistoryPanelTestFailureForms = support::EachFailureForm<WKMineHistoryPanelTest>;

// The refusal's text is shown in an alert, no battle starts and the panel stays open, whichever
// way the request fails.
TEST_P(WKMineHistoryPanelTestFailureForms, RefusedReplayShowsTheServersText)
{
    WKMineHistoryPanel* panel = openMine();
    ASSERT_NE(panel, nullptr);
    support::queueFailure(harness_.http(), "fight.action", form(), "战报不存在");
    tap(rowControl(rows(panel), 0, "reportCell"));
    deliver(1);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("战报不存在")));
    EXPECT_EQ(battlePlayer(), nullptr);
    EXPECT_TRUE(isOnPanelLayer(panel));
}

TEST_F(WKMineHistoryPanelTest, PanelClosedBeforeTheReplyHearsNothing)
{
    WKMineHistoryPanel* panel = openMine();
    ASSERT_NE(panel, nullptr);
    answer("fight.action", "history-fight.xml");
    tap(rowControl(rows(panel), 0, "reportCell"));
    // The weak reference is taken while the panel is alive. After close() and drain() it must be
    // null; otherwise the late reply would reach a living panel and the test would prove nothing
    // about a closed one.
    engine::WeakRef<WKMineHistoryPanel> alive(panel);
    panel->close();
    harness_.drain();
    ASSERT_EQ(alive.get(), nullptr);
    deliver(1);
    EXPECT_EQ(battlePlayer(), nullptr);
}

// The farm panel has a layout of its own but gets the same prepared rows, so the first row must
// lead to the same report, 4501, and the same battle type.
TEST_F(WKMineHistoryPanelTest, FarmHistoryReplaysTheSameWay)
{
    WKFarmHistoryPanel* panel = WKFarmHistoryPanel::create("ui/farm_xianqing", data_);
    ASSERT_NE(panel, nullptr);
    panel->show();
    harness_.stepFrames(10);
    EXPECT_STREQ(panel->getClassName(), "WKFarmHistoryPanel");
    answer("fight.action", "history-fight.xml");
    tap(rowControl(rows(panel), 0, "reportCell"));
    EXPECT_THAT(queriesAfter(1), ElementsAre(StartsWith("fight.action?id=4501&")));
    deliver(1);
    ASSERT_NE(battlePlayer(), nullptr);
    EXPECT_EQ(tempValue("battleType"), "singleBattle_n");
    battlePlayer()->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(Forms, WKMineHistoryPanelTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
