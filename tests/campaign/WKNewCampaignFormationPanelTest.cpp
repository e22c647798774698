/*
 * Checks the stage formation panel: its enemy and own grids, the attack with its replay, and the
 * refresh after the player edits the formation. Most tests go in through the map, where a tap on
 * the enemy block requests the formation and opens the panel; the grid control and
 * dealMyFormation() are also tested alone on small XML replies. An attack hides the panel and puts
 * a replay on the top layer, and going back from the replay either closes the panel with a reward
 * or shows it again. Replies are queued before the action that asks for them.
 */
#include "campaign/WKNewCampaignFormationPanel.h"

#include "battle/WKSingleBattleView.h"
#include "campaign/WKNewCampaignFormationControl.h"
#include "campaign/stageFixture.h"
#include "framework/WKSubView.h"
#include "framework/WKTabPanel.h"
#include "support/failureForms.h"

#include "engine/base/Array.h"
#include "engine/scene/LabelTTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using campaigntest::StageFixture;

// What the tests compare for a filled cell. buttonTag is -1 if the cell has no button.
struct Cell {
    engine::Point at;
    int buttonTag;
    std::string name;
};

// Flattens the control's cells into plain values in array order. Entries that are not a WKSubView
// are skipped, so indexes in the result match the control's own only if nothing was skipped.
std::vector<Cell> cellsOf(WKNewCampaignFormationControl* control)
{
    std::vector<Cell> cells;
    for (engine::Object* entry : *control->getCellArray()) {
        auto* cell = dynamic_cast<WKSubView*>(entry);
        if (!cell) continue;
        engine::Node* button = nullptr;
        std::string name;
        for (engine::Node* child : cell->getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) name = label->getString();
            if (dynamic_cast<WKButton*>(child)) button = child;
        }
        cells.push_back({cell->getPosition(), button ? button->getTag() : -1, name});
    }
    return cells;
}

class WKNewCampaignFormationPanelTest : public StageFixture {
protected:
    // The map open on the first army, and the panel opened by a tap on the enemy block.
    WKNewCampaignFormationPanel* openPanel(const char* formation = "formation.xml")
    {
        // Returns null if the map does not open, which is why callers assert on the result first.
        // The formation reply must be queued before the tap, since the tap sends the request.
        WKNewCampaignMapView* view = openMap();
        if (!view) return nullptr;
        answerStage("general!formation", formation);
        tapCentre(block(view, WKNewCampaignMapView::kEnemyBlockTag));
        deliverNext();
        return panel<WKNewCampaignFormationPanel>();
    }
    static WKNewCampaignFormationControl* grid(WKNewCampaignFormationPanel* panel, const char* name)
    {
        return dynamic_cast<WKNewCampaignFormationControl*>(panel->getContentView()->controlByName(name, -1));
    }
    void tapButton(WKNewCampaignFormationPanel* panel, int tag) { tapCentre(panel->getContentView()->getChildByTag(tag)); }

    // Null when no replay is on the top layer; the refused attack relies on this to show that no
    // battle was started.
    WKSingleBattleView* replay() const
    {
        for (engine::Node* child : main_->getTopLayer()->getChildren()) {
            if (auto* view = dynamic_cast<WKSingleBattleView*>(child)) return view;
        }
        return nullptr;
    }
    // The replay's back, as its result screen calls it.
    static void backFromReplay(WKSingleBattleView* view)
    {
        // The view stores its way back as an object and a member function pointer. Calling the
        // pair directly saves playing the replay through to its result screen.
        engine::Object* target = view->getBattleBackTarget();
        ASSERT_NE(target, nullptr);
        (target->*view->getBattleBackHandler())(nullptr);
    }
    std::vector<std::string> bannerTexts() const
    {
        std::vector<std::string> texts;
        // Banners carry consecutive tags from 20000 upwards, so the loop ends at the first missing
        // tag and the texts come out in tag order.
        for (int tag = 20000; engine::Node* banner = main_->getChildByTag(tag); ++tag) {
            for (engine::Node* child : banner->getChildren()) {
                if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) texts.push_back(label->getString());
            }
        }
        return texts;
    }
};

