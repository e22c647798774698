// The farm map and the farm-and-mine switch scene: markers placed from the data file, the list
// of all farms with its crop badges, the free farm the tutorial points at, the history, reloads
// through the main scene and refusals.
#include "resources/WKFarmScene.h"

#include "sitesTestSupport.h"
#include "support/failureForms.h"

#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "resources/WKFarm.h"
#include "resources/WKFarmHistoryPanel.h"
#include "resources/WKFarmMineScene.h"
#include "resources/WKMineScene.h"
#include "framework/WKLabel.h"

#include "engine/base/Array.h"
#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Each test queues a reply with answer(), triggers the request, then calls deliver() with the
// running number of that reply. answered_ holds the number of the last one delivered, so it has to
// be raised exactly once per delivery, here and in the tests alike.
class WKFarmSceneTest : public sitestest::SitesTest {
protected:
    // The farm map shown by the main scene, its list answered with `reply` when one is given.
    WKFarmScene* open(const char* reply = nullptr)
    {
        // The reply is queued before the scene is created and shown, because the request for the
        // farm list goes out within this method.
        if (reply) answer("getAllResource", reply);
        farm_ = WKFarmScene::create();
        if (!farm_) return nullptr;
        main_->showScene(farm_);
        // Without a reply answered_ stays at 0, so a test that opens the map bare and then answers
        // a reload delivers that one as number 1.
        if (reply) deliver(++answered_);
        return farm_;
    }

    // Gives null for an id without a marker and for an entry of another type. farm_ must be set,
    // so open() has to succeed first.
    WKFarm* plot(const char* id) const { return dynamic_cast<WKFarm*>(farm_->getFarmDict()->objectForKey(id)); }

    // Which plots show a crop badge, with its text.
    std::vector<std::string> badges() const
    {
        std::vector<std::string> shown;
        // The ids are walked in a fixed order, so the result does not depend on the dictionary's
        // own order. All eight plots are looked at, so a badge on plot 7 or 8 would show up in the
        // result and fail the comparison. An entry is the id followed by the label, such as "1富".
        for (const char* id : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
            WKFarm* farm = plot(id);
            if (farm && farm->getCropImg()->isVisible()) shown.push_back(std::string(id) + farm->getCropLabel()->getString());
        }
        return shown;
    }

    WKFarmScene* farm_ = nullptr;
};

// The expected position is the marker's centre: across, 100 + 129 / 2 = 164.5; up, 600 - 100 - 74
// / 2 = 463, less 30 gives 433. No reply is queued, so the eight markers can only come from the
// data file.
TEST_F(WKFarmSceneTest, PlotsArePlacedFromTheDataFileAndAllFarmsAreAskedFor)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_THAT(queriesFrom(0, 1), ElementsAre(StartsWith("area!getAllResource.action?")));
    EXPECT_EQ(farm_->getFarmDict()->count(), 8u);
    // Top-left corner (100, 100) counted downward on the 600-high map, marker 129 x 74, then 30
    // lower than a mine marker of that corner and size would stand (463).
    EXPECT_EQ(plot("1")->getPosition(), engine::Point(164.5f, 433));
    EXPECT_EQ(plot("2")->getBgImgPic()->getString(), "tiankuang_pic_tian2.png");
    EXPECT_NE(farm_->getChildByTag(WKFarmScene::kHistoryButtonTag), nullptr);
    EXPECT_EQ(farm_->getGotoMineBtn(), nullptr);
}

// Plot 7 has a record in this reply too, as the free-farm cases below show, yet it is not among
// the badges: they go no further than the sixth plot. A plot the list does not name has a null
// record, not an empty one.
TEST_F(WKFarmSceneTest, TheListFillsTheMarkersItNamesAndTheBadgesOfTheFirstSixPlots)
{
    ASSERT_NE(open("farm-map.xml"), nullptr);
    EXPECT_EQ(sitestest::text(plot("2")->getInfoDict(), "playername"), "玩家甲");
    EXPECT_EQ(plot("4")->getInfoDict(), nullptr) << "not listed";
    EXPECT_THAT(badges(), ElementsAre("1富", "2沃", "3沃"));
    EXPECT_EQ(plot("1")->getCropLabel()->getColor(), engine::Color3B(244, 204, 119));
    EXPECT_EQ(farm_->getWebDict()->objectForKey("attack") != nullptr, true);
}

