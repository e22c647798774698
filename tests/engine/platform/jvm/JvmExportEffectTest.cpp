// What the game library, loaded into a real JVM, does with each SDK callback the Java side calls:
// read back from inside the loaded library through the probe library's natives, since the test
// program's own copy of the game never sees that library's state.
#include "engine/platform/JniHelper.h"

#include "engine/platform/jvm/sharedJvm.h"
#include "support/Harness.h"
#include "support/textLines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::JniHelper;
using support::sharedJvm;
using testing::HasSubstr;
using testing::Not;

// The Java classes have separate jobs: AppProbe loads and starts the app, SdkProbe raises the SDK
// callbacks, LibraryProbe prepares and reads the library's state, and the bridge scripts the login
// answer.
constexpr const char* kApp = "org/tarvo/probe/AppProbe";
constexpr const char* kSdk = "org/tarvo/probe/SdkProbe";
constexpr const char* kProbe = "org/tarvo/probe/LibraryProbe";
constexpr const char* kBridge = "com/brightmoor/TarvoMS/kx/TarvoKX";

// The emoji lies outside the BMP, so the login name also tests the conversion of surrogate pairs.
constexpr const char* kLoginName = "曹孟德😀";
constexpr const char* kUid = "uid-7305";

// True means only that the Java method was found and returned without an exception. What the
// callback did inside the library has to be read with report.
bool sdk(const char* method, const char* signature = "()V", engine::JniArgs args = {})
{
    return JniHelper::callStaticVoidMethod(kSdk, method, signature, args);
}

std::string report(const char* what)
{
    // The fallback is a text no case expects. An empty fallback would let a silent probe pass the
    // cases that expect an empty report.
    return JniHelper::callStaticStringMethod(kProbe, "report", "(Ljava/lang/String;)Ljava/lang/String;", {what})
        .value_or("? the probe did not answer");
}

bool prepare(const char* situation)
{
    // Comparing with an optional that holds true makes both a refusal and a failed call count as
    // not prepared.
    return JniHelper::callStaticBooleanMethod(kProbe, "prepare", "(Ljava/lang/String;)Z", {situation}) ==
           std::optional<bool>(true);
}

void stepFrames(int count)
{
    JniHelper::callStaticVoidMethod(kProbe, "stepFrames", "(IF)V", {count, 1.0f / 30});
}

class JvmExportEffectTest : public testing::Test {
protected:
    JvmExportEffectTest()
    {
        if (sharedJvm().vm) JniHelper::setJavaVM(sharedJvm().vm);
    }

    ~JvmExportEffectTest() override { JniHelper::setJavaVM(nullptr); }

    // The library loaded and watched before the app starts (a second start in the same process
    // only rebuilds the GL state); the platform login answers yes.
    void SetUp() override
    {
        // Each step below asserts, because the next one builds on it; a failure in SetUp also
        // keeps the test body from running.
        if (!sharedJvm().whyNot.empty()) GTEST_SKIP() << sharedJvm().whyNot;
        ASSERT_NE(sharedJvm().vm, nullptr) << "the JVM did not start";
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kApp, "load", "()V"));
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "load", "()V"));
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "watch", "()V"));
        // Scripted before the surface is created, because the start screen already asks for the
        // platform login during start-up.
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "scriptSdkLogin", "(Z)V", {true}));
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kApp, "surfaceCreated", "(II)V", {960, 640}));
    }

    support::Harness harness_;
};

// One row is one test: the situation is prepared, the callback raised, the frames stepped, and the
// report compared with the expected text.
struct ExportCase {
    // Becomes part of the gtest name, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char* name;
    const char* situation;  // what the probe prepares before the callback
    // A plain function pointer without parameters, which is why each callback below has a small
    // function that fixes its arguments.
    bool (*callBack)();     // the SDK's callback, through the Java side
    int frames;             // frames of 1/30 s stepped after it
    const char* what;       // what the probe reports then
    // Compared as a whole, including line order; an empty string means the probe must report
    // nothing.
    const char* expected;
};

bool loginFinished()
{
    return sdk("loginFinished", "(Ljava/lang/String;Ljava/lang/String;)V", {kLoginName, kUid});
}
bool gameStarted() { return sdk("gameStarted"); }
bool gameLeft() { return sdk("gameLeft"); }
bool startButtonOn() { return sdk("startButton", "(Z)V", {true}); }
bool startButtonOff() { return sdk("startButton", "(Z)V", {false}); }
bool platformScreensLeft() { return sdk("platformScreensLeft"); }
bool loggedOut() { return sdk("loggedOut", "(Z)V", {true}); }
bool notLoggedOut() { return sdk("loggedOut", "(Z)V", {false}); }
bool paid()
{
    // The arguments follow the signature one by one; 6.0 and 60.0 are written as doubles to match
    // its two D entries.
    return sdk("paid", "(Ljava/lang/String;Ljava/lang/String;DLjava/lang/String;DLjava/lang/String;)V",
               {"订单-1", "gold", 6.0, "CNY", 60.0, "note"});
}
bool chatWanted() { return sdk("chatWanted"); }

// One layer per line, in the order the probe reports them, with the splash last. The second list
// is the same without the splash.
constexpr const char* kLoginScreens = "WKLoginView\nWKStartFilmView\nWKSplashView";
constexpr const char* kLoginScreensWithoutSplash = "WKLoginView\nWKStartFilmView";

