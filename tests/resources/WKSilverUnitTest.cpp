/*
 * Checks where the board's cells lie on the picture and what a tap on one of them asks of the
 * server. Placement is tested on a lone cell, through setPos and the static calPos, which must
 * agree. The tap tests build a battle view in the main scene, let one refresh reply fill its
 * cells, set the token flags, tap a cell and compare the last request sent. The refresh is the
 * first request, so a tap that sends something makes two. The far cells repeat this with
 * coordinates at the limits of float and int.
 */
#include "resources/WKSilverUnit.h"

#include "engine/base/Array.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "core/WKPlayerDataManager.h"
#include "resources/WKSilverBattleSelfInfo.h"
#include "resources/WKSilverBattleView.h"
#include "resources/WKSilverBattleXmlInfo.h"
#include "support/Harness.h"
#include "support/mainSceneTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

namespace {

struct PlaceCase {
    const char* name;
    int row;
    int column;
    int ix;
    int iy;
};

// The expected places fit x = 371 + 79 * column and y = 183 + 80 * row - 40 * column. FarCapital
// gives 371 + 474 = 845 and 183 + 480 - 240 = 423. In FarRight, x would be about 1.58e11 and y
// about -8e10, so they stop at INT_MAX and INT_MIN instead of wrapping.
const PlaceCase kPlaceCases[] = {
    {"Origin", 0, 0, 371, 183},
    {"ThreeRowsDown", 3, 0, 371, 423},
    {"ThreeColumnsRight", 0, 3, 608, 63},
    {"FarCapital", 6, 6, 845, 423},
    {"SixDownThreeRight", 6, 3, 608, 543},
    // A cell the server places far off the board stops at the edge of the number range.
    {"FarBelow", 2000000000, 0, 371, INT_MAX},
    {"FarRight", 0, 2000000000, INT_MAX, INT_MIN},
};

class WKSilverUnitPlaceTest : public testing::TestWithParam<PlaceCase> {
protected:
    support::Harness harness_;
};

TEST_P(WKSilverUnitPlaceTest, CellLiesAtItsPlaceOnThePicture)
{
    WKSilverUnit* cell = WKSilverUnit::create();
    ASSERT_NE(cell, nullptr);
    // The cell's x is its row and its y its column, although the picture's ix depends on the
    // column alone.
    cell->setX(static_cast<float>(GetParam().row));
    cell->setY(static_cast<float>(GetParam().column));
    cell->setPos();
    EXPECT_EQ(cell->getIx(), GetParam().ix);
    EXPECT_EQ(cell->getIy(), GetParam().iy);
    // INT_MAX has no exact float and becomes 2147483648, so the expected numbers are cast to float
    // before the points are compared.
    EXPECT_EQ(WKSilverUnit::calPos(GetParam().row, GetParam().column),
              engine::Point(static_cast<float>(GetParam().ix), static_cast<float>(GetParam().iy)));
}

INSTANTIATE_TEST_SUITE_P(Cells, WKSilverUnitPlaceTest, testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WKSilverUnitTest : public testing::Test {
protected:
    support::Harness harness_;
};

TEST_F(WKSilverUnitTest, CellIsATransparentTouchAreaAnchoredAtItsTopLeft)
{
    WKSilverUnit* cell = WKSilverUnit::create();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getContentSize(), engine::Size(66, 60));
    EXPECT_EQ(cell->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_TRUE(cell->getSwallowsTouches());
    // With the anchor honoured, a position names the cell's top left corner.
    EXPECT_FALSE(cell->isIgnoreAnchorPointForPosition());
}

TEST_F(WKSilverUnitTest, FootprintComesAndGoes)
{
    WKSilverUnit* cell = WKSilverUnit::create();
    // Removing a footprint that was never added must do no harm.
    cell->removeBootAni();
    cell->addBootAni();
    // Without the battle's sheet there is no footprint frame: nothing shows.
    EXPECT_EQ(cell->getBoot(), nullptr);
}

// The tap rules, with the army at (3, 3) of Wei (1), allied with Wu (3); see the fixture.
enum class Mode { None, Move, Raid, Molest };

struct TapCase {
    const char* name;
    int row;
    int column;
    // Written into the army's own state before the tap. The 3000 row taps the army's own cell and
    // still gets the tip, so the cooldown is tested before the own-cell rule.
    int actioncd;
    Mode mode;
    const char* sent;  // the request, or "" for none
    const char* tip;   // the tip shown, or ""
};

// Around (3, 3), the cells (4, 3), (2, 3) and (3, 4) are neighbours, while (1, 5) and (5, 5) are
// far. Without a token only neighbours react, and the request says useToken=0. Raid and harassment
// reach a far enemy, a move token a far friendly cell, and a token used on the wrong kind of cell
// sends nothing. The attack's text after # repeats the cell, as in silver_attack,4,3.
const TapCase kTapCases[] = {
    {"CooldownRefusesEvenTheOwnCell", 3, 3, 3000, Mode::None, "", "您处于行动冷却中，不能行动"},
    {"OwnCellDoesNothing", 3, 3, 0, Mode::None, "", ""},
    {"EnemyCapitalRefusedInAnyMode", 0, 3, 0, Mode::Raid, "", "不能攻击敌国都城的玩家"},
    {"AlliedCapitalIsAMoveTarget", 3, 0, 0, Mode::Move, "miner!move?x=3&y=0&useToken=1&#silver_move", ""},
    {"NearEnemyAttacked", 4, 3, 0, Mode::None, "miner!attack?x=4&y=3&useToken=0&#silver_attack,4,3", ""},
    {"NearEnemyRaided", 4, 3, 0, Mode::Raid, "miner!attack?x=4&y=3&useToken=1&#silver_attack,4,3", ""},
    {"FarEnemyNotAttackedWithoutToken", 1, 5, 0, Mode::None, "", ""},
    {"FarEnemyRaided", 1, 5, 0, Mode::Raid, "miner!attack?x=1&y=5&useToken=1&#silver_attack,1,5", ""},
    {"FarEnemyHarassed", 1, 5, 0, Mode::Molest, "miner!molest?x=1&y=5&#silver_molest", ""},
    {"EnemyInMoveModeNothing", 4, 3, 0, Mode::Move, "", ""},
    {"EmptyNeighbourMovedTo", 2, 3, 0, Mode::None, "miner!move?x=2&y=3&useToken=0&#silver_move", ""},
    {"EmptyCellInMoveModeNothing", 2, 3, 0, Mode::Move, "", ""},
    {"AlliedNeighbourWithMoveToken", 3, 4, 0, Mode::Move, "miner!move?x=3&y=4&useToken=1&#silver_move", ""},
    {"FriendlyCellInRaidModeNothing", 2, 3, 0, Mode::Raid, "", ""},
    {"FriendlyCellInHarassModeNothing", 3, 4, 0, Mode::Molest, "", ""},
    {"FarEmptyCellNothing", 5, 5, 0, Mode::None, "", ""},
    {"FarOwnCellWithMoveToken", 6, 6, 0, Mode::Move, "miner!move?x=6&y=6&useToken=1&#silver_move", ""},
};

class WKSilverUnitTapTest : public coretest::MainScenePageTest, public testing::WithParamInterface<TapCase> {
protected:
    WKSilverUnitTapTest() : MainScenePageTest("resources/silverbattle/")
    {
        enterMainScene();
        // Set before the view is made, so the refresh request finds its answer whenever the view
        // sends it.
        answer("miner!refresh.action", "refresh.xml");
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        view_ = WKSilverBattleView::create(window, engine::Size(1000, 640));
        main_->getTopLayer()->addChild(view_);
        deliver(1);
    }

    // Gives null when the refresh brought no cell at that place, so callers check before they tap.
    WKSilverUnit* cellAt(int row, int column) const
    {
        for (engine::Object* entry : *view_->getSilverUnits()) {
            auto* cell = static_cast<WKSilverUnit*>(entry);
            if (cell->row() == row && cell->column() == column) return cell;
        }
        return nullptr;
    }

    // The cells' tip among the view's labels, or "".
    std::string tipShown() const
    {
        for (engine::Node* child : view_->getChildren()) {
            auto* label = dynamic_cast<engine::LabelTTF*>(child);
            if (!label) continue;
            // Only the two tips below count; other labels are passed over. A new tip must be added
            // to the comparison, or it would be reported as no tip.
            const std::string& text = label->getString();
            if (text == "您处于行动冷却中，不能行动" || text == "不能攻击敌国都城的玩家") return text;
        }
        return "";
    }

    engine::Ref<WKSilverBattleView> view_;
};

TEST_P(WKSilverUnitTapTest, TapFollowsTheRules)
{
    const TapCase& row = GetParam();
    WKSilverBattleXmlInfo* battle = WKPlayerDataManager::sharedInstance()->getSilverBattleXmlInfo();
    ASSERT_NE(battle, nullptr);
    // Has to follow the fixture's refresh, which fills the same own state and would overwrite the
    // value.
    battle->getSelfInfo()->setActioncd(row.actioncd);
    view_->setDidMoveToken(row.mode == Mode::Move);
    view_->setDidAttackToken(row.mode == Mode::Raid);
    view_->setDidMolestToken(row.mode == Mode::Molest);
    WKSilverUnit* cell = cellAt(row.row, row.column);
    ASSERT_NE(cell, nullptr);
    tap(cell);
    if (*row.sent) {
        EXPECT_EQ(queriesAfter(2).size(), 2u);
        EXPECT_EQ(sent().back(), row.sent);
    } else {
        EXPECT_TRUE(noRequestBeyond(1));
    }
    // Checked for rows that send a request too, so an unwanted tip beside it fails.
    EXPECT_EQ(tipShown(), row.tip);
}

INSTANTIATE_TEST_SUITE_P(Taps, WKSilverUnitTapTest, testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Cells far out on the board: rows and columns stay whole integers (a float keeps them only up
// to 2^24) and their distance to the army is worked out wide, so the opposite ends of the int
// range are no neighbours.
struct FarCellCase {
    const char* name;
    const char* self;  // the army's x and y elements
    const char* cell;  // the tapped cell's x, y and nation elements
    Mode mode;
    const char* sent;  // the request, or "" for none
};

// 16777217 is 2^24 + 1, which a float would round to 16777216. Between the opposite ends the
// distance is 2147483647 + 2147483648 = 4294967295; in 32 bits that wraps to -1 and would pass for
// a neighbour. In the last row the distance is 2147483647 - 2147483646 = 1 in the same column, so
// the attack goes out without a token.
const FarCellCase kFarCells[] = {
    {"RowPastFloatPrecisionIsSentWhole", "<x>0</x><y>0</y>", "<x>16777217</x><y>1</y><nation>1</nation>", Mode::Move,
     "miner!move?x=16777217&y=1&useToken=1&#silver_move"},
    {"OppositeEndsOfTheRangeAreNoNeighbours", "<x>2147483647</x><y>2147483647</y>",
     "<x>-2147483648</x><y>-2147483648</y><nation>2</nation>", Mode::None, ""},
    {"NeighbourAtTheLargestIntIsAttacked", "<x>2147483646</x><y>2147483647</y>",
     "<x>2147483647</x><y>2147483647</y><nation>2</nation>", Mode::None,
     "miner!attack?x=2147483647&y=2147483647&useToken=0&#silver_attack,2147483647,2147483647"},
};

class WKSilverUnitFarCellTest : public coretest::MainScenePageTest, public testing::WithParamInterface<FarCellCase> {
protected:
    WKSilverUnitFarCellTest() : MainScenePageTest("resources/silverbattle/")
    {
        enterMainScene();
        // The reply holds a single cell built from the row's elements. gtest sets the parameter
        // before it constructs the fixture, so GetParam can be used here.
        answerWith("miner!refresh.action",
                   std::string("<results><state>1</state><silver>") + GetParam().cell + "<desc>远矿</desc></silver><self>" +
                       GetParam().self + "<actioncd>0</actioncd><nation>1</nation><mnation>3</mnation></self></results>");
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        view_ = WKSilverBattleView::create(window, engine::Size(1000, 640));
        main_->getTopLayer()->addChild(view_);
        deliver(1);
    }

    engine::Ref<WKSilverBattleView> view_;
};

TEST_P(WKSilverUnitFarCellTest, TheTapActsOnTheWholeCell)
{
    view_->setDidMoveToken(GetParam().mode == Mode::Move);
    ASSERT_EQ(view_->getSilverUnits()->count(), 1u);
    auto* cell = static_cast<WKSilverUnit*>(view_->getSilverUnits()->objectAtIndex(0));
    // Called directly, because such a cell lies far off the screen: row 16777217 gives a y above
    // 1.3 billion. With null arguments the handler has to work from the cell alone.
    cell->ccTouchEnded(nullptr, nullptr);
    if (*GetParam().sent) {
        EXPECT_EQ(queriesAfter(2).size(), 2u);
        EXPECT_EQ(sent().back(), GetParam().sent);
    } else {
        EXPECT_TRUE(noRequestBeyond(1));
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, WKSilverUnitFarCellTest, testing::ValuesIn(kFarCells),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