TEST_F(WKFarmSceneTest, ALaterListKeepsWhatItDoesNotNameAndHidesNoBadge)
{
    ASSERT_NE(open("farm-map.xml"), nullptr);
    // The pointer itself is compared after the reload, so the plot must still hold the same
    // dictionary object; an equal copy would not pass.
    engine::Dictionary* before = plot("2")->getInfoDict();
    answer("getAllResource", "farm-map-later.xml");
    farm_->reloadData();
    deliver(++answered_);
    EXPECT_EQ(plot("2")->getInfoDict(), before);
    // Plot 8 gains its record from the second list, while the badges stay those of the first list,
    // since plot 8 lies past the six that can have one.
    EXPECT_EQ(sitestest::text(plot("8")->getInfoDict(), "playername"), "玩家丙");
    EXPECT_THAT(badges(), ElementsAre("1富", "2沃", "3沃"));
}

TEST_F(WKFarmSceneTest, AListWithoutFarmsChangesNoMarker)
{
    ASSERT_NE(open("farm-map.xml"), nullptr);
    engine::Dictionary* before = plot("3")->getInfoDict();
    // The map is filled by a full list first, so that there is a record which the bare reply could
    // wrongly clear.
    answer("getAllResource", "farm-map-bare.xml");
    farm_->reloadData();
    deliver(++answered_);
    EXPECT_EQ(plot("3")->getInfoDict(), before);
}

// Recoveries run once for each form in which the request can fail.
using WKFarmSceneTestFailureForms = support::EachFailureForm<WKFarmSceneTest>;

// The failure is queued for a reload and not for the first load: by then the markers hold records
// and badges, and the test can tell that a refusal leaves them alone.
TEST_P(WKFarmSceneTestFailureForms, ARefusalIsShownAndTheMarkersKeepTheirDisplay)
{
    ASSERT_NE(open("farm-map.xml"), nullptr);
    support::queueFailure(harness_.http(), "getAllResource", form(), "服务器繁忙");
    farm_->reloadData();
    deliver(++answered_);
    EXPECT_THAT(alertTexts(), ElementsAre(failureText("服务器繁忙")));
    EXPECT_EQ(sitestest::text(plot("2")->getInfoDict(), "playername"), "玩家甲");
    EXPECT_THAT(badges(), ElementsAre("1富", "2沃", "3沃"));
}

// `draw` is the number the replaced random source returns and `farm` the id of the plot expected
// for it. With two candidates the draw is reduced to its remainder by two: 5 gives 1, the second
// candidate, plot 7; 2147483646 gives 0, plot 3.
struct FreeFarmCase {
    const char* name;
    int draw;
    const char* farm;
};

// The free farms with a record, in the map's order: 3 ("isholded" 0) and 7 (no "isholded").
const FreeFarmCase kFreeFarmCases[] = {
    {"FirstDraw", 0, "3"},
    {"SecondDraw", 1, "7"},
    {"DrawsWrapAroundTheCandidates", 5, "7"},
    {"ALargeDraw", 2147483646, "3"},
};

class WKFarmSceneFreeFarmTest : public WKFarmSceneTest, public testing::WithParamInterface<FreeFarmCase> {};

TEST_P(WKFarmSceneFreeFarmTest, TheTutorialGetsAFreeFarmWithARecordPickedByTheDraw)
{
    ASSERT_NE(open("farm-map.xml"), nullptr);
    const int draw = GetParam().draw;
    // The source is replaced before getFarmArea() runs, since the draw is used there. The lambda
    // captures `draw` by value and so does not depend on the local variable.
    farm_->setRandomSource([draw] { return draw; });
    EXPECT_EQ(farm_->getFarmArea("any"), plot(GetParam().farm));
}