// The library keeps its state between rows, so every row names a situation to prepare. The last
// two rows lie on either side of the 0.1 s wait: 4 frames of 1/30 s make about 0.133 s and the
// poll has started, while 2 frames make about 0.067 s and it has not. Three frames would land on
// the limit itself, where rounding could decide.
const ExportCase kExportCases[] = {
    {"FinishedLoginKeepsTheLoginName", "loginScreens", loginFinished, 0, "loginName", kLoginName},
    {"FinishedLoginKeepsTheUid", "loginScreens", loginFinished, 0, "loginId", kUid},
    {"FinishedLoginEndsTheSplash", "loginScreens", loginFinished, 0, "topLayer", kLoginScreensWithoutSplash},
    {"FinishedLoginLoadsTheServerList", "loginScreens", loginFinished, 0, "requests",
     "gslist_jw.php\nnotice.php\nactivitylist_jw.php"},
    {"GameStartPutsTheChatPanelBack", "inGame", gameStarted, 0, "chatPanel", "on the panel layer"},
    {"GameStartShowsTheLoginScreens", "inGame", gameStarted, 0, "topLayer", kLoginScreens},
    {"GameLeftSendsTheLogout", "chatPolling", gameLeft, 0, "requests", "login!loginOut.action"},
    {"GameLeftStopsTheChatPoll", "chatPolling", gameLeft, 0, "chatPoll", "idle"},
    {"StartButtonOnEnablesIt", "startButtonOff", startButtonOn, 0, "startButtons", "on"},
    {"StartButtonOnEndsTheSplash", "loginScreens", startButtonOn, 0, "topLayer", kLoginScreensWithoutSplash},
    {"StartButtonOffDisablesIt", "loginScreens", startButtonOff, 0, "startButtons", "off"},
    {"StartButtonOffKeepsTheSplash", "loginScreens", startButtonOff, 0, "topLayer", kLoginScreens},
    {"PlatformScreensLeftAsksForThePlayer", "noSplash", platformScreensLeft, 0, "requests",
     "server!getPlayerInfoByUserId.action"},
    {"PlatformScreensLeftOverTheSplashAsksNothing", "loginScreens", platformScreensLeft, 0, "requests", ""},
    {"LoggedOutSetsTheFlag", "notLoggedOut", loggedOut, 0, "doneLoginOut", "true"},
    {"NotLoggedOutClearsTheFlag", "loggedOut", notLoggedOut, 0, "doneLoginOut", "false"},
    // The platform's word alone grants nothing: the library asks the server for the record.
    {"PaidPurchaseAsksTheServerForThePlayerRecord", "purchaseStarted", paid, 0, "requests",
     "server!getPlayerInfoByUserId.action"},
    {"PaidOrderWithoutAPurchaseOfThisRunAsksNothing", "loginScreens", paid, 0, "requests", ""},
    {"ChatWantedPollsAfterATenthOfASecond", "loginScreens", chatWanted, 4, "chatPoll", "polling"},
    {"ChatWantedWaitsATenthOfASecond", "loginScreens", chatWanted, 2, "chatPoll", "idle"},
};

// Takes SetUp and the harness from JvmExportEffectTest and adds only the row as parameter.
class JvmExportEffectCaseTest : public JvmExportEffectTest, public testing::WithParamInterface<ExportCase> {};

TEST_P(JvmExportEffectCaseTest, TheLibraryDidWhatTheCallbackAsks)
{
    const ExportCase& c = GetParam();
    // Without the right starting state the report would say nothing about the callback, so the
    // test stops here and names the situation.
    ASSERT_TRUE(prepare(c.situation)) << c.situation;
    ASSERT_TRUE(c.callBack());
    // With 0 frames no time passes, so the report shows what the callback did at once.
    stepFrames(c.frames);
    EXPECT_EQ(report(c.what), c.expected);
}

// The naming function uses the row's name, so a failure names its case instead of an index.
INSTANTIATE_TEST_SUITE_P(Exports, JvmExportEffectCaseTest, testing::ValuesIn(kExportCases),
                         [](const testing::TestParamInfo<ExportCase>& info) { return info.param.name; });

TEST_F(JvmExportEffectTest, FinishedLoginLogsNeitherTheLoginNameNorTheUid)
{
    ASSERT_TRUE(prepare("loginScreens"));
    ASSERT_TRUE(loginFinished());
    const std::vector<std::string> lines = support::linesOf(report("log"));
    // The server list it loads names the uid: its request line masks it.
    EXPECT_THAT(lines, testing::Contains(HasSubstr("gslist_jw.php?userid=***")));
    // Each also holds for an empty list; the Contains check before it makes sure that there are
    // log lines to search.
    EXPECT_THAT(lines, testing::Each(Not(HasSubstr(kUid))));
    // Searches for the name without its emoji, so a line that cut off or changed the emoji would
    // still be caught.
    EXPECT_THAT(lines, testing::Each(Not(HasSubstr("曹孟德"))));
}

TEST_F(JvmExportEffectTest, SplashQuestionAnswersWhatTheTopLayerShows)
{
    ASSERT_TRUE(prepare("loginScreens"));
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kSdk, "splashShowing", "()Z"), std::optional<bool>(true));
    // The second situation replaces the first within the same run, so both answers come from one
    // loaded library and only the splash decides between them.
    ASSERT_TRUE(prepare("noSplash"));
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kSdk, "splashShowing", "()Z"), std::optional<bool>(false));
}

}  // namespace
