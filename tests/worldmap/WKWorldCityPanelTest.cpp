// The old-world area panel docked on the map: its four controls, the migration with its nation
// choice and their failures, the investment popup and the player-city page.
#include "worldmap/WKWorldCityPanel.h"

#include "region/WKRegionPanel.h"
#include "region/WKRegionTouziPanel.h"
#include "worldmap/WKWorldCity.h"
#include "worldmap/WKWorldScene.h"
#include "worldmap/worldMapTestSupport.h"

#include "engine/scene/Sprite.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works the docked area panel inside the loaded old-world scene. The constructor puts the player
// in area 3 at level 25, loads the map as request number one and taps area 14, which fills the
// panel. Controls are pressed by name; most ask first and send their command on the answer "1". A
// migration moves the player's record before the server has replied, so the old area is remembered
// and put back if the move fails at either of its two possible steps.
class WKWorldCityPanelTest : public worldtest::WorldMapTest {
protected:
    WKWorldCityPanelTest()
    {
        record()->setAreaid(3);
        record()->setArealevel(25);
        answer("getArea", "getArea.xml");
        main_->showWorld();
        world_ = dynamic_cast<WKWorldScene*>(main_->getCurrentScene());
        EXPECT_NE(world_, nullptr);
        deliver(1);
        // The player chooses area 14 (level 35, of Shu).
        dynamic_cast<WKWorldCity*>(world_->getCityDict()->objectForKey("14"))
            ->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        panel_ = world_->getCityInfoDown();
    }

    // Both pointers are borrowed from the scene and hold only while the world map is the current
    // scene.
    WKWorldScene* world_ = nullptr;
    WKWorldCityPanel* panel_ = nullptr;
};

TEST_F(WKWorldCityPanelTest, RefusingTheMigrationSendsNothingAndKeepsTheArea)
{
    press(panel_, "qianyi");
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要迁移到该地区吗？"));
    answerAlert("0");
    // The one request is the map load of the constructor.
    EXPECT_EQ(sentCount(), 1u);
    EXPECT_EQ(record()->getAreaid(), 3);
}

TEST_F(WKWorldCityPanelTest, AMigrationMovesThePlayerAtOnceAndItsSuccessPlaysTheCarriage)
{
    answer("transferArea", "transferArea.xml");
    press(panel_, "qianyi");
    answerAlert("1");
    // Checked before the reply is delivered: the record already names the new area, and the area
    // left behind waits in the panel for a possible return.
    EXPECT_EQ(record()->getAreaid(), 14);
    EXPECT_EQ(panel_->getAreatempId(), 3);
    deliver(2);
    EXPECT_THAT(commands(2), ElementsAre("world!getArea.action?#getArea", "world!transferArea.action?areaId=14&#transferArea"));
    EXPECT_EQ(record()->getAreaid(), 14);
    // 35 is the level of area 14, so the level follows the area once the migration has succeeded.
    EXPECT_EQ(record()->getArealevel(), 35);
    EXPECT_THAT(floatingTexts(), ElementsAre("迁移成功"));
    EXPECT_FALSE(panel_->isVisible());
    EXPECT_TRUE(world_->getTranferAnimateImg()->isVisible());
}

// Where the nation choice fails, the migration itself was accepted, and the area must be given
// back one request later.
struct FailureCase {
    const char* name;
    bool viaNationChoice;
    bool network;
};

const FailureCase kFailureCases[] = {
    {"ARefusedMigration", false, false},
    {"ALostConnection", false, true},
    {"ARefusedNationChoice", true, false},
};

