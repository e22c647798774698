// The platform bridge against a recorded Java side: what it calls, with which arguments, and
// what it does when the Java side lacks a method or throws.
#include "login/WKThirdPartyUtilityManager.h"

#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "support/shellHooks.h"

#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKView.h"
#include "login/WKSplashView.h"
#include "login/WKStartFilmView.h"
#include "social/WKChatPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::JniAnswer;
using engine::JniRecorder;
using testing::ElementsAre;
using testing::HasSubstr;

// Runs the shared platform bridge against a scripted Java side and checks both directions of its
// work. Outgoing operations are compared with the calls the recorder saw, and the SDK's callbacks
// with their effect on screens, requests and the log. A Java method exists for the bridge only
// once a test has scripted an answer under its exact class, name and signature; one without an
// answer counts as absent and is not recorded. The bridge calls Java as soon as it is created, so
// answers for that moment must be scripted before the first `bridge()`.
constexpr const char* kBridgeClass = "com/brightmoor/TarvoMS/kx/TarvoKX";
constexpr const char* kActivityClass = "com/brightmoor/TarvoMS/TarvoMS";
constexpr const char* kEngineActivityClass = "org/tarvo/engine/EngineActivity";

// Keeps the order of the calls, so comparing the result with `ElementsAre` checks sequence and
// number as well as names.
std::vector<std::string> methodsCalled(const JniRecorder* recorder)
{
    std::vector<std::string> names;
    for (const engine::JniCall& call : recorder->getCalls()) names.push_back(call.methodName);
    return names;
}

class WKThirdPartyUtilityManagerTest : public testing::Test {
protected:
    // Gives the tests an activity object and a logged-in SDK to start from. `initSDK` is left
    // unanswered on purpose of scope: creating the bridge then adds no entry to the recorded
    // calls, which the exact call lists below count on.
    WKThirdPartyUtilityManagerTest()
    {
        recorder_->answerStatic(kBridgeClass, "runActivity", "()Ljava/lang/Object;");
        recorder_->answerMethod(kActivityClass, "isSdkLogin", "()Z", loggedIn());
    }

    static JniAnswer loggedIn()
    {
        JniAnswer answer;
        answer.boolean = true;
        return answer;
    }

    static JniAnswer text(const std::string& value)
    {
        JniAnswer answer;
        answer.text = value;
        return answer;
    }

    // A running main scene whose top layer (tag 103) holds `children` only, in order.
    engine::Node* topLayerWith(const std::vector<engine::Node*>& children)
    {
        // The scene has to be running before `currentMainScene()` is asked for, since the next
        // line uses its result without a check.
        engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
        // The main scene's own top layer, cleared of the login screens its start-up put there.
        engine::Node* top = TarvoMainScene::currentMainScene()->getTopLayer();
        top->removeAllChildren();
        for (engine::Node* child : children) top->addChild(child, 1);
        return top;
    }

    // The bridge made with the recorder in place, so its `initSDK` is recorded too.
    WKThirdPartyUtilityManager* bridge() { return WKThirdPartyUtilityManager::sharedInstance(); }

    // Members are built in this order, harness first and recorder last, and all before the
    // constructor body, which already scripts answers through `recorder_`.
    support::Harness harness_;
    support::ShellHooks shellHooks_;
    JniRecorder* recorder_ = JniRecorder::install();
};

TEST_F(WKThirdPartyUtilityManagerTest, FirstUseInitialisesTheSdk)
{
    // Scripted ahead of the first `bridge()`, because the call is made while the shared instance
    // is being created. The second `bridge()` returns the same instance, so the list still holds
    // one entry.
    recorder_->answerStatic(kBridgeClass, "initSDK", "()V");
    bridge();
    bridge();
    EXPECT_THAT(methodsCalled(recorder_), ElementsAre("initSDK"));
}

// One bridge operation that takes nothing and returns nothing, with the Java method it must reach.
// `name` becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct PlainCall {
    const char* name;
    void (WKThirdPartyUtilityManager::*operation)();
    const char* javaMethod;
};