INSTANTIATE_TEST_SUITE_P(Draws, WKFarmSceneFreeFarmTest, testing::ValuesIn(kFreeFarmCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two different reasons lead to null: first no plot has a record at all, then the only plot with
// one is held. A plot without a record does not count as free, although nothing says that it is
// held.
TEST_F(WKFarmSceneTest, WithoutAFreeFarmWithARecordTheTutorialGetsNone)
{
    ASSERT_NE(open(), nullptr);
    farm_->setRandomSource([] { return 0; });
    EXPECT_EQ(farm_->getFarmArea(""), nullptr) << "no record yet";
    answer("getAllResource", "farm-map-later.xml");
    farm_->reloadData();
    deliver(++answered_);
    EXPECT_EQ(farm_->getFarmArea(""), nullptr) << "the one farm with a record is held";
}

TEST_F(WKFarmSceneTest, TheHistoryShowsTheListsRowsWithTheirReportLinks)
{
    // Both layouts have to be in place before the button is tapped, as the panel and its rows are
    // built from them. The panel's layout is stored under the name ui/nongtianxinxi with the
    // content of farm_xianqing.json.
    EXPECT_TRUE(layouts_.write("ui/nongtianxinxi", fixtureText("farm_xianqing.json")));
    EXPECT_TRUE(installLayout("sitehistory_cell"));
    ASSERT_NE(open("farm-map.xml"), nullptr);
    tap(farm_->getChildByTag(WKFarmScene::kHistoryButtonTag));
    auto* panel = topPanel<WKFarmHistoryPanel>();
    ASSERT_NE(panel, nullptr);
    // The panel works on the scene's own dictionary, not on a copy, so the rows read from
    // getWebDict() below are the ones the panel was given.
    EXPECT_EQ(panel->getInfo(), farm_->getWebDict());
    engine::Array* rows = arrayForKey(farm_->getWebDict(), "attack");
    ASSERT_NE(rows, nullptr);
    auto* fight = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(0));
    // A row with a report has "isFight" set to "1" and the report's id in "fightStr"; the second
    // row has none and carries "0". The text is compared exactly, including the space at its end.
    EXPECT_EQ(sitestest::text(fight, "isFight"), "1");
    EXPECT_EQ(sitestest::text(fight, "fightStr"), "9301");
    EXPECT_EQ(sitestest::text(fight, "content"), "孙权攻占了你的农田 ");
    EXPECT_EQ(sitestest::text(dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(1)), "isFight"), "0");
}

TEST_F(WKFarmSceneTest, TheMainSceneReloadsTheFarmMapOnlyWhileItIsShown)
{
    ASSERT_NE(open(), nullptr);
    main_->updateFarmland();
    EXPECT_THAT(queriesFrom(0, 2), ElementsAre(StartsWith("area!getAllResource.action?"),
                                              StartsWith("area!getAllResource.action?")));
    main_->showMine();
    // The count is taken after the mine map is shown, so requests sent by that switch are not
    // mistaken for a farm reload.
    const size_t sent = queries().size();
    main_->updateFarmland();
    EXPECT_TRUE(noRequestBeyond(sent));
}

TEST_F(WKFarmSceneTest, TheGoToMineActionShowsTheMineMap)
{
    ASSERT_NE(open(), nullptr);
    farm_->gotoMineBtnAction(nullptr);
    EXPECT_NE(dynamic_cast<WKMineScene*>(main_->getCurrentScene()), nullptr);
}

TEST_F(WKFarmSceneTest, TheSwitchSceneTakesTurnsWithANewMapEachTime)
{
    // The scene is not put under a parent in this test, so the Ref is what holds it until the end.
    engine::Ref<WKFarmMineScene> both(WKFarmMineScene::create());
    ASSERT_NE(both, nullptr);
    WKButton* button = both->getFarmMineButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(engine::kControlStateNormal), "田矿");
    // The tag tells which map is up: 1 for the farm map, 2 for the mine map. The title stays the
    // same through both switches.
    EXPECT_EQ(button->getTag(), 1);
    auto* first = dynamic_cast<WKFarmScene*>(both->getCurrentScene());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), both.get());
    // The event is sent to the button directly, because the switch scene is not shown by the main
    // scene here.
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    auto* mine = dynamic_cast<WKMineScene*>(both->getCurrentScene());
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getParent(), both.get());
    EXPECT_EQ(button->getTag(), 2);
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    auto* again = dynamic_cast<WKFarmScene*>(both->getCurrentScene());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(button->getTag(), 1);
    // Each switch has to take the previous map out of the scene. If one were left behind, the
    // count would be 3 or more after two switches. For the same reason `first` and `mine` are not
    // used again once their map has been replaced.
    EXPECT_EQ(both->getChildren().size(), 2u) << "the button and the one map shown";
    EXPECT_EQ(button->getTitleForState(engine::kControlStateNormal), "田矿");
}

INSTANTIATE_TEST_SUITE_P(Forms, WKFarmSceneTestFailureForms, testing::ValuesIn(support::kFailureForms),
                         support::failureCaseName);

}  // namespace
