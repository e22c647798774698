/*
 * Checks the result list of a legion battle: what each row says, how many rows fit the window, the
 * list without players, and closing the view. A test first puts a report into the player data
 * singleton and then creates the view, which takes no argument and reads that stored report. The
 * cells are fetched through the view's own table callbacks, so rows can be compared without
 * drawing them.
 */
#include "legionbattle/WKLegioBattleResultView.h"

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WKLegioBattleResultViewTest : public coretest::MainScenePageTest {
protected:
    WKLegioBattleResultViewTest() : MainScenePageTest("legionbattle/")
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("legionbattle/end");
        enterMainScene();
    }

    // Parsing leaves its result in the player data singleton, and the assertion catches a fixture
    // that produced nothing. ASSERT_NE returns from this helper alone, so the calling test still
    // runs on after a failure here.
    void storeReport(const char* name)
    {
        WKLegioBattleXmlInfo::fetchDataFromXmlDict(reply(name));
        ASSERT_NE(WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(), nullptr);
    }

    struct Row {
        std::string nation;
        engine::Color3B colour;
        std::string name;
        std::string streak;
        std::string award;
    };

    // Asks for the cell as the table would and copies its labels out as plain values. A null cell
    // or one of another class gives a default Row, so the caller sees a failed comparison and not
    // a null access.
    static Row rowAt(WKLegioBattleResultView* view, unsigned idx)
    {
        auto* cell =
            dynamic_cast<WKLegioBattleResultViewTabelCell*>(view->tableCellAtIndex(view->getTable(), idx));
        if (!cell) return {};
        return {cell->getNational()->getString(), cell->getNational()->getColor(), cell->getName()->getString(),
                cell->getWinStreak()->getString(), cell->getAwardNum()->getString()};
    }
};

TEST_F(WKLegioBattleResultViewTest, OneRowPerPlayerWithNationStreakAndAward)
{
    storeReport("report-seven.xml");
    WKLegioBattleResultView* view = WKLegioBattleResultView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->numberOfCellsInTableView(view->getTable()), 7u);
    EXPECT_EQ(view->cellSizeForTable(view->getTable()), engine::Size(520, 40));

    struct Expected {
        const char* nation;
        engine::Color3B colour;
        const char* name;
        const char* streak;
        const char* award;
    };
    // The first four of the seven players are compared. They cover three nations with their
    // colours, and a player without one, whose nation label is empty and white.
    const Expected expected[] = {
        {"魏", {216, 216, 216}, "曹操", "3", "120军团贡献"},
        {"蜀", {227, 114, 114}, "刘备", "0", "80威望"},
        {"吴", {85, 104, 220}, "孙权", "5", "连胜+2"},  // type 3: the second number, whatever the first
        {"", {255, 255, 255}, "无名", "1", "10威望"},
    };
    for (unsigned i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Row row = rowAt(view, i);
        EXPECT_EQ(row.nation, expected[i].nation);
        EXPECT_EQ(row.colour, expected[i].colour);
        EXPECT_EQ(row.name, expected[i].name);
        EXPECT_EQ(row.streak, expected[i].streak);
        EXPECT_EQ(row.award, expected[i].award);
    }
}

TEST_F(WKLegioBattleResultViewTest, TheTableShowsFourRowsOfSevenAtOnce)
{
    storeReport("report-seven.xml");
    WKLegioBattleResultView* view = WKLegioBattleResultView::create();
    ASSERT_NE(view, nullptr);
    main_->getTopLayer()->addChild(view);
    harness_.stepFrame();
    engine::TableView* table = view->getTable();
    // A row is 40 high, so the window of 160 holds 160 / 40 = 4 rows, while the content for seven
    // players is 7 * 40 = 280.
    EXPECT_EQ(table->getViewSize(), engine::Size(520, 160));
    EXPECT_EQ(table->getContentSize(), engine::Size(520, 280));
    unsigned shown = 0;
    // Counts visible children, because the container may also hold cells that are hidden at the
    // moment.
    for (engine::Node* child : table->getContainer()->getChildren()) shown += child->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 4u);
}

TEST_F(WKLegioBattleResultViewTest, WithoutPlayersTheTableIsEmpty)
{
    // The first pass stores no report at all, the second a report made from a null dictionary.
    // Both must still give a view, with zero rows.
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(stored ? WKLegioBattleXmlInfo::create(nullptr)
                                                                             : nullptr);
        WKLegioBattleResultView* view = WKLegioBattleResultView::create();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->numberOfCellsInTableView(view->getTable()), 0u);
    }
}

TEST_F(WKLegioBattleResultViewTest, ClosingLeavesThePacksTheBattleHolds)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The test loads the pack itself, in the place of the battle, so the frame lookup after
    // closing shows whether the view took it away.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("battle/singlebattle/singlebattlePak.plist"));
    storeReport("report-seven.xml");
    engine::Node* battle = engine::Node::create();  // the battle view, over the whole window
    battle->setContentSize(engine::Size(960, 640));
    main_->getTopLayer()->addChild(battle);
    WKLegioBattleResultView* view = WKLegioBattleResultView::create();
    ASSERT_NE(view, nullptr);
    battle->addChild(view, 3);
    engine::Node* close = nullptr;
    // The close button is found by its class; with several controls among the children the last
    // one would be taken.
    for (engine::Node* child : view->getChildren()) {
        if (dynamic_cast<engine::Control*>(child)) close = child;
    }
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getPosition(), engine::Point(607, 371));
    tap(close);
    EXPECT_EQ(view->getParent(), nullptr);
    // Frames run before the lookup so that any clean-up put off until after the tap has had its
    // turn.
    harness_.stepFrame();
    harness_.stepFrame();
    EXPECT_NE(frames->spriteFrameByName("zhandou_pic_tanchudi.png"), nullptr);

    // Opened again from the end view it is built from the same report.
    WKLegioBattleResultView* again = WKLegioBattleResultView::create();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->numberOfCellsInTableView(again->getTable()), 7u);
    EXPECT_EQ(rowAt(again, 0).name, "曹操");
}

}  // namespace
