// The road's handling of the network trouble panel: answered by a real tap on its button once
// it has zoomed in, once per panel.
#include "host/HostPlatform.h"
#include "host/HostTransport.h"
#include "host/Road.h"

#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "app/WKTimeoutPanel.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "login/WKSplashView.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class RoadTest : public testing::Test {
protected:
    RoadTest()
    {
        recorder_->answerStatic("com/brightmoor/TarvoMS/kx/TarvoKX", "cancelAutoLogin", "()V");
        engine::FileUtils::sharedFileUtils()->addSearchPath("core");
        engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
        harness_.stepFrame();
    }

    int panelsOnAlertLayer() const
    {
        const auto& children = TarvoMainScene::currentMainScene()->getAlertLayer()->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](engine::Node* child) {
            return dynamic_cast<WKTimeoutPanel*>(child) != nullptr;
        }));
    }

    support::Harness harness_;
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
    std::shared_ptr<host::HostTransport> transport_ =
        std::make_shared<host::HostTransport>(std::make_shared<support::ScriptedHttp>(), "http://127.0.0.1:1/");
    host::HostPlatform platform_;
    host::Road road_{*transport_, platform_, ""};
};

TEST_F(RoadTest, ATroublePanelIsTappedAwayOnceItHasZoomedIn)
{
    WKTimeoutPanel::create(kTimeoutUnknownError)->show();
    for (int i = 0; i < 7; ++i) road_.stepFrame();
    EXPECT_EQ(road_.troublePanelsAnswered(), 0);
    EXPECT_EQ(panelsOnAlertLayer(), 1);

    road_.stepFrame();
    EXPECT_EQ(road_.troublePanelsAnswered(), 1);
    for (int i = 0; i < 30; ++i) road_.stepFrame();
    EXPECT_EQ(panelsOnAlertLayer(), 0);
    EXPECT_EQ(road_.troublePanelsAnswered(), 1);
}

TEST_F(RoadTest, EachNewPanelIsAnsweredAgain)
{
    for (int panel = 1; panel <= 2; ++panel) {
        SCOPED_TRACE(panel);
        WKTimeoutPanel::create(kTimeoutUnknownError)->show();
        for (int i = 0; i < 40; ++i) road_.stepFrame();
        EXPECT_EQ(road_.troublePanelsAnswered(), panel);
        EXPECT_EQ(panelsOnAlertLayer(), 0);
    }
}

// The disconnected style's button cancels the platform's automatic login; the scripted SDK then
// forgets the account and hands the game back to its login screens, as the Java side does.
TEST_F(RoadTest, ADisconnectedPanelSendsThePlayerBackToTheLoginScreens)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    main->getTopLayer()->removeAllChildren();
    WKTimeoutPanel::create(kTimeoutConnectionLost)->show();
    for (int i = 0; i < 40; ++i) road_.stepFrame();

    EXPECT_EQ(road_.troublePanelsAnswered(), 1);
    EXPECT_EQ(platform_.loginRestarts(), 1);
    EXPECT_FALSE(platform_.isLoggedIn());
    const auto& screens = main->getTopLayer()->getChildren();
    EXPECT_TRUE(std::any_of(screens.begin(), screens.end(),
                            [](engine::Node* child) { return dynamic_cast<WKSplashView*>(child) != nullptr; }));
}

TEST(ExpectedPlayerTest, IsReadFromThePlayerReplyTheStandInServes)
{
    support::Harness harness;
    const host::ExpectedPlayer player =
        host::ExpectedPlayer::fromReply(support::Harness::fixtureRoot() + "road/player.xml");
    EXPECT_EQ(player.name, "曹孟德");
    EXPECT_EQ(player.id, 10086);
    EXPECT_EQ(player.level, 25);
    EXPECT_EQ(player.copper, 1025);
    EXPECT_TRUE(host::ExpectedPlayer::fromReply(support::Harness::fixtureRoot() + "player/none.xml").name.empty());
}

}  // namespace
