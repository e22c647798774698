// The road's handling of the network trouble panel: answered by a real tap on its button once
// it has zoomed in, once per panel; a faults run tells a fault's panel from the road's own.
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
#include "prompts/WKAlertPanel.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// A panel the game shows while a fault of one kind (or none) was served: only the panel that
// fault makes counts as its panel; every panel is answered.
struct FaultPanelCase {
    const char* name;
    const char* served;  // the kind of the one fault served; "" for none
    std::function<void()> show;
    int faultPanels;
};

void PrintTo(const FaultPanelCase& c, std::ostream* out)
{
    *out << c.name;
}

const char kStatus500[] = "网络请求发生错误(代码: 500)，请检查网络后重试。";
const char kCutBody[] = "数据包解压缩错误，请检查网络后重试。";

const FaultPanelCase kFaultPanels[] = {
    {"RefusedConnectionLosesTheLink", "refused", [] { WKTimeoutPanel::create(kTimeoutConnectionLost)->show(); }, 1},
    {"LateAnswerLosesTheLink", "late", [] { WKTimeoutPanel::create(kTimeoutConnectionLost)->show(); }, 1},
    {"PoorConnectionIsNoLateAnswer", "late", [] { WKTimeoutPanel::create(kTimeoutPoorConnection)->show(); }, 0},
    {"Status500InAnAlert", "error", [] { WKAlertPanel::create(kStatus500, false)->show(); }, 1},
    {"CutBodyInAnAlert", "truncated", [] { WKAlertPanel::create(kCutBody, false)->show(); }, 1},
    {"CutBodyIsNoStatus500", "error", [] { WKAlertPanel::create(kCutBody, false)->show(); }, 0},
    {"TheRoadsOwnQuestion", "error",
     [] { WKAlertPanel::create("建筑队列时间还未冷却，您是否要花费1金币继续？", false)->show(); }, 0},
    {"Status500NotServed", "", [] { WKAlertPanel::create(kStatus500, false)->show(); }, 0},
};

class RoadFaultPanelTest : public RoadTest, public testing::WithParamInterface<FaultPanelCase> {};

TEST_P(RoadFaultPanelTest, OnlyTheServedFaultsOwnPanelIsItsPanel)
{
    const std::string kind = GetParam().served;
    road_.expectFaults(1, [kind] {
        return kind.empty() ? std::vector<host::ServedFault>() : std::vector<host::ServedFault>{{kind, "root/x.action"}};
    });
    TarvoMainScene::currentMainScene()->getTopLayer()->removeAllChildren();
    GetParam().show();
    for (int i = 0; i < 40; ++i) road_.stepFrame();

    EXPECT_EQ(road_.faultPanelsAnswered(), GetParam().faultPanels);
    EXPECT_EQ(road_.troublePanelsAnswered() + road_.alertsAnswered(), 1);
}

INSTANTIATE_TEST_SUITE_P(Panels, RoadFaultPanelTest, testing::ValuesIn(kFaultPanels),
                         [](const testing::TestParamInfo<FaultPanelCase>& info) { return std::string(info.param.name); });

TEST_F(RoadTest, AFaultsPanelIsPicturedAsItStandsBeforeItsTap)
{
    host::Road road(*transport_, platform_, harness_.writablePath());
    road.expectFaults(1, [] { return std::vector<host::ServedFault>{{"error", "root/x.action"}}; });
    WKAlertPanel::create(kStatus500, false)->show();
    for (int i = 0; i < 7; ++i) road.stepFrame();
    const std::filesystem::path picture = std::filesystem::path(harness_.writablePath()) / "00-fault-1-panel.png";
    EXPECT_FALSE(std::filesystem::exists(picture));

    road.stepFrame();
    EXPECT_EQ(road.faultPanelsAnswered(), 1);
    EXPECT_TRUE(std::filesystem::exists(picture));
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
