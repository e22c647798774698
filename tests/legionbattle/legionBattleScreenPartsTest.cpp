/*
 * Drives the legion-battle widget records and the war-view makers against a live main scene, then
 * reads the outcome from the player data store and from the top layer. The fixture enters the
 * scene and registers the screen parts before each test body runs. views() turns the top layer's
 * children into a list of modes, so one comparison checks both which views opened and how many.
 */
#include "legionbattle/legionBattleScreenParts.h"

#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "resources/resourcesScreenCalls.h"
#include "support/mainSceneTestSupport.h"
#include "widgets/widgetRecords.h"

#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class legionBattleScreenPartsTest : public coretest::MainScenePageTest {
protected:
    legionBattleScreenPartsTest() : MainScenePageTest("legionbattle/")
    {
        enterMainScene();
        registerLegionBattleScreenParts();
    }

    std::vector<LegioBattleType> views() const
    {
        std::vector<LegioBattleType> modes;
        // Children of other types fail the cast and are skipped. The rest keep child order, which
        // the two-war expectation in the last test relies on.
        for (engine::Node* child : main_->getTopLayer()->getChildren())
            if (auto* view = dynamic_cast<WKLegioBattleView*>(child)) modes.push_back(view->getLegioType());
        return modes;
    }
};

TEST_F(legionBattleScreenPartsTest, ListedLegionReportKeepsItsTeamRecordAndIsReplayed)
{
    EXPECT_TRUE(updateWidgetRecord(widgetRecords::kLegionBattleReport, reply("teamStatusFought.xml")));
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    ASSERT_NE(store->getLegioBattleTeamXmlInfo(), nullptr);
    EXPECT_EQ(store->getLegioBattleTeamXmlInfo()->getResstatedto(), nullptr);
    ASSERT_NE(store->getLegioBattleXmlInfo(), nullptr);
    EXPECT_EQ(store->getLegioBattleXmlInfo()->getFieldReports()->count(), 2u);
    // The test never makes a view itself, so this one was opened by the record update.
    EXPECT_EQ(views(), std::vector<LegioBattleType>{LegioBattleTypeReplay});
    EXPECT_TRUE(noRequestBeyond(0));
}

TEST_F(legionBattleScreenPartsTest, ListedDetailWithoutABattleReplaysNothing)
{
    // Puts a report in the store before the update, so the checks below show what the second reply
    // leaves behind: a record that is present but has no battle.
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(reply("end-won.xml"));
    EXPECT_TRUE(updateWidgetRecord(widgetRecords::kLegionBattleReport, reply("done.xml")));
    ASSERT_NE(WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(), nullptr);
    EXPECT_FALSE(WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo()->hasBattle());
    EXPECT_TRUE(views().empty());
}

// The world-farm panel's and the jade-quarry panel's makers keep to one view per war.
TEST_F(legionBattleScreenPartsTest, WarViewMakersMakeNoSecondViewOfAnOpenWar)
{
    const struct {
        const char* maker;
        LegioBattleType mode;
    } makers[] = {{resourcesScreens::kResourceWarView, LegioBattleTypeResWar},
                  {resourcesScreens::kJadeMineWarView, LegioBattleTypeBowlderResWar}};
    for (const auto& row : makers) {
        SCOPED_TRACE(row.maker);
        engine::Node* first = makeResourcesView(row.maker, engine::Size(960, 640), engine::Size(1024, 768));
        ASSERT_NE(first, nullptr);
        // The first view must be on the top layer before the second call, because it is the open
        // war that makes the maker return null.
        main_->getTopLayer()->addChild(first);
        EXPECT_EQ(makeResourcesView(row.maker, engine::Size(960, 640), engine::Size(1024, 768)), nullptr);
    }
    // The first war's view is still open when the second row runs, so the limit applies per mode:
    // a resource war does not block a jade mine war.
    EXPECT_EQ(views(), (std::vector<LegioBattleType>{LegioBattleTypeResWar, LegioBattleTypeBowlderResWar}));
}

}  // namespace
