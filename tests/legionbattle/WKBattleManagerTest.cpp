#include "legionbattle/WKBattleManager.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "prompts/WKAlertPanel.h"
#include "resources/WKSilverBattleView.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WKBattleManagerTest : public testing::Test {
protected:
    WKBattleManagerTest()
    {
        engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
        harness_.stepFrame();
        main_ = TarvoMainScene::currentMainScene();
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        startRequests_ = harness_.settleRequests();
    }

    ~WKBattleManagerTest() override
    {
        WKAlertPanel::setAlertLayer(nullptr);
        TarvoMainScene::killInstance();
    }

    std::string lastUrl(size_t count)
    {
        if (!harness_.http().waitForRequests(startRequests_ + count)) return std::string();
        return harness_.http().requests().back().url;
    }

    support::Harness harness_;
    TarvoMainScene* main_ = nullptr;
    size_t startRequests_ = 0;
};

struct EntryCase {
    const char* name;
    void (WKBattleManager::*enter)();
    const char* path;
};

const EntryCase kEntryCases[] = {
    {"ResourceWar", &WKBattleManager::enterResWar, "/root/resWar.action?"},
    {"AreaWar", &WKBattleManager::enterAreaWar, "/root/areaWar.action?"},
    {"JadeMineWar", &WKBattleManager::enterBowlderResWar, "/root/resWar!applyBowlderResWar.action?"},
    {"SilverMineBattle", &WKBattleManager::enterMiner, "/root/miner.action?"},
};

class WKBattleManagerEntryTest : public WKBattleManagerTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(WKBattleManagerEntryTest, EntrySendsItsCommand)
{
    (WKBattleManager::sharedInstance()->*GetParam().enter)();
    EXPECT_NE(lastUrl(1).find(GetParam().path), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Entries, WKBattleManagerEntryTest, testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKBattleManagerTest, SilverMineReplyOpensTheBattleOnTheTopLayer)
{
    WKBattleManager::sharedInstance()->requestDidFinish("miner", nullptr, nullptr);
    WKSilverBattleView* view = nullptr;
    for (engine::Node* child : main_->getTopLayer()->getChildren())
        if (auto* found = dynamic_cast<WKSilverBattleView*>(child)) view = found;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getDesignSize(), engine::Size(1000, 640));
    EXPECT_NE(lastUrl(1).find("/root/miner!refresh.action?"), std::string::npos);
}

TEST_F(WKBattleManagerTest, RefusedEntryShowsTheErrorInAnAlert)
{
    WKBattleManager::sharedInstance()->requestDidFinish("resWar", nullptr, "队伍已满");
    std::vector<std::string> texts;
    for (engine::Node* child : main_->getAlertLayer()->getChildren())
        if (auto* alert = dynamic_cast<WKAlertPanel*>(child)) texts.push_back(alert->getTextLabel()->getString());
    EXPECT_EQ(texts, std::vector<std::string>{"队伍已满"});
}

}  // namespace