// The two grids place the same slot differently: p1 is at (0, 140) for the enemy but at (140, 140)
// for the player, while the middle slot p5 is at (70, 70) in both.
TEST_F(WKNewCampaignFormationPanelTest, BothGridsComeFromTheStateAndTheFormationReply)
{
    WKNewCampaignFormationPanel* formation = openPanel();
    ASSERT_NE(formation, nullptr);
    EXPECT_FALSE(formation->getIsMutex());
    auto enemy = cellsOf(grid(formation, "army"));
    ASSERT_EQ(enemy.size(), 3u);
    EXPECT_EQ(enemy[0].at, engine::Point(0, 140));
    EXPECT_EQ(enemy[0].buttonTag, 1000);
    EXPECT_EQ(enemy[1].at, engine::Point(70, 70));
    EXPECT_EQ(enemy[1].name, "张角");
    EXPECT_EQ(enemy[2].at, engine::Point(140, 0));
    EXPECT_EQ(enemy[2].buttonTag, 1002);
    // 11 at p1 and 12 at p5; p2 is 0 and 99 is no general of the player's.
    auto own = cellsOf(grid(formation, "mine"));
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].at, engine::Point(140, 140));
    EXPECT_EQ(own[0].name, "关羽");
    EXPECT_EQ(own[0].buttonTag, WKNewCampaignFormationControl::kCellButtonTag) << "own cells take no taps";
    EXPECT_EQ(own[1].at, engine::Point(70, 70));
    EXPECT_EQ(own[1].name, "张飞");
}

// Guards the upper end of the slot range: a general in p9 must not be dropped, and belongs at (0,
// 0) in the own grid.
TEST_F(WKNewCampaignFormationPanelTest, TheLastSlotShowsItsGeneral)
{
    WKNewCampaignFormationPanel* formation = openPanel("formation-last-slot.xml");
    ASSERT_NE(formation, nullptr);
    auto own = cellsOf(grid(formation, "mine"));
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].at, engine::Point(140, 140));
    EXPECT_EQ(own[0].name, "关羽");
    EXPECT_EQ(own[1].at, engine::Point(0, 0));
    EXPECT_EQ(own[1].name, "赵云");
}

// One data entry and the cells it must produce. Enemy entries carry isarmy 1 and a level field,
// own entries isarmy 0 and lv.
struct GridCase {
    const char* name;
    const char* key;  // the data key
    const char* entryXml;
    std::vector<std::pair<engine::Point, int>> cells;  // place and button tag
};

// Uses WithParamInterface because StageFixture already brings the test base class; TestWithParam
// would add a second one.
class WKNewCampaignFormationGridTest : public StageFixture, public testing::WithParamInterface<GridCase> {};

TEST_P(WKNewCampaignFormationGridTest, SlotsLandOnTheirGridPlaces)
{
    WKNewCampaignFormationControl* control = WKNewCampaignFormationControl::create();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->getContentSize(), engine::Size(210, 210));
    // Counted before any data is loaded, so the nine pictures belong to the control itself and not
    // to its cells.
    EXPECT_EQ(control->getChildrenCount(), 9u) << "the empty-slot pictures";
    control->setKey(GetParam().key);
    control->reloadData(campaigntest::reply(GetParam().entryXml));
    auto cells = cellsOf(control);
    ASSERT_EQ(cells.size(), GetParam().cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i].at, GetParam().cells[i].first);
        EXPECT_EQ(cells[i].buttonTag, GetParam().cells[i].second);
    }
}

