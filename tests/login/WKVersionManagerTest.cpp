// Version texts, their order, the remembered version, and the bridge's check with the login site.
#include "login/WKVersionManager.h"

#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "support/shellHooks.h"

#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/UserDefault.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "framework/WKPanelLayer.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "prompts/WKAlertPanel.h"
#include "login/appVersion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::ElementsAre;

// Checks version handling from the text up to the download offer. Texts are read into four
// numbers, compared by them, and the running version is weighed against the one remembered in the
// user defaults. The second half lets the bridge ask the login site: the request carries the
// version scripted on the Java side, and the scripted reply decides whether an alert with a
// download address appears. Accepting that alert leads back to Java, where the browser is opened,
// so the recorder is both the start and the end of the path.
constexpr const char* kBridgeClass = "com/brightmoor/TarvoMS/kx/TarvoKX";
constexpr const char* kEngineActivityClass = "org/tarvo/engine/EngineActivity";

struct ParseCase {
    const char* name;
    const char* text;
    VersionNumbers numbers;
};

// The text is cut at the dots into at most four components, and those not given are 0. A component
// counts up to its first character that is no digit, so "2.0b" gives 2 and 0. An empty one is 0
// but keeps its place: "1..2" gives 1, 0, 2. A number too large for an int becomes 2147483647.
const ParseCase kParseCases[] = {
    {"TwoComponents", "1.2", {1, 2, 0, 0}},
    {"EmptyComponent", "1..2", {1, 0, 2, 0}},
    {"LettersAfterDigits", "2.0b", {2, 0, 0, 0}},
    {"FourComponents", "1.2.3.4", {1, 2, 3, 4}},
    {"MoreThanFourComponentsAreIgnored", "1.2.3.4.5.6", {1, 2, 3, 4}},
    {"OnlyDots", ".....", {0, 0, 0, 0}},
    {"NoDigits", "a.b", {0, 0, 0, 0}},
    {"Empty", "", {0, 0, 0, 0}},
    {"PastTheIntRangeIsClamped", "99999999999.1", {2147483647, 1, 0, 0}},
    {"Large", "1.300.65536", {1, 300, 65536, 0}},
};

class GetVersionTest : public testing::TestWithParam<ParseCase> {};

