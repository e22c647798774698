// The platform SDK's callbacks called in-process with a recorded Java environment, the way the
// Java side calls them: the strings they bring, their flags and their answers.
#include "jni/sdkHelper.h"

#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "support/shellHooks.h"

#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "core/TarvoMainScene.h"
#include "login/WKSplashView.h"
#include "login/WKStartFilmView.h"
#include "login/WKThirdPartyUtilityManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr const char* kBridgeClass = "com/brightmoor/TarvoMS/kx/TarvoKX";

class JniSdkHelperTest : public testing::Test {
protected:
    JNIEnv* env() { return recorder_->getEnv(); }

    // A running main scene whose top layer (tag 103) holds one splash screen only.
    engine::Node* topLayerWithSplash()
    {
        // The main scene is looked up after it has been created through scene(), since
        // currentMainScene() is what the callbacks depend on too.
        engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        engine::Node* top = main->getChildByTag(103);
        // The layer is reused when the scene already has one and created under the same tag
        // otherwise, so callers get a layer in both cases.
        if (!top) {
            top = engine::Layer::create();
            main->addChild(top, 1, 103);
        }
        // Clears whatever start-up placed there, so the answers depend on the views the test adds.
        top->removeAllChildren();
        top->addChild(WKSplashView::create(), 1);
        return top;
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
};

TEST_F(JniSdkHelperTest, FinishedLoginBringsNameAndUidWithCharactersOutsideTheBmp)
{
    // The emoji is U+1F600, in UTF-16 the pair D83D DE00. JNI's modified UTF-8 writes such a pair
    // as two three-byte sequences, six bytes, while standard UTF-8 needs four, so a plain
    // GetStringUTFChars copy would not equal the expected text.
    jstring name = recorder_->newString("曹孟德😀");
    jstring uid = recorder_->newString("uid-𠀀-7");
    Java_com_brightmoor_sdk_JniSDKHelper_sdkFinishLogin(env(), nullptr, name, uid);
    // The test gives back its own references, so any difference in the counts below comes from the
    // callback.
    recorder_->getEnv()->DeleteLocalRef(name);
    recorder_->getEnv()->DeleteLocalRef(uid);

    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    EXPECT_EQ(bridge->getPlayerLoginName()->getString(), "曹孟德😀");
    EXPECT_EQ(bridge->getPlayerLoginID()->getString(), "uid-𠀀-7");
    // Every local reference created must have been deleted, the two argument strings included.
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

TEST_F(JniSdkHelperTest, SplashQuestionAndStartButtonFlagCrossTheBoundary)
{
    // Asked before any main scene is set up; the answer is false rather than a failure.
    EXPECT_EQ(Java_com_brightmoor_sdk_JniSDKHelper_isInSplashView(env(), nullptr), JNI_FALSE);
    engine::Node* top = topLayerWithSplash();
    WKStartFilmView* start = WKStartFilmView::create();
    top->addChild(start, 1);
    EXPECT_EQ(Java_com_brightmoor_sdk_JniSDKHelper_isInSplashView(env(), nullptr), JNI_TRUE);

    // Disabling the button leaves the splash answer as it was; enabling it below is what turns the
    // answer to false.
    Java_com_brightmoor_sdk_JniSDKHelper_enableStartBtn(env(), nullptr, JNI_FALSE);
    EXPECT_EQ(Java_com_brightmoor_sdk_JniSDKHelper_isInSplashView(env(), nullptr), JNI_TRUE);
    EXPECT_FALSE(start->isStartBtnEnabled());

    Java_com_brightmoor_sdk_JniSDKHelper_enableStartBtn(env(), nullptr, JNI_TRUE);
    EXPECT_EQ(Java_com_brightmoor_sdk_JniSDKHelper_isInSplashView(env(), nullptr), JNI_FALSE);
    EXPECT_TRUE(start->isStartBtnEnabled());
}

TEST_F(JniSdkHelperTest, LoggedOutFlagIsKept)
{
    // Both values are sent, so a flag that sticks at true after the first call is caught.
    Java_com_brightmoor_sdk_JniSDKHelper_setIsDoneLoginOut(env(), nullptr, JNI_TRUE);
    EXPECT_TRUE(WKThirdPartyUtilityManager::sharedInstance()->getIsDoneLoginOut());
    Java_com_brightmoor_sdk_JniSDKHelper_setIsDoneLoginOut(env(), nullptr, JNI_FALSE);
    EXPECT_FALSE(WKThirdPartyUtilityManager::sharedInstance()->getIsDoneLoginOut());
}

TEST_F(JniSdkHelperTest, ShowLoginPanelAsksTheSdk)
{
    recorder_->answerStatic(kBridgeClass, "showLogin", "()V");
    Java_com_brightmoor_sdk_JniSDKHelper_showLoginPanel(env(), nullptr);
    EXPECT_EQ(recorder_->getCallsTo("showLogin").size(), 1u);
}

TEST_F(JniSdkHelperTest, PurchaseSuccessReachesTheRechargeResultWithNullStrings)
{
    recorder_->answerStatic(kBridgeClass, "purchase", "(Ljava/lang/String;)V");
    // A purchase is started first, so the success callback has one to refer to; its bridge call is
    // met by the answer registered above.
    WKThirdPartyUtilityManager::sharedInstance()->purchaseAction(4u);
    jstring order = recorder_->newString("订单😀");
    harness_.clearLog();
    // The order number is the one string given. The other three are null, which the callback must
    // take without touching them as strings.
    Java_com_brightmoor_sdk_JniSDKHelper_purchaseSuccess(env(), nullptr, order, nullptr, 6.0, nullptr, 60.0,
                                                         nullptr);
    recorder_->getEnv()->DeleteLocalRef(order);
    // The result waits for the server's record of the player.
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    // The match ends at the question mark, so the command is checked and its parameters are left
    // open.
    EXPECT_THAT(harness_.http().requests()[0].url, testing::HasSubstr("server!getPlayerInfoByUserId.action?"));
    // Covers the purchase call as well as the callback, because the counts run from the start of
    // the test.
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

TEST_F(JniSdkHelperTest, LeaveGameSendsLoginOut)
{
    Java_com_brightmoor_sdk_JniSDKHelper_leaveGameCallBack(env(), nullptr);
    // Stops the test when no request arrives, since the next line reads the first element.
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_THAT(harness_.http().requests()[0].url, testing::HasSubstr("login!loginOut.action?"));
}

TEST_F(JniSdkHelperTest, CallbacksWithoutAMainSceneDoNothingHarmful)
{
    // No scene is built in this test, so each callback runs without a main scene.
    Java_com_brightmoor_sdk_JniSDKHelper_startGameCallBack(env(), nullptr);
    Java_com_brightmoor_sdk_JniSDKHelper_leaveComplatformUI(env(), nullptr);
    Java_com_brightmoor_sdk_JniSDKHelper_startGettingChatLog(env(), nullptr);
    // The log shows that all three calls still reached the manager, in the order they were made.
    EXPECT_THAT(WKThirdPartyUtilityManager::sharedInstance()->getCallLog(),
                testing::ElementsAre("startGameCallBack", "leaveComplatformUI", "startGettingChatLog"));
    // A pending exception would be thrown in Java as soon as the native method returned.
    EXPECT_FALSE(recorder_->hasPendingException());
}

}  // namespace
