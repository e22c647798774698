// The game library loaded into a real JVM with System.loadLibrary and driven through its JNI
// entries as the app's Java side drives it; the Java bridge class records what the game calls.
#include "engine/platform/JniHelper.h"

#include "engine/platform/jvm/sharedJvm.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::JniHelper;
using support::sharedJvm;

constexpr const char* kProbe = "org/tarvo/probe/AppProbe";
constexpr const char* kBridge = "com/brightmoor/TarvoMS/kx/TarvoKX";

class JvmAppEntryTest : public testing::Test {
protected:
    JvmAppEntryTest()
    {
        if (sharedJvm().vm) JniHelper::setJavaVM(sharedJvm().vm);
    }

    ~JvmAppEntryTest() override { JniHelper::setJavaVM(nullptr); }

    void SetUp() override
    {
        if (!sharedJvm().whyNot.empty()) GTEST_SKIP() << sharedJvm().whyNot;
        ASSERT_NE(sharedJvm().vm, nullptr) << "the JVM did not start";
    }

    std::string recordedCalls() const
    {
        return JniHelper::callStaticStringMethod(kBridge, "recordedCalls", "()Ljava/lang/String;").value_or("?");
    }

    support::Harness harness_;
};

// One test: the library, once loaded, keeps its state for the life of the process.
TEST_F(JvmAppEntryTest, AppStartsOnceAndPausesAndResumesThroughTheJavaSide)
{
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "load", "()V"));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "surfaceCreated", "(II)V", {960, 640}));
    const std::string startUp =
        "initSDK\n"
        "getVersion\n"
        // The start screen asks for the platform login twice: its start button and its server list.
        "runActivity\nisSdkLogin true\nrunActivity\nisSdkLogin true\n"
        "pushNotification offline_5 432000000 主公，多日不见，文武百官翘首期待您的归来!\n"
        "pushNotification offline_10 864000000 主公，政务堆积，还烦请主公前来定夺啊!\n"
        "pushNotification offline_15 1296000000 百姓感恩主公，争相奉上金银以助军资，请主公查收！";
    EXPECT_EQ(recordedCalls(), startUp);

    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "activityPaused", "()V"));
    EXPECT_EQ(recordedCalls(), startUp) << "going to the background calls nothing on the Java side";
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "activityResumed", "()V"));
    // The GL context comes back made anew: no second start-up.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "surfaceCreated", "(II)V", {960, 640}));
    EXPECT_EQ(recordedCalls(), startUp + "\npause");
}

}  // namespace
