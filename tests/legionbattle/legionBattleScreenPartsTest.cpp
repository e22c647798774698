#include "legionbattle/legionBattleScreenParts.h"

#include "core/WKPlayerDataManager.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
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
    EXPECT_EQ(views(), std::vector<LegioBattleType>{LegioBattleTypeReplay});
    EXPECT_TRUE(noRequestBeyond(0));
}

}  // namespace
