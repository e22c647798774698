// The library's JNI entries called in-process the way the app's Java side calls them.
#include "jni/entries.h"

#include "support/Harness.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Object.h"
#include "engine/platform/GameAnalytics.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/GLView.h"
#include "engine/runtime/NotificationCenter.h"
#include "engine/runtime/glRecovery.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "app/AppDelegate.h"
#include "core/TarvoMainScene.h"
#include "login/WKThirdPartyUtilityManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

constexpr const char* kBridgeClass = "com/brightmoor/TarvoMS/kx/TarvoKX";

// Derives from engine::Object so that its method can be cast to the selector type the notification
// centre takes.
class ForegroundObserver : public engine::Object {
public:
    void cameToForeground(engine::Object* object)
    {
        ++calls;
        lastObject = object;
    }
    int calls = 0;
    // Starts as a marker that is not null, so a delivered null can be told from a notification
    // that never came.
    engine::Object* lastObject = reinterpret_cast<engine::Object*>(1);
};

// A process just started: the director has no GL view yet; the Java side takes the
// notifications and the pause hook.
class JniEntriesTest : public testing::Test {
protected:
    JniEntriesTest()
    {
        // The director outlives a single test, so the one left by the previous test is dropped
        // here. The harness and the recorder already exist, since member initializers run before
        // this body.
        engine::Director::killInstance();
        // Must be in place before nativeInit, because the launch itself calls pushNotification.
        recorder_->answerStatic(kBridgeClass, "pushNotification",
                                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        recorder_->answerStatic(kBridgeClass, "pause", "()V");
    }

    void nativeInit(int width, int height)
    {
        Java_org_tarvo_engine_EngineRenderer_nativeInit(recorder_->getEnv(), nullptr, width, height);
    }

    support::Harness harness_;
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
};

TEST_F(JniEntriesTest, LoadHookHandsTheVmToTheHelperAndTheAnalyticsAndAsksForJni14)
{
    JavaVM* vm = reinterpret_cast<JavaVM*>(&harness_);  // only passed along, never called
    // A JNI version holds the major number in the upper 16 bits and the minor in the lower:
    // 0x10004 is 1 and 4, JNI_VERSION_1_4.
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), 0x10004);
    EXPECT_EQ(engine::JniHelper::getJavaVM(), vm);
    EXPECT_EQ(engine::GameAnalytics::getJavaVM(), vm);
    // The helper's pointer outlives the test while harness_ does not, so it is cleared before the
    // fixture goes.
    engine::JniHelper::setJavaVM(nullptr);
}

TEST_F(JniEntriesTest, FirstNativeInitSizesTheWindowAndLaunchesTheGame)
{
    nativeInit(800, 480);

    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(engine::GLView::sharedOpenGLView()->getFrameSize(), engine::Size(800, 480));
    EXPECT_EQ(director->getOpenGLView(), engine::GLView::sharedOpenGLView());
    EXPECT_NE(dynamic_cast<AppDelegate*>(engine::Application::sharedApplication()), nullptr);
    // An interval in seconds: 30 frames per second.
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_FALSE(director->isDepthTest());
    // Has to stop the test on failure, as the next lines dereference the main scene.
    ASSERT_NE(TarvoMainScene::currentMainScene(), nullptr);
    EXPECT_EQ(TarvoMainScene::currentMainScene()->getParent(), director->getRunningScene());
    EXPECT_EQ(TarvoMainScene::currentMainScene()->getContentSize(), engine::Size(800, 480));
    // One call for each offline reminder; the background test below lists them as offline_5,
    // offline_10 and offline_15.
    EXPECT_EQ(recorder_->getCallsTo("pushNotification").size(), 3u);
    // The generals table is read after the main scene's start-up (missing in the fixtures).
    ASSERT_FALSE(harness_.logLines().empty());
    // Comparing the last line also pins the order: nothing may be logged after this failed read.
    EXPECT_EQ(harness_.logLines().back(), "plist: cannot read \"datafiles/generals.plist\"");
}