// A row added here is run through all three parameterised tests below: the normal call, the absent
// Java method and the Java exception.
const PlainCall kPlainCalls[] = {
    {"ShowLoginPanel", &WKThirdPartyUtilityManager::showLoginPanel, "showLogin"},
    {"SwitchAccount", &WKThirdPartyUtilityManager::switchAccount, "switchAccount"},
    {"CancelAutoLogin", &WKThirdPartyUtilityManager::cancelAutoLogin, "cancelAutoLogin"},
    {"EnterPlatform", &WKThirdPartyUtilityManager::enterPlatform, "enterPlatform"},
    {"UserFeedback", &WKThirdPartyUtilityManager::userFeedback, "userFeedback"},
    {"EnterAppBBS", &WKThirdPartyUtilityManager::enterAppBBS, "enterAppBBS"},
    {"AntiAddiction", &WKThirdPartyUtilityManager::antiAddiction, "antiAddiction"},
    {"Pause", &WKThirdPartyUtilityManager::pause, "pause"},
};

class WKThirdPartyUtilityManagerPlainCallTest : public WKThirdPartyUtilityManagerTest,
                                                public testing::WithParamInterface<PlainCall> {};

TEST_P(WKThirdPartyUtilityManagerPlainCallTest, CallsItsStaticJavaMethodWithNoArguments)
{
    recorder_->answerStatic(kBridgeClass, GetParam().javaMethod, "()V");
    (bridge()->*GetParam().operation)();
    std::vector<engine::JniCall> calls = recorder_->getCallsTo(GetParam().javaMethod);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, kBridgeClass);
    EXPECT_TRUE(calls[0].isStatic);
    EXPECT_TRUE(calls[0].args.empty());
    // JNI local references, such as the one from a class lookup, fill a limited table until native
    // code returns to Java, so the bridge has to delete as many as it creates.
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

TEST_P(WKThirdPartyUtilityManagerPlainCallTest, MissingJavaMethodIsSkippedWithOneLogLine)
{
    // Created before the log is cleared, so that a line logged while the bridge starts up is not
    // counted against the operation under test.
    WKThirdPartyUtilityManager* shared = bridge();
    WKChatPanel::currentChatPanel();  // made at start-up in the game, its pictures looked up then
    harness_.clearLog();
    (shared->*GetParam().operation)();
    EXPECT_TRUE(recorder_->getCallsTo(GetParam().javaMethod).empty());
    // `ElementsAre` with a single matcher also fixes the length: one line naming the Java method,
    // and no second one.
    EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr(GetParam().javaMethod)));
}

// The scripted exception comes out of a call that was really made, hence the one recorded entry.
// The bridge must then clear it, because JNI allows hardly any further calls while an exception is
// pending.
TEST_P(WKThirdPartyUtilityManagerPlainCallTest, JavaExceptionIsClearedAfterTheCall)
{
    JniAnswer throws;
    throws.throws = true;
    recorder_->answerStatic(kBridgeClass, GetParam().javaMethod, "()V", throws);
    (bridge()->*GetParam().operation)();
    EXPECT_EQ(recorder_->getCallsTo(GetParam().javaMethod).size(), 1u);
    EXPECT_FALSE(recorder_->hasPendingException());
    EXPECT_TRUE(harness_.logged("jni: Java exception"));
}

