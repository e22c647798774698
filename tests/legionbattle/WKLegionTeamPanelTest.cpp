#include "legionbattle/WKLegionTeamPanel.h"

#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "app/loaderRegistration.h"
#include "framework/WKInfoPanelPage.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/LabelTTF.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class WKLegionTeamPanelTest : public coretest::MainScenePageTest {
protected:
    WKLegionTeamPanelTest() : MainScenePageTest("legionbattle/")
    {
        enterMainScene();
        registerLayoutLoaders();
        EXPECT_TRUE(installLayout("juntuankaifang"));
    }

    static engine::Dictionary* army(const char* complete)
    {
        engine::Dictionary* info = engine::Dictionary::create();
        info->setObject(engine::String::create("10001"), "armyid");
        info->setObject(engine::String::create(complete), "complete");
        return info;
    }

    bool isOpen(WKLegionTeamPanel* lobby) const { return lobby->getParent() == main_->getPanelLayer(); }
};

TEST_F(WKLegionTeamPanelTest, SetArmyInfoMakesTheArmyThePageDataAndKeepsItsCompleteFlag)
{
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->getLegionID(), 10001);
    EXPECT_FALSE(lobby->getIsMutex());
    engine::Dictionary* info = army("1");
    lobby->setArmyInfo(info);
    EXPECT_EQ(lobby->getComplete(), 1);
    EXPECT_EQ(lobby->getContentView()->getRootDict(), info);
}

TEST_F(WKLegionTeamPanelTest, ShowAsksForTheTeamAndAgainEveryEightSeconds)
{
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    answer("getTeamInfo", "teamInfo.xml");
    answer("getTeamInfo", "teamInfo.xml");
    lobby->setArmyInfo(army("0"));
    lobby->show();
    EXPECT_TRUE(isOpen(lobby));
    deliver(1);
    auto* name = dynamic_cast<engine::LabelTTF*>(lobby->getContentView()->controlByName("armyname", -1));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "黄巾军团");
    harness_.stepFrame(7.9f);
    EXPECT_TRUE(noRequestBeyond(1));
    harness_.stepFrame(0.2f);
    EXPECT_THAT(queriesAfter(2), ElementsAre(HasSubstr("multiBattle!getTeamInfo.action?armiesId=10001&"),
                                             HasSubstr("multiBattle!getTeamInfo.action?armiesId=10001&")));
}

TEST_F(WKLegionTeamPanelTest, AStoredReportEndsThePolling)
{
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(WKLegioBattleXmlInfo::create(nullptr));
    lobby->show();
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(), nullptr) << "an earlier report is forgotten";
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(WKLegioBattleXmlInfo::create(nullptr));
    harness_.stepFrame(8.1f);
    harness_.stepFrame(8.1f);
    EXPECT_TRUE(noRequestBeyond(1));
    EXPECT_THAT(harness_.logLines(), Contains(HasSubstr("report of army group 10001 arrived")));
}

TEST_F(WKLegionTeamPanelTest, ClosingStopsThePolling)
{
    WKLegionTeamPanel* lobby = WKLegionTeamPanel::create(10001);
    ASSERT_NE(lobby, nullptr);
    lobby->show();
    lobby->close();
    harness_.stepFrame(8.1f);
    EXPECT_TRUE(noRequestBeyond(1));
}

TEST_F(WKLegionTeamPanelTest, CreateGivesNullWithoutItsLayout)
{
    ASSERT_TRUE(layouts_.writeBytes("ui/juntuankaifang", {}));
    EXPECT_EQ(WKLegionTeamPanel::create(10001), nullptr);
}

}  // namespace
