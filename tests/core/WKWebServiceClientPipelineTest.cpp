/*
 * Runs the web service client against a scripted transport and checks what comes back out: the
 * requester's callback, the trouble panels and alerts on the main scene, the player data and the
 * log. A test queues replies by URL part, sends a command, then steps one frame for each reply,
 * because the next request of a chain leaves on the reply before it. PipelineFixture holds the
 * harness, the scene and a Recorder, and the test classes mix it in beside a gtest base. Reply
 * counts run on from the start of a test, so a second delivery passes 2, not 1. Tables of cases
 * cover the verdicts and size bounds, single tests the chat poll, the new logins and the resending
 * of refused requests.
 */
#include "core/WKWebServiceClient.h"

#include "core/TarvoMainScene.h"
#include "core/serverSettings.h"
#include "framework/WKPanelLayer.h"
#include "app/WKTimeoutPanel.h"
#include "hud/WKMainUIView.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "social/WKChatPanel.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "support/failureForms.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using support::ScriptedReply;
using testing::ElementsAre;


// Every callback a requester receives, as "tag|result|error" ("-" for null, the result as
// compact JSON); the plain path's as "text:tag|body|error".
class Recorder : public ClientProtocol {
public:
    // Null and empty text stay apart in the record: a refusal with an empty message gives
    // "build|-|", while a null error gives a trailing "-". A comparison of the whole string
    // therefore also checks which of the two the client passed.
    void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override
    {
        calls.push_back(std::string(tag ? tag : "-") + "|" + (result ? support::compactJson(result) : "-") + "|" +
                        (error ? error : "-"));
    }
    // The prefix "text:" keeps the two callbacks apart, so a reply that arrives through the wrong
    // one fails the comparison even when tag and text agree. The body is written as it is, since
    // it is a string and never null.
    void requestDidFinishWithString(const char* tag, const std::string& text, const char* error) override
    {
        calls.push_back(std::string("text:") + (tag ? tag : "-") + "|" + text + "|" +
                        (error ? error : "-"));
    }

    std::vector<std::string> calls;
};