// Enemy button tags count filled cells, not slots: p5 alone gets 1000, and p1 with p9 get 1000 and
// 1001. Own cells share the tag 101. A name of a single byte, such as "0", marks an empty slot,
// and a reply without the entry gives an empty grid rather than a failure.
INSTANTIATE_TEST_SUITE_P(
    Formations, WKNewCampaignFormationGridTest,
    testing::Values(
        GridCase{"enemyMiddleOnly", "army_formation", "<army_formation><isarmy>1</isarmy><p5><name>张角</name><level>20</level></p5></army_formation>",
                 {{{70, 70}, 1000}}},
        GridCase{"enemyCorners", "army_formation",
                 "<army_formation><isarmy>1</isarmy><p1><name>张角</name><level>20</level></p1><p9><name>张宝</name><level>18</level></p9></army_formation>",
                 {{{0, 140}, 1000}, {{140, 0}, 1001}}},
        GridCase{"ownCorners", "my_formation",
                 "<my_formation><isarmy>0</isarmy><p1><name>关羽</name><lv>30</lv></p1><p9><name>张飞</name><lv>28</lv></p9></my_formation>",
                 {{{140, 140}, 101}, {{0, 0}, 101}}},
        GridCase{"oneByteNameIsEmpty", "army_formation",
                 "<army_formation><isarmy>1</isarmy><p5><name>0</name><level>1</level></p5></army_formation>", {}},
        GridCase{"missingEntryIsEmpty", "army_formation", "<other>1</other>", {}}),
    [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// At most one cell may be marked, so tapping cell 0 after cell 1 must hide the first mark as well
// as show the second. Array index and button tag go together here: cell k has the button 1000 + k.
TEST_F(WKNewCampaignFormationPanelTest, TappingEnemyCellsMovesTheMarkAndShowsTheGeneral)
{
    WKNewCampaignFormationPanel* formation = openPanel();
    ASSERT_NE(formation, nullptr);
    WKNewCampaignFormationControl* enemy = grid(formation, "army");
    auto markOf = [enemy](unsigned k) {
        return dynamic_cast<engine::Node*>(enemy->getCellArray()->objectAtIndex(k))->getChildByTag(100);
    };
    auto cellButton = [enemy](unsigned k) {
        return dynamic_cast<engine::Node*>(enemy->getCellArray()->objectAtIndex(k))->getChildByTag(1000 + static_cast<int>(k));
    };
    tapCentre(cellButton(1));
    EXPECT_EQ(enemy->getSelectedIndex(), 1);
    EXPECT_TRUE(markOf(1)->isVisible());
    // These tags belong to labels on the panel's content view; the 101 on the buttons of own cells
    // is a different node under a different parent.
    EXPECT_EQ(labelText(formation->getContentView(), 101), "张角");
    EXPECT_EQ(labelText(formation->getContentView(), 102), "等级：20");

    tapCentre(cellButton(0));
    EXPECT_EQ(enemy->getSelectedIndex(), 0);
    EXPECT_FALSE(markOf(1)->isVisible());
    EXPECT_TRUE(markOf(0)->isVisible());
    EXPECT_EQ(labelText(formation->getContentView(), 101), "黄巾兵");

    // A redraw clears the selection.
    enemy->reloadData(formation->getInfo());
    EXPECT_EQ(enemy->getSelectedIndex(), -1);
}

// The panel is only hidden during the replay, since the way back still decides its fate. After a
// win the reward is floated from the state the map held before the attack: the banners are checked
// while the reply with the next stage is still undelivered. That reply then moves the enemy block.
TEST_F(WKNewCampaignFormationPanelTest, AWonBattleReplaysThenFloatsTheStageRewardAndCloses)
{
    WKNewCampaignFormationPanel* formation = openPanel();
    ASSERT_NE(formation, nullptr);
    engine::WeakRef<engine::Node> alive(formation);
    answerStage("campaign!attackNew", "attack-won.xml");
    tapButton(formation, WKNewCampaignFormationPanel::kBattleTag);
    expectNextQuery("campaign!attackNew.action?");
    deliverNext();
    EXPECT_FALSE(formation->isVisible());
    WKSingleBattleView* view = replay();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getTempInfo()->valueForKey("battleType")->getString(),
              "singleBattle_a");

    // The stage reward of the state the map had: copper 100, jade 10, orders 2.
    answerStage("campaign!getCampaignNewInfo", "info-second.xml");
    backFromReplay(view);
    harness_.stepFrames(4);

    // Orders come first, then jade, then copper, following the banners' tags.
    EXPECT_EQ(bannerTexts(), (std::vector<std::string>{"突飞令+2", "玉石+10", "银币+100"}));
    EXPECT_EQ(panel<WKNewCampaignFormationPanel>(), nullptr);
    expectNextQuery("campaign!getCampaignNewInfo.action?");
    deliverNext();
    settle();
    EXPECT_EQ(block(map(), WKNewCampaignMapView::kEnemyBlockTag)->getPosition(), engine::Point(332, 275));
}

// After a defeat the very same panel object has to return, not a newly opened one, and the map
// state is not requested again because the stage has not changed.
TEST_F(WKNewCampaignFormationPanelTest, ALostBattleShowsThePanelAgainWithoutReward)
{
    WKNewCampaignFormationPanel* formation = openPanel();
    ASSERT_NE(formation, nullptr);
    answerStage("campaign!attackNew", "attack-lost.xml");
    tapButton(formation, WKNewCampaignFormationPanel::kBattleTag);
    deliverNext();
    ASSERT_NE(replay(), nullptr);
    backFromReplay(replay());
    harness_.stepFrames(4);
    EXPECT_TRUE(bannerTexts().empty());
    ASSERT_EQ(panel<WKNewCampaignFormationPanel>(), formation);
    EXPECT_TRUE(formation->isVisible());
    EXPECT_EQ(pending(), 0u) << "nothing is asked for";
}

// Recoveries run once for each form in which the request can fail.
using WKNewCampaignFormationPanelTestFailureForms = support::EachFailureForm<WKNewCampaignFormationPanelTest>;

// A refusal must leave the player where they were: the panel is hidden only for a replay, so here
// it stays visible.
TEST_P(WKNewCampaignFormationPanelTestFailureForms, ARefusedAttackShowsTheErrorAndKeepsThePanel)
{
    WKNewCampaignFormationPanel* formation = openPanel();
    ASSERT_NE(formation, nullptr);
    support::queueFailure(harness_.http(), "campaign!attackNew", form(), "兵力不足");
    tapButton(formation, WKNewCampaignFormationPanel::kBattleTag);
    deliverNext();
    EXPECT_EQ(alertTexts().back(), failureText("兵力不足"));
    EXPECT_TRUE(formation->isVisible());
    EXPECT_EQ(replay(), nullptr);
}

// Closing the formation page is what triggers the new request, so the changed reply is queued
// while the page is still open. One remaining cell shows that the redraw replaces the two old
// cells instead of adding to them.
TEST_F(WKNewCampaignFormationPanelTest, AChangedFormationRedrawsTheOwnGrid)
{
    WKNewCampaignFormationPanel* formation = openPanel();
    ASSERT_NE(formation, nullptr);
    tapButton(formation, WKNewCampaignFormationPanel::kFormationTag);
    WKTabPanel* page = panel<WKTabPanel>();
    ASSERT_NE(page, nullptr);
    answerStage("general!formation", "formation-changed.xml");
    page->close();
    harness_.stepFrame();
    expectNextQuery("general!formation.action?");
    deliverNext();
    auto own = cellsOf(grid(formation, "mine"));
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].at, engine::Point(70, 70));
    EXPECT_EQ(own[0].name, "赵云");
}

