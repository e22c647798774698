// What the platform bridge does to the screens: its alerts, the SDK's restart of the login
// screens and the end of a log-out.
#include "login/WKThirdPartyUtilityManager.h"

#include "loginTestSupport.h"

#include "core/TarvoMainScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

// Drives the shared bridge on a running main scene and counts what lands on its top layer. An
// error reply must become an alert, while the SDK's restart and a finished log-out must both take
// the main UI away and bring the login screens back. The tests open the main UI first, so that its
// absence afterwards means something.
class WKThirdPartyUtilityManagerScreensTest : public logintest::MainSceneTest {
protected:
    WKThirdPartyUtilityManager* bridge() { return WKThirdPartyUtilityManager::sharedInstance(); }
};

TEST_F(WKThirdPartyUtilityManagerScreensTest, ReplyErrorIsAOneButtonAlert)
{
    bridge()->requestDidFinish("getPlayerInfoByUserId", nullptr, "服务器维护中");
    EXPECT_THAT(alertTexts(), ElementsAre("服务器维护中"));
}

TEST_F(WKThirdPartyUtilityManagerScreensTest, StartGameCallBackShowsTheLoginScreensAgain)
{
    main_->showMainUIView();
    int splashes = topScreens("WKSplashView");
    bridge()->startGameCallBack();
    // Compared with the count taken before the call, because the main scene's own start-up may
    // already have put a splash screen there.
    EXPECT_EQ(topScreens("WKSplashView"), splashes + 1);
    EXPECT_EQ(topScreens("WKStartFilmView"), 1);
    EXPECT_EQ(main_->getMainUIView(), nullptr);
}

TEST_F(WKThirdPartyUtilityManagerScreensTest, LoginOutLeavesTheGameForTheLoginScreens)
{
    main_->showMainUIView();
    bridge()->requestDidFinish("loginOut", nullptr, nullptr);
    EXPECT_EQ(main_->getMainUIView(), nullptr);
    EXPECT_EQ(topScreens("WKLoginView"), 1);
    EXPECT_EQ(topScreens("WKStartFilmView"), 1);
}

}  // namespace