class WKWorldCityPanelFailureTest : public WKWorldCityPanelTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(WKWorldCityPanelFailureTest, AnyFailureOfTheMoveGivesThePlayerTheirAreaBack)
{
    const char* failing = GetParam().viaNationChoice ? "chooseNation" : "transferArea";
    // The migration must first succeed without a nation, or the choice that is to fail would never
    // be sent.
    if (GetParam().viaNationChoice) answer("transferArea", "transferAreaNoNation.xml");
    // A lost connection has no reply file, so it is queued on the HTTP double directly instead of
    // through answer().
    if (GetParam().network)
        harness_.http().queueReply(failing, support::ScriptedReply::connectionFailure());
    else
        answer(failing, "refused.xml");
    press(panel_, "qianyi");
    answerAlert("1");
    deliver(2);
    // Only the nation path has a third request to deliver.
    if (GetParam().viaNationChoice) deliver(3);
    // The move had set 14, so a 3 here shows that the failure restored it.
    EXPECT_EQ(record()->getAreaid(), 3);
    EXPECT_TRUE(panel_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Failures, WKWorldCityPanelFailureTest, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWorldCityPanelTest, AMigrationWithoutANationGoesOnToTheNationChoiceAndReloadsWithoutCarriage)
{
    answer("transferArea", "transferAreaNoNation.xml");
    answer("chooseNation", "chooseNation.xml");
    answer("getArea", "getArea.xml");
    press(panel_, "qianyi");
    answerAlert("1");
    deliver(2);
    deliver(3);
    // No nation panel is involved: the choice goes out at once with the area of the migration, and
    // its success reloads the map as the fourth request.
    EXPECT_THAT(commands(4), ElementsAre("world!getArea.action?#getArea", "world!transferArea.action?areaId=14&#transferArea",
                                         "world!chooseNation.action?areaId=14&#chooseNation", "world!getArea.action?#getArea"));
    EXPECT_EQ(record()->getAreaid(), 14);
    // Neither the success message nor the carriage belongs to this path, unlike a migration by a
    // player who has a nation.
    EXPECT_THAT(floatingTexts(), IsEmpty());
    EXPECT_FALSE(world_->getTranferAnimateImg()->isVisible());
}

TEST_F(WKWorldCityPanelTest, TheInvestmentPopupCarriesTheAreaIdTheReplyLacks)
{
    answer("getInvestInfo", "investInfo.xml");
    press(panel_, "touzi");
    deliver(2);
    EXPECT_EQ(commands(2).back(), "world!getInvestInfo.action?areaId=14&#getInvestInfo");
    auto* invest = openPanel<WKRegionTouziPanel>();
    ASSERT_NE(invest, nullptr);
    // The panel adds the id of the area it asked about, because the popup needs it and the reply
    // does not carry it; invest5 comes from the reply.
    EXPECT_EQ(text(invest->getInfo(), "areaid"), "14");
    EXPECT_EQ(text(invest->getInfo(), "invest5"), "500");
}

TEST_F(WKWorldCityPanelTest, TheAreaWarIsConfirmedThenAnnouncedAndThePanelHides)
{
    answer("joinWar", "ok.xml");
    press(panel_, "quzhan");
    EXPECT_THAT(alertTexts(), ElementsAre("您确定要发动区战吗？"));
    answerAlert("1");
    deliver(2);
    // The command belongs to the areaWar module, not to world like the migration.
    EXPECT_EQ(commands(2).back(), "areaWar!joinWar.action?areaId=14&#joinWar");
    EXPECT_THAT(alertTexts(), ElementsAre("成功发动区战！"));
    EXPECT_FALSE(panel_->isVisible());
}

TEST_F(WKWorldCityPanelTest, EnterPutsTheAreasPlayerPageOnTheSceneAboveTheRegionMap)
{
    press(panel_, "jinru");
    WKRegionPanel* page = panel_->getRegionPanel();
    ASSERT_NE(page, nullptr);
    // The page is a child of the scene, not of the docked panel, which stays visible.
    EXPECT_EQ(page->getParent(), world_);
    EXPECT_EQ(page->getZOrder(), 99);
    EXPECT_EQ(page->getAreaId(), 14);
    // The part after # is the request's tag; here it differs from the command's name.
    EXPECT_EQ(commands(2).back(), "area!getAllCity.action?areaId=14&#page data");
    EXPECT_TRUE(panel_->isVisible());
}

TEST_F(WKWorldCityPanelTest, AnUnknownControlDoesNothing)
{
    // A control name the panel does not know must fall through without a request or a question.
    press(panel_, "other");
    EXPECT_EQ(sentCount(), 1u);
    EXPECT_THAT(alertTexts(), IsEmpty());
}

}  // namespace