TEST_F(JniEntriesTest, LaterNativeInitRebuildsTheGlStateAndKeepsTheGame)
{
    // The first call launches the game; the pointers taken after it are the reference for what the
    // second call must leave alone.
    nativeInit(960, 640);
    engine::Application* delegate = engine::Application::sharedApplication();
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // The test owns the reference that new gives and releases it at the end.
    ForegroundObserver* observer = new ForegroundObserver();
    engine::NotificationCenter::sharedNotificationCenter()->addObserver(
        observer, static_cast<engine::CallFuncOSelector>(&ForegroundObserver::cameToForeground),
        "event_come_to_foreground", nullptr);

    nativeInit(960, 640);

    EXPECT_EQ(engine::Application::sharedApplication(), delegate);
    EXPECT_EQ(TarvoMainScene::currentMainScene(), main);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), running);
    // Each counter is read after two nativeInit calls and must stand at 1, so a rebuild during the
    // launch as well would fail here.
    EXPECT_EQ(engine::DrawPrimitives::initCount(), 1);
    EXPECT_EQ(engine::GLStateCache::invalidateCount(), 1);
    EXPECT_EQ(engine::ShaderCache::reloadCount(), 1);
    EXPECT_EQ(engine::TextureCache::sharedTextureCache()->getReloadCount(), 1u);
    EXPECT_TRUE(engine::Director::getInstance()->hasGLDefaultValues());
    EXPECT_EQ(observer->calls, 1);
    // Null has replaced the marker, so the notification was delivered without an object.
    EXPECT_EQ(observer->lastObject, nullptr);
    EXPECT_EQ(recorder_->getCallsTo("pushNotification").size(), 3u) << "no second start-up";

    // Unregistered before the release, so the centre holds no registration for an object the test
    // has let go.
    engine::NotificationCenter::sharedNotificationCenter()->removeAllObservers(observer);
    observer->release();
}

TEST_F(JniEntriesTest, BackgroundStopsFramesAndSoundAndForegroundBringsThemBackAfterTheBridge)
{
    nativeInit(960, 640);
    engine::AudioEngine* audio = engine::AudioEngine::sharedEngine();
    audio->playBackgroundMusic("music/city_bgm.mp3", true);
    // The id is kept because effects are queried one by one, unlike the single background track.
    unsigned effect = audio->playEffect("music/anniu.mp3");

    Java_org_tarvo_engine_EngineRenderer_nativeOnPause(recorder_->getEnv(), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(audio->getBackgroundMusicState(), engine::AudioEngine::State::Paused);
    // Music is paused and can go on later, whereas a running effect is ended for good.
    EXPECT_EQ(audio->getEffectState(effect), engine::AudioEngine::State::Stopped);
    // The Java pause hook belongs to the way back: it is still uncalled here and has one call
    // after nativeOnResume.
    EXPECT_TRUE(recorder_->getCallsTo("pause").empty());

    Java_org_tarvo_engine_EngineRenderer_nativeOnResume(recorder_->getEnv(), nullptr);
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(audio->getBackgroundMusicState(), engine::AudioEngine::State::Playing);
    EXPECT_EQ(recorder_->getCallsTo("pause").size(), 1u);
    // ElementsAre checks the whole log in order, so the launch entries come first, pause is last
    // and any extra entry fails.
    EXPECT_THAT(WKThirdPartyUtilityManager::sharedInstance()->getCallLog(),
                ElementsAre("sdkUpdate", "sdkStartPic", "pushNotification offline_5", "pushNotification offline_10",
                            "pushNotification offline_15", "pause"));
}

// With no nativeInit there is no Application, and both entries have to cope with that.
TEST_F(JniEntriesTest, LifeCycleEntriesBeforeAnyNativeInitDoNothing)
{
    Java_org_tarvo_engine_EngineRenderer_nativeOnPause(recorder_->getEnv(), nullptr);
    Java_org_tarvo_engine_EngineRenderer_nativeOnResume(recorder_->getEnv(), nullptr);
    EXPECT_EQ(engine::Application::sharedApplication(), nullptr);
    // The bridge answers are registered by the fixture, so a stray call would be recorded here.
    EXPECT_TRUE(recorder_->getCalls().empty());
}

}  // namespace
