/*
 * Plays battle reports in a replay-mode view and checks its lanes, end view, board and result
 * button by stepping frames by hand. In each test a report is stored first, then openView()
 * creates the view on the main scene's top layer and steps it past the entrance, and the test goes
 * on with run() or calls the view directly. The order matters because the view is handed no
 * report: it finds the stored one. Times in the tests therefore count from the frame at which
 * openView() stopped, not from the creation of the view.
 */
#include "legionbattle/WKLegioBattleView.h"

#include "legionbattle/WKLegioBattleEndView.h"
#include "legionbattle/WKLegioBattleFront.h"
#include "legionTestSupport.h"
#include "replayFixture.h"
#include "replayReports.h"
#include "support/mainSceneTestSupport.h"
#include "support/nodeTaps.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One frame is 0.04 s. The durations given to run() are multiples of it, so each comes to a whole
// number of frames.
constexpr float kTick = 1.0f / 25;

class WKLegioBattleViewReplayTest : public legiontest::ReplayFixture {
protected:
    WKLegioBattleViewReplayTest() : main_(coretest::enterMainScene(harness_)) {}

    // The end views on the battle view.
    int endViews() const
    {
        int count = 0;
        // Looks at direct children only, and the z-order must match as well, so an end view placed
        // at another depth fails the tests that expect one.
        for (engine::Node* child : view_->getChildren())
            if (dynamic_cast<WKLegioBattleEndView*>(child) && child->getZOrder() == 3) ++count;
        return count;
    }

    // A replay-mode view of the stored report, shown, stepped through its entrance until the
    // replay has built its lanes (or ended at once).
    void play(const std::vector<std::string>& lanes)
    {
        legiontest::storeReport(lanes);
        openView();
    }

    void openView()
    {
        view_ = WKLegioBattleView::create(engine::Director::getInstance()->getWinSize(), engine::Size(1024, 768),
                                          LegioBattleTypeReplay);
        main_->getTopLayer()->addChild(view_.get());
        // Two exits are needed: a report without lanes leaves the fronts empty and shows an end
        // view instead. The cap of 100 frames (4 s) keeps a view that does neither from hanging
        // the test; the assertions that follow then fail.
        for (int frame = 0; frame < 100 && view_->getBattleFronts()->count() == 0 && endViews() == 0; ++frame)
            harness_.stepFrame(kTick);
    }

    // A replay that runs on for minutes, for the board's tests: its lane only attacks.
    void showView()
    {
        std::string attacks;
        // A lane with a single attack is over within 0.72 s, while the board tests run for more
        // than a second, so the lane is given 400.
        for (int i = 0; i < 400; ++i) attacks += "攻击|21|伤害|1|100;";
        play({attacks});
    }

    // The cast is unchecked and the index must be below the front count, so call it only once the
    // lanes exist.
    WKLegioBattleFront* lane(unsigned i) const
    {
        return static_cast<WKLegioBattleFront*>(view_->getBattleFronts()->objectAtIndex(i));
    }

    // The texts of the board's labels from the top, with their top edges.
    std::vector<std::pair<std::string, float>> boardLines() const
    {
        std::vector<std::pair<std::string, float>> lines;
        // The lines come in child order, not sorted by height, so the expected lists also pin the
        // order in which the board holds its labels.
        for (engine::Node* child : view_->getBattleBoard()->getChildren())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
                lines.emplace_back(label->getString(), label->getPosition().y);
        return lines;
    }

    // Adding a half before the cast rounds to the nearest frame: 0.6 s gives 15 frames even if the
    // float quotient falls just under 15.
    void run(float seconds) { harness_.stepFrames(static_cast<int>(seconds / kTick + 0.5f), kTick); }

    TarvoMainScene* main_;
    engine::Ref<WKLegioBattleView> view_;
};

TEST_F(WKLegioBattleViewReplayTest, OnlyTheFirstFiveFieldReportsGetLanes)
{
    // Six field reports, with actions in the first and the sixth. Five lanes are built, and the
    // front count of 1 shows that the sixth adds nothing and that lanes without actions are not
    // counted.
    play({"攻击|21|伤害|1|100;", "", "", "", "", "攻击|21|伤害|1|100;"});
    ASSERT_EQ(view_->getBattleFronts()->count(), 5u);
    EXPECT_EQ(view_->getFrontCount(), 1);
    EXPECT_EQ(lane(4)->getIndex(), 4);
    EXPECT_EQ(lane(0)->getContentSize(), engine::Size(1024, 768));
    EXPECT_TRUE(view_->getResultBtn()->isVisible());
}

TEST_F(WKLegioBattleViewReplayTest, OneLaneWithActionsEndsTheReplayWhenItEnds)
{
    play({"攻击|21|伤害|1|100;", "", "", "", ""});
    // Brackets the end of the replay: still running after 15 frames, ended after 18.
    run(0.6f);
    EXPECT_EQ(endViews(), 0);
    run(0.12f);
    EXPECT_EQ(endViews(), 1);
    EXPECT_FALSE(view_->getResultBtn()->isEnabled());
}