TEST_P(GetVersionTest, ReadsTheComponentsInOrder)
{
    VersionNumbers numbers{};
    get_version(GetParam().text, numbers);
    EXPECT_EQ(numbers, GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(Texts, GetVersionTest, testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// `sign` is 1 when `a` is the newer version, -1 when `b` is, and 0 when they count as equal.
struct CompareCase {
    const char* name;
    const char* a;
    const char* b;
    int sign;
};

// The rows around 256 guard against squeezing components into bytes. Cut to eight bits, 256 and
// 65536 would both become 0, making 1.256 older than 1.255 and 1.0.65536 older than 1.0.1. "1.10"
// against "1.9" rules out comparing as text.
const CompareCase kCompareCases[] = {
    {"TenIsAfterNine", "1.10", "1.9", 1},
    {"MissingComponentIsZero", "1.2", "1.2.0", 0},
    {"Same", "1.2.3", "1.2.3", 0},
    {"FirstComponentDecides", "2.0", "1.99.99", 1},
    {"OlderIsNegative", "1.2.0", "1.3", -1},
    {"AboveTwoHundredFiftyFive", "1.256", "1.255", 1},
    {"BelowTwoHundredFiftySix", "1.255", "1.256", -1},
    {"MultipleOf256", "1.0.65536", "1.0.1", 1},
    {"PastTheFourthIsIgnored", "1.2.3.4.5", "1.2.3.4.6", 0},
    {"ZeroAndTheSmallestStep", "0", "0.0.0.1", -1},
};

class WKVersionManagerCompareTest : public testing::TestWithParam<CompareCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

TEST_P(WKVersionManagerCompareTest, SignTellsTheNewerVersion)
{
    int result = WKVersionManager::sharedInstance()->compareVersion(GetParam().a, GetParam().b);
    // Reduces the result to -1, 0 or 1, since the size of the number is not part of what is
    // promised: 7 gives 1 - 0 = 1, and -3 gives 0 - 1 = -1.
    EXPECT_EQ((result > 0) - (result < 0), GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(Pairs, WKVersionManagerCompareTest, testing::ValuesIn(kCompareCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WKVersionManagerTest : public testing::Test {
protected:
    // Sets what the Java side reports as the running version. A later call replaces the answer,
    // which lets a test move from one version to the next.
    void runVersion(const std::string& version)
    {
        engine::JniAnswer answer;
        answer.text = version;
        recorder_->answerStatic(kBridgeClass, "getVersion", "()Ljava/lang/String;", answer);
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
};

// With nothing stored, the first version counts as new and is written under "version". The
// question therefore changes the state: asked again with the same version, it answers false.
TEST_F(WKVersionManagerTest, FirstVersionIsNewAndStoredThenNotNewAgain)
{
    runVersion("1.2.0");
    WKVersionManager* manager = WKVersionManager::sharedInstance();
    EXPECT_TRUE(manager->triggerNewVersionDesc());
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("version"), "1.2.0");
    EXPECT_FALSE(manager->triggerNewVersionDesc());
}

// An older running version, 1.255 against the stored 1.256, is neither new nor written, so a step
// back does not make the same version new a second time. 1.257 is newer and replaces the stored
// text.
TEST_F(WKVersionManagerTest, OnlyANewerRunningVersionReplacesTheStoredOne)
{
    engine::UserDefault* defaults = engine::UserDefault::sharedUserDefault();
    WKVersionManager* manager = WKVersionManager::sharedInstance();
    defaults->setStringForKey("version", "1.256");
    runVersion("1.255");
    EXPECT_FALSE(manager->triggerNewVersionDesc());
    EXPECT_EQ(defaults->getStringForKey("version"), "1.256");
    runVersion("1.257");
    EXPECT_TRUE(manager->triggerNewVersionDesc());
    EXPECT_EQ(defaults->getStringForKey("version"), "1.257");
}

// `killInstance` keeps the object, so a pointer obtained earlier still names the shared manager
// afterwards.
TEST_F(WKVersionManagerTest, KillLeavesTheManager)
{
    WKVersionManager* manager = WKVersionManager::sharedInstance();
    WKVersionManager::killInstance();
    EXPECT_EQ(WKVersionManager::sharedInstance(), manager);
}

// --- The bridge's check with the login site ---

TEST_F(WKVersionManagerTest, CheckSendsTheEncodedRunningVersion)
{
    // The space and the '&' test the encoding: they must arrive as %20 and %26, or the '&' would
    // end the `ver` parameter and start another.
    runVersion("1.2.0 beta&x");
    WKThirdPartyUtilityManager::sharedInstance()->sdkUpdate();
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_EQ(harness_.http().requests()[0].url,
              "http://127.0.0.1:8080/tarvo/site/version.php?ver=1.2.0%20beta%26x&country=cn&device=android"
              "&&mixflag=jw");
    EXPECT_EQ(harness_.http().requests()[0].tag, "version info");
}

// No version is scripted here, so the bridge's own "0" fallback ends up in the query.
TEST_F(WKVersionManagerTest, CheckWithoutAJavaVersionSendsZero)
{
    WKThirdPartyUtilityManager::sharedInstance()->sdkUpdate();
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_THAT(harness_.http().requests()[0].url, testing::HasSubstr("version.php?ver=0&"));
}

// The bridge's check answered by the login site through the transport, with an alert layer to
// show its alert on.
class WKVersionManagerCheckTest : public WKVersionManagerTest {
protected:
    // The browser method is scripted so that an opening gets recorded, and the alert layer is
    // registered because alerts are put on it.
    WKVersionManagerCheckTest()
    {
        recorder_->answerStatic(kEngineActivityClass, "openBrowerWithURL", "(Ljava/lang/String;)V");
        harness_.scene()->addChild(alertLayer_);
        WKAlertPanel::setAlertLayer(alertLayer_);
    }
    // The registration is static and would outlive the test. This body runs before the base class
    // tears down the harness, so the panel class is not left with a layer of a finished test.
    ~WKVersionManagerCheckTest() override { WKAlertPanel::setAlertLayer(nullptr); }

    // Sends the check and hands the site's answer (the fixture's text, or an empty body) over.
    void checkAnsweredWith(const char* fixtureName)
    {
        const std::string body =
            fixtureName ? support::readFile(support::Harness::fixtureRoot() + "login/" + fixtureName) : std::string();
        // Queued before the check is sent, so the reply is ready when the request arrives.
        harness_.http().queueReply("version.php", support::ScriptedReply::ok(body));
        WKThirdPartyUtilityManager::sharedInstance()->sdkUpdate();
        // A failed `ASSERT` leaves this helper alone, not the test that called it, so the test's
        // own null checks on the alert are still needed.
        ASSERT_TRUE(harness_.http().waitForAnswers(1));
        // The answer reaches the bridge, and the alert the layer, in the course of a frame;
        // without this step the tests would look too early.
        harness_.stepFrame();
    }

    // Goes through the children to the end and keeps the last alert panel found, or null when
    // there is none.
    WKAlertPanel* alert() const
    {
        WKAlertPanel* last = nullptr;
        for (engine::Node* child : alertLayer_->getChildren()) {
            if (auto* panel = dynamic_cast<WKAlertPanel*>(child)) last = panel;
        }
        return last;
    }

    size_t browserOpenings() const { return recorder_->getCallsTo("openBrowerWithURL").size(); }

    WKPanelLayer* alertLayer_ = WKPanelLayer::create(engine::Rect(0, 0, 960, 640));
};

struct VersionReplyCase {
    const char* name;
    const char* fixture;  // null: an empty body
    const char* alert;    // null: nothing shown
    bool cancel;          // the alert has a cancel button
    const char* updateUrl;
};

// Two of the replies offer a download: the forced one without a way to decline, the optional one
// with a cancel button. The others, including a body that is no JSON and an empty one, must show
// nothing and leave the update address null.
const VersionReplyCase kVersionReplies[] = {
    {"Forced", "version-forced.json", "有新的凌岳版本可供主公使用了！", false, "https://downloads.example/tarvo-2.0.apk"},
    {"Optional", "version-optional.json", "有新的凌岳版本，是否要下載？", true, "http://downloads.example/tarvo-1.5.apk"},
    {"Current", "version-current.json", nullptr, false, nullptr},
    {"ResultAsNumber", "version-result-number.json", nullptr, false, nullptr},
    {"ResultZero", "version-result-zero.json", nullptr, false, nullptr},
    {"NotJson", "not-json.txt", nullptr, false, nullptr},
    {"Empty", nullptr, nullptr, false, nullptr},
};

class WKVersionManagerReplyTest : public WKVersionManagerCheckTest,
                                  public testing::WithParamInterface<VersionReplyCase> {};

TEST_P(WKVersionManagerReplyTest, OffersTheDownloadOnlyForAMatchingReply)
{
    const VersionReplyCase& c = GetParam();
    checkAnsweredWith(c.fixture);
    WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
    if (!c.alert) {
        EXPECT_EQ(alert(), nullptr);
        EXPECT_EQ(bridge->getUpdateUrl(), nullptr);
        return;
    }
    WKAlertPanel* shown = alert();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->getTextLabel(), nullptr);
    EXPECT_EQ(shown->getTextLabel()->getString(), c.alert);
    // The cancel button is present exactly when the update may be declined.
    EXPECT_EQ(shown->getChildByTag(WKAlertPanel::kCancelTag) != nullptr, c.cancel);
    ASSERT_NE(bridge->getUpdateUrl(), nullptr);
    EXPECT_EQ(bridge->getUpdateUrl()->getString(), c.updateUrl);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKVersionManagerReplyTest, testing::ValuesIn(kVersionReplies),
                         [](const auto& info) { return std::string(info.param.name); });

// The forced alert has no cancel button and must survive being accepted, so the player can come
// back from the browser and open the download again. The frame in between gives a removal the
// chance to take effect before the panel is looked up and tapped a second time.
TEST_F(WKVersionManagerCheckTest, AcceptingOpensTheUpdateUrlEveryTimeAndTheAlertStays)
{
    checkAnsweredWith("version-forced.json");
    WKAlertPanel* shown = alert();
    ASSERT_NE(shown, nullptr);
    shown->acceptButtonTapped(nullptr);
    harness_.stepFrame();
    ASSERT_EQ(alert(), shown);
    shown->acceptButtonTapped(nullptr);
    std::vector<engine::JniCall> calls = recorder_->getCallsTo("openBrowerWithURL");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_THAT(calls[1].args, ElementsAre("https://downloads.example/tarvo-2.0.apk"));
    EXPECT_EQ(alert(), shown);
}

TEST_F(WKVersionManagerCheckTest, DecliningTheOptionalUpdateClosesTheAlertAndOpensNothing)
{
    checkAnsweredWith("version-optional.json");
    WKAlertPanel* shown = alert();
    ASSERT_NE(shown, nullptr);
    shown->cancelButtonTapped(nullptr);
    // The panel is looked for after a frame, once its removal has had time to happen.
    harness_.stepFrame();
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(browserOpenings(), 0u);
}

// The alert is still shown for such an address; the refusal comes when it is accepted. The bridge
// then logs the address and does not call Java.
TEST_F(WKVersionManagerCheckTest, UpdateUrlThatIsNoWebAddressIsNeverOpened)
{
    checkAnsweredWith("version-script-url.json");
    ASSERT_NE(alert(), nullptr);
    harness_.clearLog();
    alert()->acceptButtonTapped(nullptr);
    EXPECT_TRUE(recorder_->getCallsTo("openBrowerWithURL").empty());
    EXPECT_THAT(harness_.logLines(),
                ElementsAre("bridge: browser not opened, not an http or https URL (javascript:alert(1))"));
}

}  // namespace