// Drives the client through the scripted transport under a running main scene: a command
// goes out, its scripted reply comes back on the next frame. The main scene's own start-up
// request (the version query) is answered and left out of every count.
class PipelineFixture {
protected:
    // The JNI answer and the version reply must be in place before the scene is created, because
    // creating it already sends the version query.
    PipelineFixture()
    {
        jni_->answerStatic("com/brightmoor/TarvoMS/kx/TarvoKX", "pushNotification",
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
        harness_.http().queueReply("version.php", ScriptedReply::ok(""));
        mainScene_ = TarvoMainScene::scene();
        main_ = TarvoMainScene::currentMainScene();
        // Alerts go to whichever layer is set here, and alerts() and panels() search that same
        // layer of the main scene.
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        // The number of start-up requests becomes the base of every later count and index.
        // Clearing the log afterwards keeps start-up lines from satisfying or upsetting a test's
        // log checks.
        startRequests_ = harness_.settleRequests();
        harness_.clearLog();
    }
    // A destructor's body runs before the members are destroyed, so the static alert layer is
    // reset while mainScene_ still holds the scene that owns the layer.
    ~PipelineFixture() { WKAlertPanel::setAlertLayer(nullptr); }

    WKWebServiceClient* client() { return WKWebServiceClient::sharedInstance(); }

    // Sends command `command` of module "city" for the recorder, with the indicator shown.
    void send(const char* command, const char* tag, Recorder* requester = nullptr)
    {
        client()->sendGameCommandRequest(requester ? requester : &recorder_, "city", command, nullptr, tag, true);
    }

    // Waits until `count` replies of the test have reached the client and hands them over.
    void deliver(size_t count)
    {
        // The count is a running total since the start of the test, not the number of new replies.
        // With one start-up request, deliver(2) waits until three replies have been answered in
        // all. An ASSERT in a helper leaves only the helper, so after a failed wait the test body
        // still goes on.
        ASSERT_TRUE(harness_.http().waitForAnswers(startRequests_ + count));
        // The client acts on replies during a frame, so nothing has reached the requester until
        // this step.
        harness_.stepFrame();
    }
    // Replies `from` to `to` one frame each: every request of a chain leaves on its
    // predecessor's reply.
    void deliverEach(size_t from, size_t to)
    {
        for (size_t count = from; count <= to; ++count) deliver(count);
    }
    // The result is returned rather than asserted, because gtest's ASSERT macros need a function
    // that returns void. Callers wrap the call in ASSERT_TRUE themselves.
    bool waitForRequests(size_t count)
    {
        return harness_.http().waitForRequests(startRequests_ + count);
    }
    // Whether the test's request number `count` was sent, for requests that must not come.
    bool requestCame(size_t count) { return harness_.sentRequests() >= startRequests_ + count; }
    // The held reply of the test's request with that index.
    bool release(size_t index) { return harness_.http().release(startRequests_ + index); }

    void queue(const std::string& urlPart, const char* fixture)
    {
        // Replies are picked by a part of the URL. Two replies queued for the same part are used
        // in the order they were queued, which is how one command is first refused and later
        // accepted.
        harness_.http().queueReply(urlPart, ScriptedReply::ok(support::gzipReplyFixture(fixture)));
    }

    std::vector<std::string> sentURLs()
    {
        std::vector<std::string> urls;
        for (const support::RecordedRequest& request : harness_.http().requests()) urls.push_back(request.url);
        // Drops the start-up requests from the front. The min keeps the erase inside the vector if
        // fewer requests were recorded than the start-up count.
        urls.erase(urls.begin(), urls.begin() + static_cast<long>(std::min(urls.size(), startRequests_)));
        return urls;
    }

    std::vector<std::string> pendingTags()
    {
        std::vector<std::string> tags;
        // The client's list holds plain engine objects, so each is cast back to a request to read
        // its tag. An empty result means that no request is still waiting for its reply.
        for (engine::Object* object : *client()->getRequests()) {
            tags.push_back(static_cast<engine::HttpRequest*>(object)->getTag());
        }
        return tags;
    }

    // The styles of the network trouble panels on the alert layer.
    std::vector<int> panels() const
    {
        std::vector<int> styles;
        for (engine::Node* child : main_->getAlertLayer()->getChildren()) {
            // The alert layer can hold alerts as well as panels, so the type of each child
            // decides. Because every matching panel is listed, ElementsAre(2) also proves that no
            // second panel was put on top.
            if (auto* panel = dynamic_cast<WKTimeoutPanel*>(child)) styles.push_back(panel->getType());
        }
        return styles;
    }

    // The texts of the alerts on the alert layer.
    std::vector<std::string> alerts() const
    {
        std::vector<std::string> texts;
        for (engine::Node* child : main_->getAlertLayer()->getChildren()) {
            if (auto* alert = dynamic_cast<WKAlertPanel*>(child)) texts.push_back(alert->getTextLabel()->getString());
        }
        return texts;
    }

    void saveAccount(const char* name, const char* password)
    {
        engine::CredentialStore* store = engine::CredentialStore::sharedCredentialStore();
        // Both entries are needed for a login with the saved account: a test below removes the
        // password alone and expects no request at all.
        ASSERT_TRUE(store->set("wk acc name", name));
        ASSERT_TRUE(store->set("wk password", password));
    }

    size_t startRequests_ = 0;  // the start-up's, answered before the test

    // Members are destroyed in reverse order of declaration. The scene is thus released before the
    // recorder, the JNI recorder and the harness, which must outlive it.
    support::Harness harness_;
    engine::JniRecorder* jni_ = engine::JniRecorder::install();
    Recorder recorder_;
    engine::Ref<engine::Scene> mainScene_;
    TarvoMainScene* main_ = nullptr;
};

// PipelineFixture does not derive from testing::Test, so it can be joined to a plain test here and
// to parameterised ones below without bringing in a second Test base. It is built anew for each
// test, so no scene or recorder is carried over.
class WKWebServiceClientPipelineTest : public testing::Test, public PipelineFixture {};

// --- The verdict ------------------------------------------------------------------------------

struct VerdictCase {
    // This becomes the last part of the gtest name, so it must be unique in its table and hold
    // only letters, digits and underscores.
    const char* name;
    const char* tag;
    const char* fixture;      // a reply of tests/fixtures/replies, or null: `reply` is used
    // A function instead of a ready reply: the row's reply is built and compressed when its test
    // runs, not while the table is set up at program start. Lambdas without captures convert to
    // this type.
    ScriptedReply (*reply)();  // for replies that are not fixtures
    // Reads as tag, result and error. A processed reply ends in "|-" because its error is null; a
    // refusal has "-" in the middle because its result is null.
    const char* expected;     // the one call the requester receives
    int panel;                // the network trouble panel's style, or -1 for none
};

// The same reply can mean different things for different tags. equipmentFailed.xml, with flag 3
// and copper 250, is a result for "enchant", a plain failure text for "build" and a message naming
// the 250 silver for "upgradeMyEquip". Rows sharing a fixture should be read together before one
// of them is changed.
const VerdictCase kVerdictCases[] = {
    {"ProcessedReplyComesWithItsTag", "build", "processed.xml", nullptr,
     R"(build|{"state":"1","flag":"0","city":"洛阳"}|-)", -1},
    {"RefusalComesWithItsTagAndMessage", "build", "refused.xml", nullptr, "build|-|城池已满", -1},
    {"ReplyWithoutStateIsARefusalWithEmptyMessage", "build", "withoutState.xml", nullptr, "build|-|", -1},
    {"LoginRefusalWithoutAnyWayToLogInComesAsARefusal", "build", "refusedAskingForLogin.xml", nullptr,
     "build|-|请重新登录", -1},
    {"ExceptionComesWithItsTag", "build", "exception.xml", nullptr, "build|-|服务器繁忙", -1},
    {"FailureMessageComesWithItsTag", "build", "failedWithMessage.xml", nullptr, "build|-|兵力不足", -1},
    {"FailureWithoutMessageSaysFailed", "build", "failedWithoutMessage.xml", nullptr, "build|-|失败。", -1},
    {"EnchantFailureWithoutMessageIsAResult", "enchant", "failedWithoutMessage.xml", nullptr,
     R"(enchant|{"state":"1","flag":"2","msg":""}|-)", -1},
    {"EnchantEquipmentFailureIsAResult", "enchant", "equipmentFailed.xml", nullptr,
     R"(enchant|{"state":"1","flag":"3","copper":"250"}|-)", -1},
    {"EquipmentFailureOfAnotherCommandSaysFailed", "build", "equipmentFailed.xml", nullptr, "build|-|失败。", -1},
    {"FailedUpgradeNamesTheReturnedSilver", "upgradeMyEquip", "equipmentFailed.xml", nullptr,
     "upgradeMyEquip|-|强化失败，返还250银币。", -1},
    // Failures of the link: the requester always hears of them with the tag, the panel comes as well.
    {"ServerErrorNamesTheStatus", "build", nullptr, [] { return ScriptedReply::httpError(500); },
     "build|-|网络请求发生错误(代码: 500)，请检查网络后重试。", -1},
    {"NotFoundAlsoShowsThePanel", "build", nullptr, [] { return ScriptedReply::httpError(404); },
     "build|-|网络请求发生错误(代码: 404)，请检查网络后重试。", 0},
    {"ConnectionFailureAlsoShowsThePanel", "build", nullptr, [] { return ScriptedReply::connectionFailure(); },
     "build|-|连接服务器失败，请检查网络后重试。", 0},
    {"TransferBrokenOffAfterTheStatusGivesTheTransportsText", "build", nullptr,
     [] { return ScriptedReply{200, false, "transfer closed with 10 bytes remaining", ""}; },
     "build|-|transfer closed with 10 bytes remaining", -1},
    {"BodyThatIsNotCompressedIsADecompressionError", "build", nullptr,
     [] { return ScriptedReply::ok("<results/>"); }, "build|-|数据包解压缩错误，请检查网络后重试。", -1},
    {"BodyInflatingToThreeBytesIsADecompressionError", "build", nullptr,
     [] { return ScriptedReply::ok(support::compress("\xEF\xBB\xBF")); },
     "build|-|数据包解压缩错误，请检查网络后重试。", -1},
    {"BodyThatIsNotXmlIsADecompressionError", "build", nullptr,
     [] { return ScriptedReply::ok(support::gzipReply("<results><state>1</sta")); },
     "build|-|数据包解压缩错误，请检查网络后重试。", -1},
    // The server's mark before the XML is dropped; the XML itself never is.
    {"ReplyWithoutTheMarkStillParses", "build", nullptr,
     [] { return ScriptedReply::ok(support::gzipReply("<results><state>1</state></results>", false)); },
     R"(build|{"state":"1"}|-)", -1},
    {"BytesBeforeTheFirstElementAreDropped", "build", nullptr,
     [] { return ScriptedReply::ok(support::compress("\r\n <results><state>1</state></results>")); },
     R"(build|{"state":"1"}|-)", -1},
    // Exceptions that end the session: told to the requester, then the panel.
    {"TimedOutShowsStyleThree", "build", "exceptionTimedOut.xml", nullptr, "build|-|错误：你的连接已超时", 3},
    {"LoggedInElsewhereShowsStyleTwo", "build", "exceptionElsewhere.xml", nullptr,
     "build|-|提示：当前用户已在别处登陆，请确认", 2},
    {"GuideExceptionTheTutorialLeavesShowsStyleFour", "build", "exceptionForTheGuide.xml", nullptr,
     "build|-|E0013 新手引导未完成", 4},
    {"OtherGuideExceptionAlsoShowsStyleFour", "build", nullptr,
     [] {
         // The code here differs from the E0013 of the fixture in the row above, and both end in
         // style 4, so the panel is not tied to a single code.
         return ScriptedReply::ok(support::gzipReply("<results><state>2</state><exception>E0010</exception></results>"));
     },
     "build|-|E0010", 4},
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the type.
// Without it a failure would print the row as raw bytes.
void PrintTo(const VerdictCase& row, std::ostream* out)
{
    *out << row.name;
}

class WKWebServiceClientVerdictTest : public testing::TestWithParam<VerdictCase>, public PipelineFixture {};

TEST_P(WKWebServiceClientVerdictTest, RequesterReceivesOneCallAndThePanelItsStyle)
{
    const VerdictCase& row = GetParam();
    if (row.fixture) {
        queue("build.action", row.fixture);
    } else {
        // A row without a fixture must supply the function, since it is called here without a
        // further check.
        harness_.http().queueReply("build.action", row.reply());
    }
    // The command, and with it the URL, is "build" in every row; only the tag changes. A different
    // verdict for "enchant" can therefore come from nothing but the tag.
    send("build", row.tag);
    deliver(1);

    EXPECT_THAT(recorder_.calls, ElementsAre(row.expected));
    if (row.panel >= 0) {
        EXPECT_THAT(panels(), ElementsAre(row.panel));
    } else {
        EXPECT_TRUE(panels().empty());
    }
    EXPECT_TRUE(pendingTags().empty());
    // The command was sent with the indicator shown, so a count of zero proves that every kind of
    // verdict, failures included, takes back the one it added.
    EXPECT_EQ(WKActivityIndicator::sharedIndicator()->getCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKWebServiceClientVerdictTest, testing::ValuesIn(kVerdictCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever form a failure takes, its requester learns which request failed and why.
TEST_F(WKWebServiceClientPipelineTest, EveryFailureFormReachesTheRequesterWithItsTag)
{
    // Runs on through the loop because deliver() counts from the start of the test: the third form
    // is delivered with 3.
    size_t sent = 0;
    for (const support::FailureCase& failure : support::kAllFailureForms) {
        SCOPED_TRACE(failure.name);
        // Emptied for each form, so the comparison below sees one call and would also catch a form
        // that reports twice.
        recorder_.calls.clear();
        support::queueFailure(harness_.http(), "build.action", failure.form, "兵力不足");
        send("build", "build");
        deliver(++sent);
        EXPECT_THAT(recorder_.calls, ElementsAre("build|-|" + support::failureText(failure.form, "兵力不足")));
        EXPECT_TRUE(pendingTags().empty());
    }
}

// --- Bounded replies --------------------------------------------------------------------------

// A reply whose XML holds `elements` elements: "results", "state", "flag" and empty "a" ones.
std::string replyOfElements(size_t elements)
{
    std::string xml = "<results><state>1</state><flag>1</flag>";
    // Counting starts at 3 because results, state and flag are already there. For 5 elements the
    // loop adds two "<a/>"; for fewer than 3 it adds none and the text still holds three.
    for (size_t i = 3; i < elements; ++i) xml += "<a/>";
    return xml + "</results>";
}

struct BoundCase {
    const char* name;
    std::string (*xml)();
    const char* expected;  // the one call the requester receives, the result left out as "*"
};

// Each bound is tested as a pair, one reply exactly on it and one just past it. An off-by-one in
// either direction then fails one row of the pair. The sizes come from the client's constants, so
// the rows follow when a bound is changed.
const BoundCase kBoundCases[] = {
    {"ElementsAtTheBoundAreRead", [] { return replyOfElements(kMaxReplyElements); }, "build|*|-"},
    {"OneElementPastTheBoundIsRefused", [] { return replyOfElements(kMaxReplyElements + 1); },
     "build|-|数据包解压缩错误，请检查网络后重试。"},
    {"TextAtTheBoundIsRead",
     [] {
         // The frame is the same text with an empty pad, 60 bytes long. Filling the pad with the
         // bound minus 60 characters brings the whole XML exactly to the bound.
         const std::string frame = "<results><state>1</state><flag>1</flag><pad></pad></results>";
         return "<results><state>1</state><flag>1</flag><pad>" + std::string(kMaxReplyXmlBytes - frame.size(), 'x') +
                "</pad></results>";
     },
     "build|*|-"},
    {"TextOneBytePastTheBoundIsRefused",
     [] {
         // Differs from the row before by a single added character, so nothing but the length can
         // cause the refusal.
         const std::string frame = "<results><state>1</state><flag>1</flag><pad></pad></results>";
         return "<results><state>1</state><flag>1</flag><pad>" +
                std::string(kMaxReplyXmlBytes - frame.size() + 1, 'x') + "</pad></results>";
     },
     "build|-|数据包解压缩错误，请检查网络后重试。"},
};

void PrintTo(const BoundCase& row, std::ostream* out)
{
    *out << row.name;
}

class WKWebServiceClientBoundTest : public testing::TestWithParam<BoundCase>, public PipelineFixture {};

TEST_P(WKWebServiceClientBoundTest, ReplyPastABoundIsRefusedAsABadReply)
{
    harness_.http().queueReply("build.action", ScriptedReply::ok(support::gzipReply(GetParam().xml())));
    send("build", "build");
    deliver(1);
    // Stops here when the count is wrong, since the next line reads the first call.
    ASSERT_EQ(recorder_.calls.size(), 1u);
    std::string call = recorder_.calls[0];
    // Replaces the JSON of a reply that was read by "*", so that a huge pad need not stand in the
    // table or in a failure message. The first rfind, limited to position 0, is a starts-with
    // test; the second finds the bar before the error. A call ending in "}|-" becomes "build|*|-",
    // and a refusal, which starts "build|-", is left alone.
    if (call.rfind("build|{", 0) == 0) call = "build|*|" + call.substr(call.rfind('|') + 1);
    EXPECT_EQ(call, GetParam().expected);
    EXPECT_TRUE(panels().empty());
}

INSTANTIATE_TEST_SUITE_P(Replies, WKWebServiceClientBoundTest, testing::ValuesIn(kBoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWebServiceClientPipelineTest, SmallBodyThatUnpacksPastTheBoundIsStoppedWhileInflating)
{
    // 60 MiB of tiny elements packed into well under a megabyte.
    std::string xml = "<results><state>1</state><flag>1</flag>";
    // Reserving up front spares the repeated copying of a growing string while some 15.7 million
    // four-byte elements are appended.
    xml.reserve(60u << 20);
    while (xml.size() < (60u << 20)) xml += "<a/>";
    xml += "</results>";
    const std::string body = support::gzipReply(xml);
    // clear() alone normally keeps the memory, so the capacity is given up as well. Otherwise the
    // test could hold its own 60 MiB while the client unpacks the reply.
    xml.clear();
    xml.shrink_to_fit();
    // The premise of the test: the packed body has to be small, so that its unpacked size is what
    // gets it stopped.
    ASSERT_LT(body.size(), 1u << 20);
    harness_.http().queueReply("build.action", ScriptedReply::ok(body));
    send("build", "build");
    deliver(1);
    EXPECT_THAT(recorder_.calls, ElementsAre("build|-|数据包解压缩错误，请检查网络后重试。"));
    // The requester's text is the same as for any body that cannot be unpacked, so only this log
    // line shows that the limit on inflating was the cause.
    EXPECT_TRUE(harness_.logged("gzip: body inflates past the limit of"));
}

TEST_F(WKWebServiceClientPipelineTest, BodyTheTransportRefusesForItsSizeShowsTheGamesOwnText)
{
    // One byte past the transport's own limit. The requester still gets the game's wording instead
    // of the transport's.
    harness_.http().queueReply("build.action", ScriptedReply::ok(std::string(engine::kMaxReplyBodyBytes + 1, 'x')));
    send("build", "build");
    deliver(1);
    EXPECT_THAT(recorder_.calls, ElementsAre("build|-|数据包解压缩错误，请检查网络后重试。"));
}

TEST_F(WKWebServiceClientPipelineTest, LongReplyIsLoggedAsABoundedExcerpt)
{
    // The markup takes 48 bytes, so the text has 3048 in all and the logged excerpt must end in
    // "... (3048 bytes)": the count is that of the whole text, not of the part shown.
    const std::string xml = "<results><state>1</state><name>" + std::string(3000, 'x') + "</name></results>";
    harness_.http().queueReply("look.action", ScriptedReply::ok(support::gzipReply(xml)));
    send("look", "look");
    deliver(1);
    const std::string shown = xml.substr(0, kMaxLoggedReplyBytes);
    EXPECT_TRUE(harness_.logged("xml = " + shown + "... (" + std::to_string(xml.size()) + " bytes)"));
    // The line above proves that the excerpt is long enough, this one that it is not a single byte
    // longer.
    EXPECT_FALSE(harness_.logged(xml.substr(0, kMaxLoggedReplyBytes + 1)));
}

TEST_F(WKWebServiceClientPipelineTest, ExcerptEndsOnAWholeCharacter)
{
    // Each "将" takes three bytes; the bound falls inside one of them.
    std::string name;
    while (name.size() < kMaxLoggedReplyBytes) name += "将";
    // The three bytes of "<a>" come before the name, so each character starts at a multiple of
    // three. A cut at a bare byte count would leave a broken UTF-8 sequence at the end of the log
    // line.
    const std::string xml = "<a>" + name + "</a>";
    harness_.http().queueReply("look.action", ScriptedReply::ok(support::gzipReply(xml)));
    send("look", "look");
    deliver(1);
    // "<a>" and 681 whole characters make 2046 bytes, the last whole one before the bound.
    EXPECT_TRUE(harness_.logged("xml = " + xml.substr(0, 2046) + "... ("));
}

TEST_F(WKWebServiceClientPipelineTest, QuestionRepliesUseTheSecondRuleSet)
{
    queue("getQuestion2.action", "question.xml");
    send("getQuestion2", "getQuestion2");
    deliver(1);
    ASSERT_EQ(recorder_.calls.size(), 1u);
    // Both choices have to come out as one list under one key. The rest of the result is left
    // open, as it does not tell the rule sets apart.
    EXPECT_THAT(recorder_.calls[0], testing::HasSubstr(R"("choice":["3","4"])"));
}

TEST_F(WKWebServiceClientPipelineTest, WithdrawnRequesterHearsNothingButThePlayerIsStillUpdated)
{
    queue("build.action", "processedWithNotices.xml");
    send("build", "build");
    // The request is already out, and withdrawing only takes the requester off it. The reply is
    // still read to the end, which is why the copper from it must arrive.
    client()->cancelRequestsForTarget(&recorder_);
    deliver(1);
    EXPECT_TRUE(recorder_.calls.empty());
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getCopper(), 500);
}

TEST_F(WKWebServiceClientPipelineTest, WithdrawnRequesterOfAFailedRequestHearsNothingEither)
{
    harness_.http().queueReply("build.action", ScriptedReply::connectionFailure());
    send("build", "build");
    client()->cancelRequestsForTarget(&recorder_);
    deliver(1);
    EXPECT_TRUE(recorder_.calls.empty());
    // The panel belongs to the state of the connection, not to the requester, so it appears
    // although nobody is left to be told.
    EXPECT_THAT(panels(), ElementsAre(0));
}

TEST_F(WKWebServiceClientPipelineTest, LegionBattleSceneEventIsStoredBeforeTheVerdict)
{
    // State 0 makes this a refusal, and the scene event travels in the same reply. The event must
    // be kept even though the requester receives only the message.
    harness_.http().queueReply(
        "battle.action", ScriptedReply::ok(support::gzipReply("<results><state>0</state><message>战斗结束</message>"
                                                              "<sceneevent><round>1</round><id>5</id></sceneevent></results>")));
    send("battle", "battle");
    deliver(1);
    EXPECT_THAT(recorder_.calls, ElementsAre("battle|-|战斗结束"));
    EXPECT_NE(WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo(), nullptr);
}

// --- Log --------------------------------------------------------------------------------------

TEST_F(WKWebServiceClientPipelineTest, BodyInflatingToThreeBytesIsRefusedUnreadAndOneOfFourIsRead)
{
    harness_.http().queueReply("look.action", ScriptedReply::ok(support::compress("<a>")));
    send("look", "look");
    deliver(1);
    EXPECT_THAT(recorder_.calls, ElementsAre("look|-|数据包解压缩错误，请检查网络后重试。"));
    // The log holds no reply text at this point, so the refusal came before the text was read. It
    // also means that the match after the second reply can only come from that reply.
    EXPECT_FALSE(harness_.logged("xml = "));

    // One byte longer than the refused text and already a whole element, so this is the shortest
    // body that gets read.
    harness_.http().queueReply("look.action", ScriptedReply::ok(support::compress("<a/>")));
    send("look", "look");
    deliver(2);
    EXPECT_TRUE(harness_.logged("xml = <a/>"));
}

TEST_F(WKWebServiceClientPipelineTest, ReplyTextIsLoggedAfterTheMark)
{
    harness_.http().queueReply("look.action", ScriptedReply::ok(support::gzipReply("<results><state>1</state></results>")));
    send("look", "look");
    deliver(1);
    // The text must follow "xml = " directly. Bytes of the mark left in front of the first element
    // would break this match.
    EXPECT_TRUE(harness_.logged("xml = <results><state>1</state></results>"));
}

// --- Chat polling -----------------------------------------------------------------------------

TEST_F(WKWebServiceClientPipelineTest, EverySixthChatConnectionFailureShowsThePanel)
{
    // The sixth failure opens the panel and starts the count again. The seventh is therefore
    // number 1 of a new round and adds no panel, while the one from the sixth still stands on the
    // layer.
    for (int failure = 1; failure <= 7; ++failure) {
        SCOPED_TRACE(failure);
        harness_.http().queueReply("poll.action", ScriptedReply::httpError(404));
        // The last argument is false, so the poll runs in the background without the busy
        // indicator.
        client()->sendGameCommandRequest(&recorder_, "chat", "poll", nullptr, "chat", false);
        deliver(static_cast<size_t>(failure));
        EXPECT_EQ(panels().size(), failure >= 6 ? 1u : 0u);
    }
    // One, not seven: the count went back to zero on the sixth failure and has seen a single
    // failure since.
    EXPECT_EQ(client()->getChatRequestErrorTimes(), 1);
    EXPECT_EQ(recorder_.calls.size(), 7u) << "the chat poll hears of every failure";
}

TEST_F(WKWebServiceClientPipelineTest, ChatReplyThatCameThroughResetsTheFailureCount)
{
    // Set directly in place of four failed polls. It stays below six, so the reset to zero can
    // only come from the good reply.
    client()->setChatRequestErrorTimes(4);
    harness_.http().queueReply("poll.action", ScriptedReply::ok(support::gzipReply("<results><state>1</state></results>")));
    client()->sendGameCommandRequest(&recorder_, "chat", "poll", nullptr, "chat", false);
    deliver(1);
    EXPECT_EQ(client()->getChatRequestErrorTimes(), 0);
}

TEST_F(WKWebServiceClientPipelineTest, ChatServerErrorIsNotCounted)
{
    // A 500 comes from a server that was reached, so it does not count towards the panel, unlike
    // the 404 used in the test of the six failures.
    harness_.http().queueReply("poll.action", ScriptedReply::httpError(500));
    client()->sendGameCommandRequest(&recorder_, "chat", "poll", nullptr, "chat", false);
    deliver(1);
    EXPECT_EQ(client()->getChatRequestErrorTimes(), 0);
    EXPECT_TRUE(panels().empty());
}

// --- With the main scene ----------------------------------------------------------------------

class WKWebServiceClientMainSceneTest : public testing::Test, public PipelineFixture {
protected:
    WKView* topLayer() const { return main_->getTopLayer(); }
};

// The main overlay, counting its refreshes.
class CountingHud : public WKMainUIView {
public:
    static CountingHud* create() { return engine::createAutoreleased<CountingHud>(); }
    // Counts without calling the base class, so no real overlay content has to exist for the test.
    void updateInfo() override { ++refreshes; }
    int refreshes = 0;
};

TEST_F(WKWebServiceClientMainSceneTest, FailedUpgradeFloatsTheReturnedSilverOnce)
{
    queue("upgradeMyEquip.action", "equipmentFailed.xml");
    send("upgradeMyEquip", "upgradeMyEquip");
    deliver(1);
    // The sentence goes to the main scene's message list as well as to the requester. Exactly one
    // entry shows that it is not queued twice, and the check must stop the test before entry 0 is
    // read.
    ASSERT_EQ(main_->getMessageArr()->count(), 1u);
    auto* message = static_cast<WKFloatingMessageInfo*>(main_->getMessageArr()->objectAtIndex(0));
    ASSERT_NE(message->getIcon(), nullptr);
    EXPECT_EQ(message->getIcon()->getString(), "tongyong_pic_piaoyinbi.png");
    EXPECT_EQ(message->getMessage()->getString(), "强化失败，返还250银币。");
}

TEST_F(WKWebServiceClientMainSceneTest, LoggedInElsewhereStopsChatPollingAndClearsTheTopLayer)
{
    // Polling, touch swallowing and the overlay are all switched on beforehand, so each check
    // after the reply proves a change and not merely a starting value.
    WKChatPanel::currentChatPanel()->setIsScheduleChat(true);
    topLayer()->setSwallowsTouches(true);
    engine::Node* repeatOverlay = engine::Node::create();
    // The third argument is the child's tag, by which the node is looked up again after the reply.
    // The second node, with tag 5, is there to show that the layer is not simply emptied.
    topLayer()->addChild(repeatOverlay, 0, 1234);
    engine::Node* loginScreen = engine::Node::create();
    topLayer()->addChild(loginScreen, 0, 5);

    queue("build.action", "exceptionElsewhere.xml");
    send("build", "build");
    deliver(1);

    EXPECT_THAT(panels(), ElementsAre(2));
    EXPECT_FALSE(WKChatPanel::currentChatPanel()->getIsScheduleChat());
    EXPECT_FALSE(topLayer()->getSwallowsTouches());
    EXPECT_EQ(topLayer()->getChildByTag(1234), nullptr);
    EXPECT_EQ(topLayer()->getChildByTag(5), loginScreen) << "only the hold-to-repeat overlay goes";
}

TEST_F(WKWebServiceClientMainSceneTest, ConnectionFailureLeavesTheTopLayerAlone)
{
    // The same preparation as in the test before, but with a panel of style 0: a lost connection
    // does not end the session, so the layer must stay as it was.
    topLayer()->setSwallowsTouches(true);
    topLayer()->addChild(engine::Node::create(), 0, 1234);
    harness_.http().queueReply("build.action", ScriptedReply::connectionFailure());
    send("build", "build");
    deliver(1);
    EXPECT_THAT(panels(), ElementsAre(0));
    EXPECT_TRUE(topLayer()->getSwallowsTouches());
    EXPECT_NE(topLayer()->getChildByTag(1234), nullptr);
}

TEST_F(WKWebServiceClientMainSceneTest, PlayerUpdateRefreshesTheOverlayOnce)
{
    CountingHud* hud = CountingHud::create();
    // The client is never handed this pointer; it has to come upon the overlay by way of the
    // running scene.
    main_->getUILayer()->addChild(hud, 0, 10000);
    queue("build.action", "processedWithNotices.xml");
    send("build", "build");
    deliver(1);
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getCopper(), 500);
    // Exactly one refresh for the whole reply; none or several would fail.
    EXPECT_EQ(hud->refreshes, 1);
    ASSERT_EQ(recorder_.calls.size(), 1u);
}

TEST_F(WKWebServiceClientMainSceneTest, ReplyWithoutPlayerUpdateLeavesTheOverlayAlone)
{
    CountingHud* hud = CountingHud::create();
    main_->getUILayer()->addChild(hud, 0, 10000);
    queue("build.action", "processed.xml");
    send("build", "build");
    deliver(1);
    EXPECT_EQ(hud->refreshes, 0);
}

struct RestartCase {
    const char* name;
    const char* fixture;  // null: the connection fails
    // The style of the panel that must be open before its button is pressed.
    int panel;
};

// The three panels whose button starts the login over; 2 and 3 also make a new indicator.
const RestartCase kRestartCases[] = {
    {"ConnectionLost", nullptr, 0},
    {"LoggedInElsewhere", "exceptionElsewhere.xml", 2},
    {"TimedOut", "exceptionTimedOut.xml", 3},
};

void PrintTo(const RestartCase& row, std::ostream* out)
{
    *out << row.name;
}

// The base already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would add a second Test base.
class WKWebServiceClientRestartTest : public WKWebServiceClientMainSceneTest,
                                      public testing::WithParamInterface<RestartCase> {};

TEST_P(WKWebServiceClientRestartTest, BusyIndicatorStillWorksOnTheTopLayerAfterTheLoginRestarts)
{
    if (GetParam().fixture) {
        queue("build.action", GetParam().fixture);
    } else {
        harness_.http().queueReply("build.action", ScriptedReply::connectionFailure());
    }
    send("build", "build");
    deliver(1);
    ASSERT_THAT(panels(), ElementsAre(GetParam().panel));
    // The assertion before this proves that one panel of the expected style is there; the cast
    // then relies on it being the last child, the one added most recently.
    auto* panel = static_cast<WKTimeoutPanel*>(main_->getAlertLayer()->getChildren().back());
    // Calls the button's handler directly, without a sender, instead of simulating a touch.
    panel->acceptButtonTapped(nullptr);

    // Fetched after the tap, because the restart may have put a new indicator in place of the old
    // one. A pointer taken earlier could refer to the one that was replaced.
    WKActivityIndicator* indicator = WKActivityIndicator::sharedIndicator();
    EXPECT_EQ(indicator->getParent(), topLayer());
    // Being attached to the right layer is not enough: a further command has to show the indicator
    // and its reply has to hide it again.
    queue("look.action", "processed.xml");
    send("look", "look");
    EXPECT_TRUE(indicator->isShowing());
    deliver(2);
    EXPECT_FALSE(WKActivityIndicator::sharedIndicator()->isShowing());
}

INSTANTIATE_TEST_SUITE_P(Panels, WKWebServiceClientRestartTest, testing::ValuesIn(kRestartCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- New login with the saved account ---------------------------------------------------------

class WKWebServiceClientReloginTest : public testing::Test, public PipelineFixture {
protected:
    // The fixture base is built first, so the harness already exists when the account is stored. A
    // test that needs another state removes an entry again.
    WKWebServiceClientReloginTest() { saveAccount("liubei", "s3cret"); }

    // The build command is refused once for a new login, then the chain's two replies come.
    void queueChain()
    {
        // Only the first build reply is queued here. What the resent command receives is up to the
        // test, which queues its own second "build.action" reply after this call.
        queue("build.action", "refusedAskingForLogin.xml");
        queue("login.action", "loggedIn.xml");
        queue("getPlayerInfoByUserId.action", "playerInfo.xml");
    }

    const std::string base_ = "http://127.0.0.1:8080/tarvo/root/";
};

TEST_F(WKWebServiceClientReloginTest, RefusedRequestIsSentOnceMoreAfterTheNewLogin)
{
    queueChain();
    queue("build.action", "processed.xml");
    send("build", "build");
    // Four replies, one frame each: the refusal, the login, the player info and the answer to the
    // resent build. Each request exists only once the reply before it has been handled, so they
    // cannot be delivered in a single frame.
    deliverEach(1, 4);

    // Whole URLs are compared in order. The last equals the first to the final digit, so the
    // command is repeated as it was and not built again.
    EXPECT_THAT(sentURLs(), ElementsAre(base_ + "city!build.action?14000000000",
                                        base_ + "login.action?userName=liubei&password=s3cret&14000000000",
                                        base_ + "server!getPlayerInfoByUserId.action?14000000000",
                                        base_ + "city!build.action?14000000000"));
    // One call only: the refusal that started the login is never shown to the requester once the
    // resent command succeeds.
    EXPECT_THAT(recorder_.calls, ElementsAre(R"(build|{"state":"1","flag":"0","city":"洛阳"}|-)"));
    EXPECT_EQ(WKPlayerDataManager::sharedInstance()->getPlayerInfo()->getPlayername()->getString(), "曹孟德");
    EXPECT_EQ(client()->getPreviousRequest(), nullptr);
    EXPECT_TRUE(pendingTags().empty());
}

TEST_F(WKWebServiceClientReloginTest, SavedPasswordAndLoginRepliesStayOutOfTheLog)
{
    queueChain();
    queue("build.action", "processed.xml");
    send("build", "build");
    deliverEach(1, 4);
    // Every line is searched, so a new log statement anywhere along the chain is covered without
    // changing this test.
    for (const std::string& line : harness_.logLines()) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("s3cret"), std::string::npos);
        EXPECT_EQ(line.find("<userid>"), std::string::npos);
    }
    // Proves that the login request was logged, with the password masked. Without this the loop
    // above would also pass if nothing had been logged.
    EXPECT_TRUE(harness_.logged("password=***"));
}

TEST_F(WKWebServiceClientReloginTest, ResentRequestIsPendingAgainUntilItsReply)
{
    queueChain();
    // With replies held back, the test can stop between two steps of the chain and look at the
    // client's state there.
    harness_.http().setHolding(true);
    send("build", "build");
    // Frees the refusal, the login reply and the player info in turn. Requests are counted from 1
    // and replies indexed from 0, hence the reply + 1. The resent build is out afterwards, with
    // its own reply not yet delivered.
    for (size_t reply = 0; reply < 3; ++reply) {
        ASSERT_TRUE(waitForRequests(reply + 1));
        ASSERT_TRUE(release(reply));
        deliver(reply + 1);
    }
    EXPECT_EQ(pendingTags(), (std::vector<std::string>{"build"}));
    // The kept request is given up as soon as it is sent again, not only when its reply comes, so
    // it is never both kept and pending.
    EXPECT_EQ(client()->getPreviousRequest(), nullptr);
}

TEST_F(WKWebServiceClientReloginTest, RequesterThatWithdrawsDuringTheLoginIsNeverCalled)
{
    queueChain();
    queue("build.action", "processed.xml");
    harness_.http().setHolding(true);
    send("build", "build");
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_TRUE(release(0));
    deliver(1);
    // The refused request is now kept for later, and withdrawing has to reach it there as well.
    ASSERT_NE(client()->getPreviousRequest(), nullptr);

    client()->cancelRequestsForTarget(&recorder_);  // the screen goes while the login runs
    harness_.http().setHolding(false);
    // The login request may have left while holding was still on. Waiting for it first makes sure
    // that its reply is there for releaseAll() to free.
    ASSERT_TRUE(waitForRequests(2));
    harness_.http().releaseAll();
    deliverEach(2, 4);
    // The resent command still goes out as the fourth request; withdrawing silences the requester
    // but does not break off the chain.
    EXPECT_EQ(sentURLs().size(), 4u);
    EXPECT_TRUE(recorder_.calls.empty());
}

TEST_F(WKWebServiceClientReloginTest, SecondRefusalOfTheResentRequestReachesTheRequester)
{
    queueChain();
    queue("build.action", "refusedAskingForLogin.xml");
    send("build", "build");
    deliverEach(1, 4);
    // A fifth request would be another login. The resent command does not start one, or a server
    // that keeps refusing would cause an endless round of logins.
    ASSERT_FALSE(requestCame(5));
    EXPECT_EQ(sentURLs().size(), 4u) << "one new login per refused request";
    EXPECT_THAT(recorder_.calls, ElementsAre("build|-|请重新登录"));
}

TEST_F(WKWebServiceClientReloginTest, RefusedLoginEndsTheChainAndTellsTheWaitingRequester)
{
    queue("build.action", "refusedAskingForLogin.xml");
    queue("login.action", "refusedAskingForLogin.xml");
    send("build", "build");
    deliverEach(1, 2);
    // After a refused login neither the player info nor the build may be sent.
    ASSERT_FALSE(requestCame(3));
    EXPECT_THAT(alerts(), ElementsAre("请重新登录"));
    // The requester is not left waiting: it hears of its own refusal now that no login can follow.
    EXPECT_THAT(recorder_.calls, ElementsAre("build|-|请重新登录"));
    EXPECT_EQ(client()->getPreviousRequest(), nullptr);
}

TEST_F(WKWebServiceClientReloginTest, LoginThatCannotConnectTellsTheWaitingRequester)
{
    queue("build.action", "refusedAskingForLogin.xml");
    harness_.http().queueReply("login.action", ScriptedReply::connectionFailure());
    send("build", "build");
    deliverEach(1, 2);
    EXPECT_TRUE(alerts().empty()) << "the panel replaced the alert";
    EXPECT_THAT(panels(), ElementsAre(0));
    // The text is that of the command's own refusal, not of the login's failed connection, which
    // the panel reports.
    EXPECT_THAT(recorder_.calls, ElementsAre("build|-|请重新登录"));
}

TEST_F(WKWebServiceClientReloginTest, RefusalFromAnotherHostSendsNoAccount)
{
    harness_.http().queueReply("other.example", ScriptedReply::ok(support::gzipReplyFixture("refusedAskingForLogin.xml")));
    // The third argument, true, asks for the packed game reply that gets a verdict; the plain path
    // below passes false. The full URL is given here because the game command call offers no
    // choice of host.
    client()->sendRequest("http://other.example/tarvo/root/city!build.action?1", &recorder_, true, "build");
    deliver(1);
    // The saved account exists in this fixture, so the other host is the only reason that no login
    // follows.
    ASSERT_FALSE(requestCame(2));
    EXPECT_THAT(recorder_.calls, ElementsAre("build|-|请重新登录"));
    EXPECT_TRUE(harness_.logged("webservice: refusal from another host starts no new login (http://other.example)"));
}

TEST_F(WKWebServiceClientReloginTest, AccountWithoutPasswordStartsNothing)
{
    ASSERT_TRUE(engine::CredentialStore::sharedCredentialStore()->remove("wk password"));
    client()->reconnectWithSavedLoginInfo();
    EXPECT_FALSE(requestCame(1));
    // An indicator raised before the missing password was noticed would stay up for good, as no
    // reply would come to lower it.
    EXPECT_EQ(WKActivityIndicator::sharedIndicator()->getCount(), 0);
}

// --- New login through the platform -----------------------------------------------------------

class WKWebServiceClientPlatformLoginTest : public testing::Test, public PipelineFixture {
protected:
    WKWebServiceClientPlatformLoginTest()
    {
        // No account is saved in this fixture, so a refusal falls through to the platform bridge.
        // The bridge needs a kept server for that; a test below sets only its URL to null and no
        // login follows.
        engine::UserDefault::sharedUserDefault()->setStringForKey("server_url", "http://127.0.0.1:8080/tarvo/");
        WKThirdPartyUtilityManager* bridge = WKThirdPartyUtilityManager::sharedInstance();
        bridge->setServerID(1);
        bridge->setServerURL(engine::String::create("http://127.0.0.1:8080/tarvo/"));
        bridge->setServerName(engine::String::create("一区"));
        bridge->setPlayerLoginID(engine::String::create("u1"));
    }

    // The login site registers the player again; the game server answers the session request.
    void platformLoginAnswers(ScriptedReply session)
    {
        // The login takes two steps: the login site's JSON answer, then the session request to the
        // game server. Only the second varies between tests, so it is the parameter.
        harness_.http().queueReply("register_jw.php",
                                   ScriptedReply::ok(support::readFile(support::Harness::fixtureRoot() +
                                                                       "login/register-accepted.json")));
        harness_.http().queueReply("start.action", session);
    }

    // Tags name the steps of the chain more briefly than URLs do. The start-up's requests are cut
    // off in the same way as in sentURLs().
    std::vector<std::string> sentTags()
    {
        std::vector<std::string> tags;
        for (const support::RecordedRequest& request : harness_.http().requests()) tags.push_back(request.tag);
        tags.erase(tags.begin(), tags.begin() + static_cast<long>(std::min(tags.size(), startRequests_)));
        return tags;
    }
};

TEST_F(WKWebServiceClientPlatformLoginTest, RefusedRequestIsSentOnceMoreAfterThePlatformLogin)
{
    queue("build.action", "refusedAskingForLogin.xml");
    platformLoginAnswers(ScriptedReply::ok(""));
    queue("getPlayerInfoByUserId.action", "playerInfo.xml");
    queue("build.action", "processed.xml");
    send("build", "build");
    deliverEach(1, 5);

    // The login view carries on with its own enter-game sequence after the player reply; only
    // the re-login's part is counted here.
    std::vector<std::string> tags = sentTags();
    // The min matters: resize() to a larger size would add empty tags, and a chain that stopped
    // early would show up padded to five.
    tags.resize(std::min<size_t>(tags.size(), 5));
    EXPECT_THAT(tags, ElementsAre("build", "pre mix login", "mix login", "getPlayerInfoByUserId", "build"));
    EXPECT_EQ(sentURLs()[4], sentURLs()[0]) << "the same request, time suffix and all";
    EXPECT_THAT(recorder_.calls, ElementsAre(R"(build|{"state":"1","flag":"0","city":"洛阳"}|-)"));
    EXPECT_TRUE(harness_.logged("ticket=***"));
    EXPECT_FALSE(harness_.logged("rec_succ")) << "login replies stay out of the log";
    EXPECT_EQ(client()->getPreviousRequest(), nullptr);
}

struct PlatformFailureCase {
    const char* name;
    ScriptedReply (*reply)();
};

// The game server opens the session with an empty 200 reply only.
const PlatformFailureCase kPlatformFailures[] = {
    {"ConnectionFailure", [] { return ScriptedReply::connectionFailure(); }},
    {"ServerError", [] { return ScriptedReply::httpError(500); }},
    {"RefusalText", [] { return ScriptedReply::ok("session refused"); }},
};

void PrintTo(const PlatformFailureCase& row, std::ostream* out)
{
    *out << row.name;
}

class WKWebServiceClientPlatformFailureTest : public WKWebServiceClientPlatformLoginTest,
                                              public testing::WithParamInterface<PlatformFailureCase> {};

TEST_P(WKWebServiceClientPlatformFailureTest, FailedPlatformLoginSendsNothingAgain)
{
    queue("build.action", "refusedAskingForLogin.xml");
    platformLoginAnswers(GetParam().reply());
    send("build", "build");
    // Three replies: the refusal, the login site's answer and the failed session request. The
    // player info would be the fourth request.
    deliverEach(1, 3);
    EXPECT_FALSE(requestCame(4));
    // Whatever form the failed session takes, the requester hears the refusal of its own command,
    // and only once.
    EXPECT_THAT(recorder_.calls, ElementsAre("build|-|请重新登录"));
    EXPECT_EQ(client()->getPreviousRequest(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Replies, WKWebServiceClientPlatformFailureTest, testing::ValuesIn(kPlatformFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWebServiceClientPlatformLoginTest, PlatformLoginWithNothingWaitingSendsNothingMore)
{
    platformLoginAnswers(ScriptedReply::ok(""));
    // Started directly, without a refused command before it, so there is nothing kept to send
    // again.
    WKThirdPartyUtilityManager::sharedInstance()->reconnectLastGameServer();
    deliverEach(1, 2);
    // The player info is the third and last request; a fourth would mean that something was resent
    // although nothing was waiting.
    EXPECT_FALSE(requestCame(4));
    EXPECT_THAT(sentTags(), ElementsAre("pre mix login", "mix login", "getPlayerInfoByUserId"));
}

TEST_F(WKWebServiceClientPlatformLoginTest, BridgeWithoutAKeptServerLeavesTheRefusalToTheRequester)
{
    WKThirdPartyUtilityManager::sharedInstance()->setServerURL(nullptr);
    queue("build.action", "refusedAskingForLogin.xml");
    send("build", "build");
    deliver(1);
    EXPECT_FALSE(requestCame(2));
    EXPECT_THAT(recorder_.calls, ElementsAre("build|-|请重新登录"));
}

TEST_F(WKWebServiceClientPlatformLoginTest, SavedAccountGoesFirst)
{
    // Now both ways to log in are open, and the tag of the second request shows which one is
    // tried. Its reply plays no part, so none is queued.
    saveAccount("liubei", "s3cret");
    queue("build.action", "refusedAskingForLogin.xml");
    send("build", "build");
    deliver(1);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_THAT(sentTags(), ElementsAre("build", "login"));
}

// --- Plain path -------------------------------------------------------------------------------

struct PlainCase {
    const char* name;
    ScriptedReply (*reply)();
    const char* expected;
};

// The three parts are tag, body and error. A body comes with a null error, recorded as "-", while
// an empty body comes with an error that is empty but not null. The requester can thus tell the
// two apart without looking at the body.
const PlainCase kPlainCases[] = {
    {"BodyComesWithoutError", [] { return ScriptedReply::ok("{\"ver\":\"2\"}"); }, "text:version info|{\"ver\":\"2\"}|-"},
    {"EmptyBodyComesWithEmptyError", [] { return ScriptedReply::ok(""); }, "text:version info||"},
    {"ConnectionFailureNamesIt", [] { return ScriptedReply::connectionFailure(); },
     "text:version info||连接服务器失败，请检查网络后重试。"},
    {"ServerErrorNamesTheStatus", [] { return ScriptedReply::httpError(502, "bad gateway"); },
     "text:version info||网络请求发生错误(代码: 502)，请检查网络后重试。"},
    // The transport's own words about the refused size stay in the log.
    {"BodyRefusedForItsSizeGivesTheGamesOwnText",
     [] { return ScriptedReply::ok(std::string(engine::kMaxReplyBodyBytes + 1, '{')); },
     "text:version info||服务器返回的数据过大，无法读取，请稍后重试。"},
};

void PrintTo(const PlainCase& row, std::ostream* out)
{
    *out << row.name;
}

class WKWebServiceClientPlainTest : public testing::TestWithParam<PlainCase>, public PipelineFixture {};

TEST_P(WKWebServiceClientPlainTest, RequesterReceivesTheBodyOrTheError)
{
    harness_.http().queueReply("version.php", GetParam().reply());
    client()->sendRequest("http://login.example/version.php?ver=1", &recorder_, false, "version info");
    deliver(1);
    EXPECT_THAT(recorder_.calls, ElementsAre(GetParam().expected));
    // Holds for the connection failure too: on this path only the requester is told, whereas a
    // game command that fails in the same way also opens a panel.
    EXPECT_TRUE(panels().empty());
}

INSTANTIATE_TEST_SUITE_P(Replies, WKWebServiceClientPlainTest, testing::ValuesIn(kPlainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Bounded web replies ----------------------------------------------------------------------

// {"pad":"x…x"} of exactly `bytes` bytes.
std::string webReplyOfBytes(size_t bytes)
{
    // The frame is 10 bytes long, so 12 bytes give {"pad":"xx"}. Sizes below 10 must not be asked
    // for, as the unsigned subtraction would wrap.
    const std::string frame = R"({"pad":""})";
    return R"({"pad":")" + std::string(bytes - frame.size(), 'x') + R"("})";
}

// {"a":[0,0,…]} holding `values` values: the object, the list and its numbers.
std::string webReplyOfValues(size_t values)
{
    std::string json = R"({"a":[0)";
    // Starts at 3 for the object, the list and the first number. For 5 values the result is
    // {"a":[0,0,0]}.
    for (size_t i = 3; i < values; ++i) json += ",0";
    return json + "]}";
}

// {"a":[[…[]…]]} nested `depth` levels deep.
std::string webReplyOfDepth(size_t depth)
{
    // The object is the first level, so depth - 1 lists follow: depth 3 gives {"a":[[]]}. A depth
    // of 0 would wrap in the subtraction.
    return R"({"a":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

// Tiny values to the transport's own size bound, as a bomb would come.
std::string tinyValuesToTheTransportBound()
{
    std::string json = "[0";
    json.reserve(engine::kMaxReplyBodyBytes);
    while (json.size() + 3 <= engine::kMaxReplyBodyBytes) json += ",0";
    return json + "]";
}

struct WebBoundCase {
    const char* name;
    std::string (*json)();
    const char* logged;  // the log line of the refusal; null when the reply is read
};

// The refusal lines carry the bounds as plain numbers, so a changed constant means changed texts
// here; 524289 is one past 524288 bytes. The rows do not overlap: 32001 values take only 64005
// bytes, far below the byte bound. The last row gives just the start of the line, because its
// reply breaks more than one bound.
const WebBoundCase kWebBoundCases[] = {
    {"BytesAtTheBoundAreRead", [] { return webReplyOfBytes(kMaxWebReplyBytes); }, nullptr},
    {"OneBytePastTheBoundIsRefused", [] { return webReplyOfBytes(kMaxWebReplyBytes + 1); },
     "webservice: web reply refused, 524289 bytes"},
    {"ValuesAtTheBoundAreRead", [] { return webReplyOfValues(kMaxWebReplyValues); }, nullptr},
    {"OneValuePastTheBoundIsRefused", [] { return webReplyOfValues(kMaxWebReplyValues + 1); },
     "webservice: web reply refused, more than 32000 values"},
    {"DepthAtTheBoundIsRead", [] { return webReplyOfDepth(kMaxWebReplyDepth); }, nullptr},
    {"OneLevelPastTheBoundIsRefused", [] { return webReplyOfDepth(kMaxWebReplyDepth + 1); },
     "webservice: web reply refused, nested deeper than 16 levels"},
    {"TinyValuesToTheTransportBoundAreRefused", tinyValuesToTheTransportBound, "webservice: web reply refused, "},
};

void PrintTo(const WebBoundCase& row, std::ostream* out)
{
    *out << row.name;
}

class WKWebServiceClientWebBoundTest : public testing::TestWithParam<WebBoundCase>, public PipelineFixture {};

TEST_P(WKWebServiceClientWebBoundTest, ReplyPastABoundReachesItsRequesterAsAClearError)
{
    const WebBoundCase& row = GetParam();
    // Kept in a variable because it serves twice, as the reply and as the body the requester must
    // receive unchanged.
    const std::string json = row.json();
    harness_.http().queueReply("gslist_jw.php", ScriptedReply::ok(json));
    client()->sendRequest("http://login.example/gslist_jw.php?userid=1", &recorder_, false, "server list");
    deliver(1);
    ASSERT_EQ(recorder_.calls.size(), 1u);
    if (row.logged) {
        EXPECT_EQ(recorder_.calls[0], "text:server list||服务器返回的数据过大，无法读取，请稍后重试。");
        EXPECT_TRUE(harness_.logged(row.logged));
    } else {
        // Compared inside EXPECT_TRUE, with only the first 200 characters added, so that a
        // mismatch does not print half a megabyte of padding.
        EXPECT_TRUE(recorder_.calls[0] == "text:server list|" + json + "|-") << recorder_.calls[0].substr(0, 200);
        EXPECT_FALSE(harness_.logged("web reply refused"));
    }
    EXPECT_TRUE(pendingTags().empty());
    EXPECT_TRUE(panels().empty());
}

INSTANTIATE_TEST_SUITE_P(Replies, WKWebServiceClientWebBoundTest, testing::ValuesIn(kWebBoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
