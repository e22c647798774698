// The game library loaded into a real JVM and driven through the SDK helper's natives by a Java
// caller, as the platform SDK's callbacks drive it; the Java bridge stand-in records what the
// game calls back and answers as the test scripts it.
#include "engine/platform/JniHelper.h"

#include "engine/platform/jvm/sharedJvm.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::JniHelper;
using support::sharedJvm;

constexpr const char* kApp = "org/tarvo/probe/AppProbe";
constexpr const char* kSdk = "org/tarvo/probe/SdkProbe";
constexpr const char* kBridge = "com/brightmoor/TarvoMS/kx/TarvoKX";

class JvmSdkCallbackTest : public testing::Test {
protected:
    JvmSdkCallbackTest()
    {
        if (sharedJvm().vm) JniHelper::setJavaVM(sharedJvm().vm);
    }

    ~JvmSdkCallbackTest() override { JniHelper::setJavaVM(nullptr); }

    void SetUp() override
    {
        if (!sharedJvm().whyNot.empty()) GTEST_SKIP() << sharedJvm().whyNot;
        ASSERT_NE(sharedJvm().vm, nullptr) << "the JVM did not start";
    }

    std::string recordedCalls() const
    {
        return JniHelper::callStaticStringMethod(kBridge, "recordedCalls", "()Ljava/lang/String;").value_or("?");
    }

    void clearCalls() const { JniHelper::callStaticVoidMethod(kBridge, "clearCalls", "()V"); }

    bool sdk(const char* method, const char* signature = "()V", engine::JniArgs args = {}) const
    {
        return JniHelper::callStaticVoidMethod(kSdk, method, signature, args);
    }

    support::Harness harness_;
};

// One test: the library, once loaded, keeps its state for the life of the process.
TEST_F(JvmSdkCallbackTest, PlatformLoginLogoutPauseAndPurchaseRunThroughTheLibrary)
{
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kApp, "load", "()V"));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kApp, "surfaceCreated", "(II)V", {960, 640}));
    EXPECT_EQ(recordedCalls().rfind("initSDK\ngetVersion\n", 0), 0u) << recordedCalls();
    clearCalls();

    // Platform login finished: no splash screen is left, and the library says so.
    ASSERT_TRUE(sdk("loginFinished", "(Ljava/lang/String;Ljava/lang/String;)V", {"曹孟德😀", "uid-7"}));
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kSdk, "splashShowing", "()Z"), std::optional<bool>(false));
    ASSERT_TRUE(sdk("startButton", "(Z)V", {false}));
    ASSERT_TRUE(sdk("gameStarted"));
    ASSERT_TRUE(sdk("loginWanted"));
    // Back from the platform's own screens: the library asks the activity before it asks the server.
    ASSERT_TRUE(sdk("platformScreensLeft"));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "scriptSdkLogin", "(Z)V", {false}));
    ASSERT_TRUE(sdk("platformScreensLeft"));
    // A Java exception in the answer is cleared inside the library: the Java caller returns normally.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "scriptSdkLoginThrows", "(Z)V", {true}));
    ASSERT_TRUE(sdk("platformScreensLeft"));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "scriptSdkLoginThrows", "(Z)V", {false}));
    ASSERT_TRUE(sdk("chatWanted"));
    // The start screens ask for the platform login first: the finished login loads the server
    // list, and the new start screen of the restarted login screens asks for its button and list.
    EXPECT_EQ(recordedCalls(), "runActivity\nisSdkLogin true\nrunActivity\nisSdkLogin true\n"
                               "runActivity\nisSdkLogin true\n"
                               "showLogin\nrunActivity\nisSdkLogin true\nrunActivity\nisSdkLogin false\n"
                               "runActivity\nisSdkLogin throws");
    clearCalls();

    // Logout, then the app goes to the background and comes back.
    ASSERT_TRUE(sdk("gameLeft"));
    ASSERT_TRUE(sdk("loggedOut", "(Z)V", {true}));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kApp, "activityPaused", "()V"));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kApp, "activityResumed", "()V"));
    EXPECT_EQ(recordedCalls(), "pause");
    clearCalls();

    // A purchase result with text outside the BMP and a missing string.
    ASSERT_TRUE(sdk("paid", "(Ljava/lang/String;Ljava/lang/String;DLjava/lang/String;DLjava/lang/String;)V",
                    {"订单😀", "gold", 6.0, nullptr, 60.0, "note"}));
    EXPECT_EQ(recordedCalls(), "");
}

}  // namespace
