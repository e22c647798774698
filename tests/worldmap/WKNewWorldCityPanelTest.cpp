// The new-world city panel of the selected area: its region map, the migration with the
// carriage and the paid scouting, each behind its confirmation.
#include "worldmap/WKNewWorldCityPanel.h"

#include "region/WKRegionScene.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/worldMapTestSupport.h"

#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Enters the new world, delivers the replies to the two requests this sends and selects area 3.
// Every test therefore starts with a total of two requests, and the first one it causes is the
// third.
class WKNewWorldCityPanelTest : public worldtest::WorldMapTest {
protected:
    WKNewWorldCityPanelTest()
    {
        // The player's own area is 1, so the selected area 3 is a different one.
        record()->setAreaid(1);
        answer("getNewArea", "getNewArea.xml");
        answer("getNewAreaTreasureInfo", "treasureInfo.xml");
        main_->showNewWorld();
        world_ = dynamic_cast<WKNewWorldScene*>(main_->getCurrentScene());
        EXPECT_NE(world_, nullptr);
        // The number is a running total, not an addition: tests that send one more request call
        // deliver(3).
        deliver(2);
        world_->selectCity(3);
        panel_ = world_->getWorldCityPanel();
    }

    WKNewWorldScene* world_ = nullptr;
    WKNewWorldCityPanel* panel_ = nullptr;
};

TEST_F(WKNewWorldCityPanelTest, EnterOpensTheRegionMapOfTheAreaInTheNewWorld)
{
    press(panel_, "jinru_btn");
    // The region map is a child of the world scene under tag 98. The cast also gives null when
    // there is no such child, so one check covers both cases.
    auto* region = dynamic_cast<WKRegionScene*>(world_->getChildByTag(98));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->getWorldType(), 1);
    EXPECT_EQ(commands(3).back(), "world!lookAreaCity.action?areaId=3&#lookAreaCity");
}

TEST_F(WKNewWorldCityPanelTest, AMigrationAnnouncesItselfWhileTheCarriageRunsThenTheMapReloads)
{
    answer("transferInNewArea", "ok.xml");
    // A second map reply, used by the reload at the end of the test.
    answer("getNewArea", "getNewArea.xml");
    press(panel_, "qianyi_btn");
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要迁移到该地区吗？"));
    // "1" accepts the question and "0" declines it, as the scouting test shows.
    answerAlert("1");
    deliver(3);
    EXPECT_EQ(commands(3).back(), "world!transferInNewArea.action?areaId=3&#transferInNewArea");
    EXPECT_THAT(floatingTexts(), ElementsAre("迁移成功"));
    EXPECT_TRUE(world_->getTranferAnimateImg()->isVisible());
    // Still three requests while the carriage is visible: the reload must wait for the animation.
    EXPECT_EQ(sentCount(), 3u);
    // 25 frames of 0.1 seconds let 2.5 seconds pass, after which the fourth request asks for the
    // map again.
    harness_.stepFrames(25, 0.1f);
    EXPECT_EQ(commands(4).back(), "world!getNewArea.action?#getNewArea");
}

TEST_F(WKNewWorldCityPanelTest, ARefusedMigrationShowsOnlyTheText)
{
    answer("transferInNewArea", "refused.xml");
    press(panel_, "qianyi_btn");
    answerAlert("1");
    deliver(3);
    EXPECT_THAT(alertTexts(), ElementsAre("操作失败"));
    // The carriage belongs to an accepted migration only; a refusal must not start it.
    EXPECT_FALSE(world_->getTranferAnimateImg()->isVisible());
}

TEST_F(WKNewWorldCityPanelTest, ScoutingCostsGoldOnlyOnceConfirmedAndOpensTheRegionOnlyWhenAccepted)
{
    press(panel_, "zhencha_btn");
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要花费5金币获取该地区的情报吗？"));
    answerAlert("0");
    // After declining, the total is still the two requests of the fixture, so no scouting was paid
    // for.
    EXPECT_EQ(sentCount(), 2u);
    answer("scanNewAreaCityHp", "ok.xml");
    press(panel_, "zhencha_btn");
    answerAlert("1");
    deliver(3);
    // Takes the third command by its position instead of the last one, because opening the region
    // map sends a request of its own.
    EXPECT_EQ(commands(3).at(2), "world!scanNewAreaCityHp.action?areaId=3&#scanNewAreaCityHp");
    EXPECT_NE(dynamic_cast<WKRegionScene*>(world_->getChildByTag(98)), nullptr);
}

// A control name the panel does not know must neither send a request nor ask a question.
TEST_F(WKNewWorldCityPanelTest, OtherControlsDoNothing)
{
    press(panel_, "other");
    EXPECT_EQ(sentCount(), 2u);
    EXPECT_TRUE(alertTexts().empty());
}

}  // namespace