TEST_F(WKLegioBattleViewReplayTest, ReportWithoutLanesEndsAtOnceWithTheButtonEnabled)
{
    play({});
    EXPECT_EQ(endViews(), 1);
    EXPECT_TRUE(view_->getResultBtn()->isEnabled());
    EXPECT_TRUE(view_->getBattleFronts()->count() == 0);
}

TEST_F(WKLegioBattleViewReplayTest, LanesWithoutActionsEndAtOnce)
{
    // Unlike the empty report, this one does build its lanes; with no action in any of them the
    // end view is there by the time play() returns.
    play({"", "", ""});
    EXPECT_EQ(view_->getBattleFronts()->count(), 3u);
    EXPECT_EQ(endViews(), 1);
}

TEST_F(WKLegioBattleViewReplayTest, LaneThreeStartsNineTenthsOfASecondAfterLaneZero)
{
    play({"攻击|21|伤害|1|100;胜利|攻方|1;", "", "", "攻击|21|伤害|1|100;胜利|攻方|1;"});
    int frames = 0;
    // Finds the frame of lane zero's first step, so that the delay of lane three is measured from
    // there and not from the building of the lanes.
    while (lane(0)->getRoundStep() == 0 && frames < 10) {
        harness_.stepFrame(kTick);
        ++frames;
    }
    ASSERT_EQ(lane(0)->getRoundStep(), 1);
    // 21 frames make 0.84 s and two more make 0.92 s, which encloses the expected 0.9 s with room
    // for frame rounding.
    run(0.84f);
    EXPECT_EQ(lane(3)->getRoundStep(), 0);
    run(0.08f);
    EXPECT_EQ(lane(3)->getRoundStep(), 1);
}

TEST_F(WKLegioBattleViewReplayTest, BoardKeepsThreeDetailLinesNewestAtTheBottom)
{
    showView();
    // The board shows the text without its markup: a closed tag is dropped, and an opened tag that
    // never closes cuts off the rest of the line.
    view_->pushDetailReport("一<a>");
    view_->pushDetailReport("二");
    view_->pushDetailReport("三<b<c");
    using Lines = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(boardLines(), (Lines{{"一", 90}, {"二", 60}, {"三", 30}}));
    view_->pushDetailReport("四");
    // A fourth line removes the top one at once, but the other two have not moved yet and the new
    // one is not shown. The lines settle 30 points higher within 1.04 s.
    EXPECT_EQ(boardLines(), (Lines{{"二", 60}, {"三", 30}}));
    run(0.52f);
    EXPECT_EQ(boardLines().size(), 3u);
    run(0.52f);
    EXPECT_EQ(boardLines(), (Lines{{"二", 90}, {"三", 60}, {"四", 30}}));
    EXPECT_EQ(view_->getMsgList()->count(), 3u);
}

TEST_F(WKLegioBattleViewReplayTest, BoardShowsTheThreeLongestStreaks)
{
    showView();
    view_->pushWinStreakMsg("刘备", 1);
    view_->pushWinStreakMsg("曹操", 3);
    // A second message for the same name replaces the earlier streak, so five messages leave four
    // entries. The board orders them by length, 4, 3, 2, and leaves out the streak of 1. Each row
    // is two labels at one height, hence six labels.
    view_->pushWinStreakMsg("刘备", 4);
    view_->pushWinStreakMsg("关羽", 2);
    view_->pushWinStreakMsg("夏侯惇", 1);
    EXPECT_EQ(view_->getStreakList()->count(), 4u);
    using Lines = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(boardLines(), (Lines{{"刘备", 190}, {"4连胜", 190}, {"曹操", 160}, {"3连胜", 160}, {"关羽", 130},
                                   {"2连胜", 130}}));
    EXPECT_EQ(view_->getStreakLabels()->count(), 6u);
}

TEST_F(WKLegioBattleViewReplayTest, ResultButtonSkipsToTheEndOnce)
{
    play({"上阵|攻方|1|100;上阵|守方|1|100;攻击|21|伤害|1|100;", "攻击|21|伤害|1|100;"});
    // Five frames in, both lanes still have work queued, which is what makes the later check for a
    // second end view meaningful.
    run(0.2f);
    ASSERT_TRUE(support::tapNode(harness_, view_->getResultBtn()));
    EXPECT_EQ(endViews(), 1);
    EXPECT_FALSE(view_->getResultBtn()->isEnabled());
    run(5);  // steps the lanes had queued still run; none ends the replay again
    EXPECT_EQ(endViews(), 1);
}

TEST_F(WKLegioBattleViewReplayTest, FixtureReportPlaysToOneEndView)
{
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(legiontest::fixtureReply("replayReport.xml"));
    openView();
    EXPECT_EQ(view_->getFrontCount(), 2);
    // 750 frames, enough for both lanes of the fixture to finish; a single end view must remain
    // although two lanes end.
    run(30);
    EXPECT_EQ(endViews(), 1);
    EXPECT_EQ(view_->getStreakList()->count(), 2u);
}

}  // namespace