INSTANTIATE_TEST_SUITE_P(Operations, WKThirdPartyUtilityManagerPlainCallTest, testing::ValuesIn(kPlainCalls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKThirdPartyUtilityManagerTest, KeyBackGoesToTheActivityObject)
{
    recorder_->answerMethod(kActivityClass, "keyBackClicked", "()V");
    bridge()->keyBackClicked();
    // Two steps: the static `runActivity` hands over the activity object, then `keyBackClicked` is
    // called on that object. This is why the second call must not be static.
    EXPECT_THAT(methodsCalled(recorder_), ElementsAre("runActivity", "keyBackClicked"));
    EXPECT_FALSE(recorder_->getCallsTo("keyBackClicked")[0].isStatic);
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

// Makes 101 operations and expects the list to stop at the limit with the latest one at the end.
// It depends on a limit between 2 and the number of entries made here; with a limit of 1, front
// and back would be the same entry.
TEST_F(WKThirdPartyUtilityManagerTest, CallLogKeepsOnlyTheNewestCalls)
{
    for (int i = 0; i < 100; ++i) bridge()->showLoginPanel();
    bridge()->keyBackClicked();
    const std::vector<std::string>& calls = bridge()->getCallLog();
    ASSERT_EQ(calls.size(), WKThirdPartyUtilityManager::kCallLogLimit);
    EXPECT_EQ(calls.back(), "keyBackClicked");
    EXPECT_EQ(calls.front(), "showLoginPanel");
}

TEST_F(WKThirdPartyUtilityManagerTest, SdkLoginIsTheActivitysAnswer)
{
    EXPECT_TRUE(bridge()->isSdkLogin());
    // Scripting the same method again replaces its answer. A default `JniAnswer` holds false, so
    // the result changes from logged in to logged out.
    recorder_->answerMethod(kActivityClass, "isSdkLogin", "()Z", JniAnswer());
    EXPECT_FALSE(bridge()->isSdkLogin());
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

// Walks the three places where the question can break: no activity object, no method on it, or an
// exception from it. All must give false with one log line and no exception left behind.
TEST_F(WKThirdPartyUtilityManagerTest, SdkLoginCountsAsLoggedOutWhenTheJavaSideCannotAnswer)
{
    struct Case {
        const char* name;
        void (*arrange)(JniRecorder*);
    };
    const Case cases[] = {
        {"no isSdkLogin", [](JniRecorder* r) { r->forget(kActivityClass, "isSdkLogin", "()Z"); }},
        {"no runActivity", [](JniRecorder* r) { r->forget(kBridgeClass, "runActivity", "()Ljava/lang/Object;"); }},
        {"isSdkLogin throws",
         [](JniRecorder* r) {
             JniAnswer throws;
             // The answer says true and throws as well, so a bridge that read the value without
             // looking at the exception would report a login.
             throws.boolean = true;
             throws.throws = true;
             r->answerMethod(kActivityClass, "isSdkLogin", "()Z", throws);
         }},
    };
    WKThirdPartyUtilityManager* shared = bridge();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both answers are restored on each round, since the round before may have forgotten or
        // replaced one of them; otherwise a case would fail for its predecessor's reason.
        recorder_->answerStatic(kBridgeClass, "runActivity", "()Ljava/lang/Object;");
        recorder_->answerMethod(kActivityClass, "isSdkLogin", "()Z", loggedIn());
        c.arrange(recorder_);
        harness_.clearLog();
        EXPECT_FALSE(shared->isSdkLogin());
        EXPECT_EQ(harness_.logLines().size(), 1u);
        EXPECT_FALSE(recorder_->hasPendingException());
    }
}

TEST_F(WKThirdPartyUtilityManagerTest, VersionIsTheJavaTextOrZero)
{
    // No answer for `getVersion` is scripted yet, so this first call shows the "0" fallback. The
    // bridge asks Java anew on the next call instead of keeping that result.
    EXPECT_EQ(bridge()->getVersion()->getString(), "0");
    recorder_->answerStatic(kBridgeClass, "getVersion", "()Ljava/lang/String;", text("1.2.0"));
    EXPECT_EQ(bridge()->getVersion()->getString(), "1.2.0");
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

TEST_F(WKThirdPartyUtilityManagerTest, DeviceIdentifierIsTheMd5OfTheJavaDeviceIdWithAnyCharacters)
{
    // The emoji lies outside the range where JNI's modified UTF-8 and standard UTF-8 agree. The
    // digest depends on the exact bytes, so a change in how Java text is converted shows up as a
    // different identifier.
    recorder_->answerStatic(kBridgeClass, "getDeviceID", "()Ljava/lang/String;", text("device-😀-1"));
    EXPECT_EQ(bridge()->getDeviceIdentifier(), "97d4d1d66d6449fa9febdb5c0263cec3");
    recorder_->forget(kBridgeClass, "getDeviceID", "()Ljava/lang/String;");
    EXPECT_EQ(bridge()->getDeviceIdentifier(), "");
}

TEST_F(WKThirdPartyUtilityManagerTest, TextAnswersFallBackWhenJavaThrowsAndLeaveNoPendingException)
{
    // The answer carries a usable text along with the exception. Seeing "0" and the empty string
    // therefore proves that the text of a call that threw is dropped.
    JniAnswer throws = text("9.9.9");
    throws.throws = true;
    recorder_->answerStatic(kBridgeClass, "getVersion", "()Ljava/lang/String;", throws);
    recorder_->answerStatic(kBridgeClass, "getDeviceID", "()Ljava/lang/String;", throws);
    EXPECT_EQ(bridge()->getVersion()->getString(), "0");
    EXPECT_EQ(bridge()->getDeviceIdentifier(), "");
    EXPECT_FALSE(recorder_->hasPendingException());
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

TEST_F(WKThirdPartyUtilityManagerTest, KeyBackWithoutTheActivityMethodIsSkipped)
{
    WKThirdPartyUtilityManager* shared = bridge();
    harness_.clearLog();
    shared->keyBackClicked();
    EXPECT_THAT(methodsCalled(recorder_), ElementsAre("runActivity"));
    EXPECT_THAT(harness_.logLines(), ElementsAre(HasSubstr("keyBackClicked")));
    // The activity reference was already obtained when the method lookup failed, so the early way
    // out has to release it too.
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

// Starts with a login, a server and a player in place, because the purchase note is put together
// from all three. The player holds 120 + 30 gold, which gives the 150 that the tests expect to be
// noted. The log is cleared last, so a test sees the lines of its own purchases alone.
class WKThirdPartyUtilityManagerPurchaseTest : public WKThirdPartyUtilityManagerTest {
protected:
    WKThirdPartyUtilityManagerPurchaseTest()
    {
        recorder_->answerStatic(kBridgeClass, "purchase", "(Ljava/lang/String;)V");
        WKThirdPartyUtilityManager* shared = bridge();
        shared->sdkFinishLogging("曹孟德", "uid-7");
        shared->setServerID(3);
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        player->setPlayerid(5001);
        player->setPlayername(engine::String::create("曹操"));
        player->setUser_gold(120);
        player->setSys_gold(30);
        harness_.clearLog();
    }

    // Returns "?" unless there was exactly one purchase call with one argument, so a note sent
    // twice fails the comparison too. It is of no use in a test that buys more than once.
    std::string sentNote() const
    {
        std::vector<engine::JniCall> calls = recorder_->getCallsTo("purchase");
        return calls.size() == 1 && calls[0].args.size() == 1 ? calls[0].args[0] : "?";
    }
};

// The note is five fields joined by '#': login id, server, channel, player id and player name. The
// gold held at that moment, 120 + 30 = 150, is kept by the bridge.
TEST_F(WKThirdPartyUtilityManagerPurchaseTest, FullPurchaseNoteNamesUidServerChannelAndPlayerAndKeepsTheGold)
{
    bridge()->purchaseAction();
    EXPECT_EQ(sentNote(), "uid-7#3#jw#5001#曹操");
    EXPECT_EQ(bridge()->getGoldBought(), 150);
}

TEST_F(WKThirdPartyUtilityManagerPurchaseTest, AmountPurchaseNoteHasASpaceBeforeTheAmountAndNotesTheGold)
{
    // A leftover value from an earlier purchase: 77 must be overwritten by 150, or the gain of the
    // new purchase would be measured from the wrong start.
    bridge()->setGoldBought(77);
    // The unsigned argument picks the overload with an amount. Its note ends after the channel,
    // followed by a space and the amount, with no player fields.
    bridge()->purchaseAction(60u);
    EXPECT_EQ(sentNote(), "uid-7#3#jw 60");
    EXPECT_EQ(bridge()->getGoldBought(), 150) << "its success is measured from the gold of now";
}

TEST_F(WKThirdPartyUtilityManagerPurchaseTest, PurchaseThatThrowsInJavaLeavesNoPendingException)
{
    JniAnswer throws;
    throws.throws = true;
    // Replaces the fixture's answer for the same method. The call is still recorded before it
    // throws, which is why the note can be read afterwards.
    recorder_->answerStatic(kBridgeClass, "purchase", "(Ljava/lang/String;)V", throws);
    bridge()->purchaseAction();
    EXPECT_EQ(sentNote(), "uid-7#3#jw#5001#曹操");
    EXPECT_FALSE(recorder_->hasPendingException());
    EXPECT_EQ(recorder_->getLocalRefsCreated(), recorder_->getLocalRefsDeleted());
}

// A purchase whose Java call threw does not count as started. A success report that arrives
// afterwards, even with the matching note, finds no open purchase: it is logged and no request
// goes to the server.
TEST_F(WKThirdPartyUtilityManagerPurchaseTest, PurchaseTheSdkNeverTookIsNotPaidFor)
{
    JniAnswer throws;
    throws.throws = true;
    recorder_->answerStatic(kBridgeClass, "purchase", "(Ljava/lang/String;)V", throws);
    bridge()->purchaseAction(60u);
    harness_.clearLog();
    bridge()->purchaseSuccess("order-1", "gold", 6.0, "CNY", 60.0, "uid-7#3#jw 60");
    EXPECT_TRUE(harness_.logged("without a purchase of this run"));
    EXPECT_TRUE(harness_.http().requests().empty());
}

TEST_F(WKThirdPartyUtilityManagerPurchaseTest, NoteLogLineCarriesNoIdentity)
{
    bridge()->purchaseAction();
    bridge()->purchaseAction(60u);
    // The log names the server, the channel and, for the second overload, the amount. Login id,
    // player id and player name are part of the sent note but must stay out of the log.
    EXPECT_THAT(harness_.logLines(),
                ElementsAre("cpp note = server 3, channel jw", "cpp note = server 3, channel jw, amount 60"));
}

TEST_F(WKThirdPartyUtilityManagerPurchaseTest, PaidPurchaseAsksTheServerForThePlayerRecord)
{
    bridge()->purchaseAction();
    harness_.clearLog();
    bridge()->purchaseSuccess("order-1", "gold", 6.0, "CNY", 60.0, "note");
    // The panel waits for the server's record: the success report itself grants nothing.
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_THAT(harness_.http().requests().back().url, HasSubstr("server!getPlayerInfoByUserId"));
}

// '#' separates the fields, so inside a value it is sent as %23, and '%' as %25 to keep the
// escapes unambiguous. "u#1%" becomes "u%231%25", the note keeps its four separators, and the
// Chinese characters pass through unchanged.
TEST_F(WKThirdPartyUtilityManagerPurchaseTest, HashAndPercentInTheLoginIdAndNameAddNoField)
{
    bridge()->setPlayerLoginID(engine::String::create("u#1%"));
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setPlayername(engine::String::create("曹#操%"));
    bridge()->purchaseAction();
    EXPECT_EQ(sentNote(), "u%231%25#3#jw#5001#曹%23操%25");
}

struct DelayCase {
    const char* name;
    long long delayMs;
    const char* sent;
};

// The delay is held to the range 0 to 2147483647. Five days are 5 * 86400 * 1000 = 432000000 ms
// and pass unchanged; 100 days are 8640000000 ms and come out as the largest int. The `LL` on the
// first factor makes the whole product 64-bit, so the row itself does not overflow.
const DelayCase kDelayCases[] = {
    {"FiveDays", 432000000LL, "432000000"},
    {"LargestInt", 2147483647LL, "2147483647"},
    {"PastTheIntRangeIsClamped", 2147483648LL, "2147483647"},
    {"FarPastTheIntRangeIsClamped", 100LL * 86400 * 1000, "2147483647"},
    {"NegativeIsNow", -1000LL, "0"},
};

class WKThirdPartyUtilityManagerDelayTest : public WKThirdPartyUtilityManagerTest,
                                            public testing::WithParamInterface<DelayCase> {};

TEST_P(WKThirdPartyUtilityManagerDelayTest, NotificationDelayReachesJavaAsDecimalText)
{
    // All three parameters of the Java method are strings, so the number has to be turned into
    // text first. The signature must match exactly or the method counts as absent.
    recorder_->answerStatic(kBridgeClass, "pushNotification",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    bridge()->pushNotification("offline_5", GetParam().delayMs, "主公😀");
    std::vector<engine::JniCall> calls = recorder_->getCallsTo("pushNotification");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_THAT(calls[0].args, ElementsAre("offline_5", GetParam().sent, "主公😀"));
}

INSTANTIATE_TEST_SUITE_P(Delays, WKThirdPartyUtilityManagerDelayTest, testing::ValuesIn(kDelayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Four addresses go in and one reaches Java: anything that does not start as http or https, null
// included, is refused with a log line of its own. The bridge is created before the log is
// cleared, so the three refusals are the complete log.
TEST_F(WKThirdPartyUtilityManagerTest, BrowserOpensOnlyWebAddresses)
{
    recorder_->answerStatic(kEngineActivityClass, "openBrowerWithURL", "(Ljava/lang/String;)V");
    bridge();
    harness_.clearLog();
    bridge()->openBrowerWithURL("https://downloads.example/tarvo.apk");
    bridge()->openBrowerWithURL("file:///sdcard/tarvo.apk");
    bridge()->openBrowerWithURL("javascript:alert(1)");
    bridge()->openBrowerWithURL(nullptr);
    std::vector<engine::JniCall> calls = recorder_->getCallsTo("openBrowerWithURL");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_THAT(calls[0].args, ElementsAre("https://downloads.example/tarvo.apk"));
    EXPECT_THAT(harness_.logLines(),
                ElementsAre("bridge: browser not opened, not an http or https URL (file:///sdcard/tarvo.apk)",
                            "bridge: browser not opened, not an http or https URL (javascript:alert(1))",
                            "bridge: browser not opened, not an http or https URL (null)"));
}

TEST_F(WKThirdPartyUtilityManagerTest, FinishedLoginKeepsUidAndNameAndEndsEverySplash)
{
    WKStartFilmView* start = WKStartFilmView::create();
    // Splash screens stand on both sides of the start screen and two stand next to each other. A
    // loop that removed a child and then moved on by index would skip the second of such a pair.
    engine::Node* top = topLayerWith({WKSplashView::create(), start, WKSplashView::create(), WKSplashView::create()});

    bridge()->sdkFinishLogging("曹孟德😀", "uid-7");

    EXPECT_EQ(bridge()->getPlayerLoginID()->getString(), "uid-7");
    EXPECT_EQ(bridge()->getPlayerLoginName()->getString(), "曹孟德😀");
    EXPECT_TRUE(start->isStartBtnEnabled());
    ASSERT_EQ(top->getChildrenCount(), 1u) << "two splash screens side by side are both removed";
    EXPECT_EQ(top->getChildren()[0], start);
    EXPECT_FALSE(bridge()->isInSplashView());
}

TEST_F(WKThirdPartyUtilityManagerTest, EnableStartBtnFalseDisablesTheStartButtonAndKeepsTheSplash)
{
    WKStartFilmView* start = WKStartFilmView::create();
    // Enabled first, so that the later false has something to change.
    start->enableStartBtn(true);
    engine::Node* top = topLayerWith({start, WKSplashView::create()});

    bridge()->enableStartBtn(false);

    EXPECT_FALSE(start->isStartBtnEnabled());
    EXPECT_EQ(top->getChildrenCount(), 2u);
    EXPECT_TRUE(bridge()->isInSplashView());
}

// With no main scene there is no top layer to search. The splash question is answered with false,
// and the last two calls have only to return without touching a scene.
TEST_F(WKThirdPartyUtilityManagerTest, NoSplashViewWithoutAMainScene)
{
    EXPECT_FALSE(bridge()->isInSplashView());
    bridge()->enableStartBtn(true);
    bridge()->startGameCallBack();
}

TEST_F(WKThirdPartyUtilityManagerTest, LeavingTheGameSendsLoginOut)
{
    // Polling is switched on first, so the last expectation shows that leaving the game stops it.
    WKChatPanel::currentChatPanel()->setIsScheduleChat(true);
    bridge()->leaveGameCallBack();
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_THAT(harness_.http().requests()[0].url, HasSubstr("root/login!loginOut.action?"));
    EXPECT_EQ(harness_.http().requests()[0].tag, "loginOut");
    EXPECT_FALSE(WKChatPanel::currentChatPanel()->getIsScheduleChat());
}

// Two conditions guard the player request, and the test opens them one at a time: first a splash
// is showing, then the splash is gone but the SDK cannot confirm a login, then both are met. Only
// the last step may send.
TEST_F(WKThirdPartyUtilityManagerTest, LeavingThePlatformScreensAsksForThePlayerOnlyWhenLoggedInAndPastTheSplash)
{
    topLayerWith({WKSplashView::create()});
    // The main scene's start-up: the version check and the start screen's three login-site lists.
    harness_.http().waitForRequests(4);
    // Taken after the start-up requests have come in; one arriving later would raise the count and
    // take the place of the player request. `before` also serves as the index of the first new
    // request further down.
    const size_t before = harness_.sentRequests();
    bridge()->leaveComplatformUI();
    // Less than `before + 1` means that the count has not grown.
    EXPECT_LT(harness_.sentRequests(), before + 1);

    // Ends the splash, which leaves the login answer as the one condition still closed.
    bridge()->enableStartBtn(true);
    recorder_->forget(kActivityClass, "isSdkLogin", "()Z");
    bridge()->leaveComplatformUI();
    EXPECT_LT(harness_.sentRequests(), before + 1);

    recorder_->answerMethod(kActivityClass, "isSdkLogin", "()Z", loggedIn());
    bridge()->leaveComplatformUI();
    ASSERT_TRUE(harness_.http().waitForRequests(before + 1));
    EXPECT_THAT(harness_.http().requests()[before].url, HasSubstr("root/server!getPlayerInfoByUserId.action?"));
    EXPECT_EQ(harness_.http().requests()[before].tag, "getPlayerInfoByUserId");
}

TEST_F(WKThirdPartyUtilityManagerTest, ChatPollStartsATenthOfASecondLater)
{
    WKChatPanel* chat = WKChatPanel::currentChatPanel();
    harness_.scene()->addChild(chat);
    bridge()->startGettingChatLog();
    // 0.05 s is short of the tenth of a second; the next frame brings the total to 0.11 s and
    // passes it.
    harness_.stepFrame(0.05f);
    EXPECT_FALSE(chat->getIsScheduleChat());
    harness_.stepFrame(0.06f);
    EXPECT_TRUE(chat->getIsScheduleChat());
    chat->removeFromParent();
}

// The last argument is the error text. If set, it is shown as an alert; a null error with the tag
// "loginOut" completes the log-out, which the bridge notes in its call log as "loginOut done".
TEST_F(WKThirdPartyUtilityManagerTest, ReplyErrorIsShownAndLoginOutWithoutErrorLeavesTheGame)
{
    bridge()->requestDidFinish("getPlayerInfoByUserId", nullptr, "服务器维护中");
    EXPECT_TRUE(harness_.logged("bridge: alert (服务器维护中)"));
    bridge()->requestDidFinish("loginOut", nullptr, nullptr);
    EXPECT_EQ(bridge()->getCallLog().back(), "loginOut done");
}

}  // namespace