// A single general element is not parsed into a list, so dealMyFormation() has to accept it as it
// is. The result goes into the same dictionary under my_formation: p3 holds id 13, which matches
// the general, and the general's fields are copied under shorter names, such as generallevel to
// lv.
TEST_F(WKNewCampaignFormationPanelTest, ALoneGeneralCountsAsAListOfOneAndNoFormationGivesAnEmptyGrid)
{
    engine::Dictionary* lone = campaigntest::reply(
        "<general><generalid>13</generalid><generalname>赵云</generalname><generallevel>29</generallevel>"
        "<troopname>骑兵</troopname><skillname>龙胆</skillname><bztype>2</bztype></general>"
        "<formation><p3>13</p3><p4>0</p4></formation>");
    WKNewCampaignFormationPanel::dealMyFormation(lone);
    auto* mine = dynamic_cast<engine::Dictionary*>(lone->objectForKey("my_formation"));
    ASSERT_NE(mine, nullptr);
    auto* slot = dynamic_cast<engine::Dictionary*>(mine->objectForKey("p3"));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->valueForKey("name")->getString(), "赵云");
    EXPECT_EQ(slot->valueForKey("lv")->getString(), "29");
    EXPECT_EQ(slot->valueForKey("bz")->getString(), "骑兵");
    EXPECT_EQ(slot->valueForKey("skill")->getString(), "龙胆");
    EXPECT_EQ(slot->valueForKey("my_bztype")->getString(), "2");
    EXPECT_EQ(mine->valueForKey("isarmy")->getString(), "0");

    engine::Dictionary* none = campaigntest::reply("<general><generalid>13</generalid></general>");
    WKNewCampaignFormationPanel::dealMyFormation(none);
    mine = dynamic_cast<engine::Dictionary*>(none->objectForKey("my_formation"));
    ASSERT_NE(mine, nullptr);
    // Without a formation the entry is still created, so the grid finds its key and simply draws
    // no cells.
    EXPECT_EQ(mine->count(), 1u) << "only isarmy";
}

INSTANTIATE_TEST_SUITE_P(Forms, WKNewCampaignFormationPanelTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
