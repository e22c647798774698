// The login-site handshake of the platform bridge: MD5 and the session ticket, the registration
// and session requests as the transport sees them, and what each reply leads to.
#include "login/WKThirdPartyUtilityManager.h"

#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "support/shellHooks.h"

#include "core/WKWebServiceClient.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/platform/JniRecorder.h"
#include "engine/runtime/UserDefault.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using testing::HasSubstr;

// Has to match the class name the bridge calls through JNI, since the recorder answers by class,
// method and signature.
constexpr const char* kBridgeClass = "com/brightmoor/TarvoMS/kx/TarvoKX";
constexpr const char* kServerURL = "http://s3.example/game/";
const char kUnreachable[] = "连接服务器失败，请检查网络后重试。";
const char kNotFound[] = "网络请求发生错误(代码: 404)，请检查网络后重试。";
const char kServerError[] = "网络请求发生错误(代码: 500)，请检查网络后重试。";
// Expected for a reply that arrives but cannot be used, such as a refusal, text that is not JSON
// or a missing time stamp.
const char kLoginFailed[] = "登录失败，请稍后重试。";
const char kWebReplyRefused[] = "服务器返回的数据过大，无法读取，请稍后重试。";

std::string fixture(const std::string& name)
{
    return support::readFile(support::Harness::fixtureRoot() + "login/" + name);
}

// --- MD5 and the ticket ---

struct DigestCase {
    const char* name;
    const char* text;
    const char* digest;
};

const DigestCase kDigestCases[] = {
    // Digests of RFC 1321's test suite, and of UTF-8 text outside the BMP.
    {"OneLetter", "a", "0cc175b9c0f1b6a831c399e269772661"},
    {"ThreeLetters", "abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"Words", "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"Utf8Bytes", "你好😀", "56dcab568c0fc000bdfedeb246359476"},
    {"EmptyTextIsNoDigest", "", ""},
};

class StringFromMD5Test : public testing::TestWithParam<DigestCase> {};

TEST_P(StringFromMD5Test, IsTheLowerCaseHexDigest)
{
    EXPECT_EQ(stringFromMD5(GetParam().text), GetParam().digest);
}

// Each case's name becomes part of the test name, so names must be unique within a table and use
// only letters, digits and underscores. The other tables here follow the same rule.
INSTANTIATE_TEST_SUITE_P(Texts, StringFromMD5Test, testing::ValuesIn(kDigestCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StringFromMD5NullTest, NullTextIsNoDigest)
{
    // The cast gives the null the type const char*, so the call tests that parameter type and does
    // not depend on how a bare nullptr would convert.
    EXPECT_EQ(stringFromMD5(static_cast<const char*>(nullptr)), "");
}

struct TicketCase {
    const char* name;
    const char* uid;
    int serverId;
    const char* timeStamp;
    const char* salt;
    const char* ticket;
};

// Worked out by hand: MD5 of uid, uid, server id, time stamp, "0" and the MD5 of the salt.
const TicketCase kTicketCases[] = {
    {"ServerThree", "u42", 3, "1400000000", "b3f1c7a92e5d4806af1b9c3e7d2a5f8014c6e9b7",
     "7f067ccdef8a8745f5e61cc983699eba"},
    {"TwoDigitServer", "98765", 12, "1234567890", "b3f1c7a92e5d4806af1b9c3e7d2a5f8014c6e9b7",
     "d68fcbe426b6db69098a6e82d89303c0"},
    {"ChineseUid", "曹操", 1, "1700000000", "b3f1c7a92e5d4806af1b9c3e7d2a5f8014c6e9b7",
     "079e111745d37487da79ff5b5df9aac9"},
    {"OtherSalt", "ab", 7, "1400000005", "0123456789012345678901234567890123456789",
     "944bf9e2485454992ebf23cc0b78a577"},
};

class SessionTicketTest : public testing::TestWithParam<TicketCase> {};

// The parts are joined without separators. For ServerThree the signed text is u42u42314000000000
// followed by the salt's hash: the uid twice, server 3, the time stamp and a 0. As nothing marks
// the borders, the order of the parts is what the login site and the game have to agree on. The
// other cases vary the length of the server id, the alphabet of the uid and the salt.
TEST_P(SessionTicketTest, SignsUidTwiceServerTimeStampZeroAndSaltHash)
{
    const TicketCase& c = GetParam();
    EXPECT_EQ(sessionTicket(c.uid, c.serverId, c.timeStamp, c.salt), c.ticket);
}

INSTANTIATE_TEST_SUITE_P(Tickets, SessionTicketTest, testing::ValuesIn(kTicketCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The handshake ---

class WKThirdPartyUtilityManagerLoginTest : public testing::Test {
protected:
    // Puts the bridge in the state after a platform login, with 曹孟德 as the name and u42 as the
    // uid. The device id is answered through the recorder because no Java side runs in the test;
    // the registration URL later carries it as a hash.
    WKThirdPartyUtilityManagerLoginTest()
    {
        engine::JniAnswer device;
        device.text = "android-0001";
        recorder_->answerStatic(kBridgeClass, "getDeviceID", "()Ljava/lang/String;", device);
        bridge_->sdkFinishLogging("曹孟德", "u42");
    }

    // The next request whose URL holds `urlPart` gets the reply.
    void answer(const char* urlPart, support::ScriptedReply reply) { harness_.http().queueReply(urlPart, reply); }

    // Waits until `count` replies have reached the client and hands them to the bridge.
    void deliver(size_t count)
    {
        // The count is the total since the start of the test, not the number since the last call:
        // registerWith() waits for 1 and openSessionWith() then for 2. Replies reach the bridge in
        // the frame stepped afterwards.
        ASSERT_TRUE(harness_.http().waitForAnswers(count));
        harness_.stepFrame();
    }

    // Chooses server 3 and lets the login site answer its registration with `reply`.
    void registerWith(support::ScriptedReply reply)
    {
        // Queued first, because choosing the server sends the registration at once.
        answer("register_jw.php", std::move(reply));
        bridge_->didSelectGameServer(3, kServerURL, "三区");
        deliver(1);
    }

    // The registration accepted and the session's answer handed over.
    void openSessionWith(support::ScriptedReply reply)
    {
        // The session's reply is queued before the registration runs, as the bridge sends
        // start.action as soon as the accepted registration is handed over. Queued after
        // registerWith(), it could come too late.
        answer("start.action", std::move(reply));
        registerWith(support::ScriptedReply::ok(fixture("register-accepted.json")));
        deliver(2);
    }

    // Whether the client holds a request still to be answered.
    static bool anythingSent()
    {
        // Looks at the client's own list and not at the transport's record, which also keeps
        // requests already answered. A client without a list counts as having sent nothing.
        engine::Array* requests = WKWebServiceClient::sharedInstance()->getRequests();
        return requests && requests->count() > 0;
    }

    // An index past the end gives "none", so a request that was never sent shows up as a failed
    // comparison and not as a crash.
    std::string url(size_t index)
    {
        std::vector<support::RecordedRequest> requests = harness_.http().requests();
        return index < requests.size() ? requests[index].url : "none";
    }

    std::string tag(size_t index)
    {
        std::vector<support::RecordedRequest> requests = harness_.http().requests();
        return index < requests.size() ? requests[index].tag : "none";
    }

    // Members are built in this order, before the constructor body runs: the harness comes first
    // and the bridge is fetched last, when the hooks and the recorder are in place.
    support::Harness harness_;
    support::ShellHooks shellHooks_;
    engine::JniRecorder* recorder_ = engine::JniRecorder::install();
    WKThirdPartyUtilityManager* bridge_ = WKThirdPartyUtilityManager::sharedInstance();
};

// The registration goes to the login site and not to the address of the chosen server, which is
// only kept for the session that follows. The uid is sent both as userid and as account.
TEST_F(WKThirdPartyUtilityManagerLoginTest, ChoosingAServerKeepsItAndRegistersTheUidTwiceWithTheDeviceHash)
{
    bridge_->didSelectGameServer(3, kServerURL, "三区");
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_EQ(url(0), "http://127.0.0.1:8080/tarvo/site/register_jw.php?userid=u42&account=u42&gsnumber=3"
                      "&platform=iPad&udid=184f728e436ef29e9c80de1b0d1ce8a9&mixflag=jw");
    EXPECT_EQ(tag(0), "pre mix login");
    EXPECT_EQ(bridge_->getServerID(), 3);
    EXPECT_EQ(bridge_->getServerURL()->getString(), kServerURL);
    EXPECT_EQ(bridge_->getServerName()->getString(), "三区");
}

// Each separator has to be escaped or it would cut the uid short: & becomes %26, = %3D, # %23 and
// ? %3F. The space becomes %20 and 曹 its three UTF-8 bytes, %E6%9B%B9.
TEST_F(WKThirdPartyUtilityManagerLoginTest, UidWithQuerySeparatorsReachesTheSiteAsThatUid)
{
    // A second login replaces the uid set in the fixture's constructor.
    bridge_->sdkFinishLogging("曹孟德", "a&b=c#d?e 曹");
    bridge_->didSelectGameServer(3, kServerURL, "三区");
    ASSERT_TRUE(harness_.http().waitForRequests(1));
    EXPECT_THAT(url(0), HasSubstr("?userid=a%26b%3Dc%23d%3Fe%20%E6%9B%B9&account=a%26b%3Dc%23d%3Fe%20%E6%9B%B9&"));
}

TEST_F(WKThirdPartyUtilityManagerLoginTest, DefaultServerIsServerOneOfTheDefaultGameUrl)
{
    bridge_->loginIntoDefaultGameServer();
    EXPECT_EQ(bridge_->getServerID(), 1);
    EXPECT_EQ(bridge_->getServerURL()->getString(), "http://127.0.0.1:8080/tarvo/");
    EXPECT_EQ(bridge_->getServerName()->getString(), "一区");
}

// Equal URLs show that the uid, the server and the device hash are all taken from what the bridge
// kept; the caller passes nothing.
TEST_F(WKThirdPartyUtilityManagerLoginTest, ReconnectRepeatsTheHandshakeOnTheKeptServer)
{
    bridge_->didSelectGameServer(3, kServerURL, "三区");
    bridge_->reconnectLastGameServer();
    ASSERT_TRUE(harness_.http().waitForRequests(2));
    EXPECT_EQ(url(1), url(0));
}

struct AcceptedCase {
    const char* name;
    const char* fixture;
};

// A time stamp sent with a zero fraction must give the same URL and the same ticket as the whole
// number. A fraction left in the text would change the signed string and with it the hash.
const AcceptedCase kAcceptedCases[] = {
    {"WholeTimeStamp", "register-accepted.json"},
    {"TimeStampWithZeroFraction", "register-accepted-fraction.json"},
};

// Joins the handshake fixture with a table of cases; WithParamInterface adds the parameter without
// a second test base class.
class WKThirdPartyUtilityManagerAcceptedTest : public WKThirdPartyUtilityManagerLoginTest,
                                               public testing::WithParamInterface<AcceptedCase> {};

TEST_P(WKThirdPartyUtilityManagerAcceptedTest, RegistrationOpensTheSessionWithTheSignedTicket)
{
    registerWith(support::ScriptedReply::ok(fixture(GetParam().fixture)));
    ASSERT_TRUE(harness_.http().waitForRequests(2));
    // The session is opened on the chosen server's address with the time stamp from the
    // registration reply. The ticket is the one of the ServerThree case above, as uid, server,
    // time stamp and salt are the same.
    EXPECT_EQ(url(1), "http://s3.example/game/root/start.action?tstamp=1400000000&accid=u42&accname=u42"
                      "&serverid=3&ticket=7f067ccdef8a8745f5e61cc983699eba&fcm=0&mixflag=jw");
    EXPECT_EQ(tag(1), "mix login");
}

INSTANTIATE_TEST_SUITE_P(Replies, WKThirdPartyUtilityManagerAcceptedTest, testing::ValuesIn(kAcceptedCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    const char* fixture;  // the body of a 200 reply; null: an empty body
    int status;           // 200, an HTTP error status, or -1 for no connection
    const char* message;  // null: the client reports it as network trouble, no message here
};

// The -1 is tested first, since it also differs from 200 and would otherwise be made into an HTTP
// error. A 200 without a fixture gives an empty body.
support::ScriptedReply replyOf(const FailureCase& c)
{
    if (c.status == -1) return support::ScriptedReply::connectionFailure();
    if (c.status != 200) return support::ScriptedReply::httpError(c.status);
    return support::ScriptedReply::ok(c.fixture ? fixture(c.fixture) : std::string());
}

// An empty 200 body is a failure here, as the registration has to bring a time stamp; for the
// session request below, an empty body is the success. The time stamp must be a number and not
// negative. A reply nested too deeply has a message of its own, and a 500 is shown with its code.
const FailureCase kRegistrationFailures[] = {
    {"Refused", "register-refused.json", 200, kLoginFailed},
    {"NotJson", "not-json.txt", 200, kLoginFailed},
    {"NoTimeStamp", "register-no-tstamp.json", 200, kLoginFailed},
    {"TimeStampAsText", "register-text-tstamp.json", 200, kLoginFailed},
    {"NegativeTimeStamp", "register-negative-tstamp.json", 200, kLoginFailed},
    {"NestedPastTheWebReplyBound", "register-too-deep.json", 200, kWebReplyRefused},
    {"ServerError", nullptr, 500, kServerError},
    {"EmptyOk", nullptr, 200, kLoginFailed},
    {"Unreachable", nullptr, -1, nullptr},
    {"NotFound", nullptr, 404, nullptr},
};

class WKThirdPartyUtilityManagerRegistrationFailureTest : public WKThirdPartyUtilityManagerLoginTest,
                                                          public testing::WithParamInterface<FailureCase> {};

TEST_P(WKThirdPartyUtilityManagerRegistrationFailureTest, StopsTheHandshakeWithAMessage)
{
    const FailureCase& c = GetParam();
    registerWith(replyOf(c));
    // No request is waiting any more, so the bridge has not gone on to open the session.
    EXPECT_FALSE(anythingSent());
    EXPECT_TRUE(harness_.logged("login: "));
    // Checks both directions: an alert where a message is expected, and none where the client
    // reports the trouble itself, so the player does not see two. The log line is written in
    // either case.
    EXPECT_EQ(harness_.logged("bridge: alert ("), c.message != nullptr);
    if (c.message) {
        EXPECT_TRUE(harness_.logged(std::string("bridge: alert (") + c.message + ")"));
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, WKThirdPartyUtilityManagerRegistrationFailureTest,
                         testing::ValuesIn(kRegistrationFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// The uid, the server id and the address are written once the session is open, and the player is
// then asked for on the chosen server. That makes three requests in all: registration, session,
// player.
TEST_F(WKThirdPartyUtilityManagerLoginTest, OpenSessionIsRememberedAndAsksForThePlayer)
{
    openSessionWith(support::ScriptedReply::ok(""));

    engine::UserDefault* defaults = engine::UserDefault::sharedUserDefault();
    EXPECT_EQ(defaults->getStringForKey("mix_player_id"), "u42");
    EXPECT_EQ(defaults->getIntegerForKey("server_id"), 3);
    EXPECT_EQ(defaults->getStringForKey("server_url"), kServerURL);
    ASSERT_TRUE(harness_.http().waitForRequests(3));
    EXPECT_THAT(url(2), HasSubstr("http://s3.example/game/root/server!getPlayerInfoByUserId.action?"));
    EXPECT_EQ(tag(2), "getPlayerInfoByUserId");
}

// A session reply with a body means refusal, even with status 200, because success is an empty
// body.
const FailureCase kSessionFailures[] = {
    {"BodyInReply", "session-denied.html", 200, kLoginFailed},
    {"ServerError", nullptr, 500, kServerError},
    {"Unreachable", nullptr, -1, nullptr},
};

class WKThirdPartyUtilityManagerSessionFailureTest : public WKThirdPartyUtilityManagerLoginTest,
                                                     public testing::WithParamInterface<FailureCase> {};

// The registration succeeds in these cases, so a failure at the second step must leave no trace of
// it: nothing is stored and no player request follows.
TEST_P(WKThirdPartyUtilityManagerSessionFailureTest, WritesNothingAndDoesNotEnterTheGame)
{
    const FailureCase& c = GetParam();
    openSessionWith(replyOf(c));

    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("server_url"), "");
    EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey("mix_player_id"), "");
    EXPECT_FALSE(anythingSent());
    EXPECT_EQ(harness_.logged("bridge: alert ("), c.message != nullptr);
    if (c.message) {
        EXPECT_TRUE(harness_.logged(std::string("bridge: alert (") + c.message + ")"));
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, WKThirdPartyUtilityManagerSessionFailureTest, testing::ValuesIn(kSessionFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A distinctive uid is used, since a short one like u42 could turn up in a log line by chance.
TEST_F(WKThirdPartyUtilityManagerLoginTest, NoLogLineShowsTheUidTheTicketOrTheSalt)
{
    bridge_->sdkFinishLogging("曹孟德", "uid-secret-42");
    openSessionWith(support::ScriptedReply::ok(""));
    ASSERT_TRUE(harness_.http().waitForRequests(3));

    // These three checks come first to prove that the request lines were logged, with their values
    // masked. If nothing were logged, the search below would pass without showing anything.
    EXPECT_TRUE(harness_.logged("ticket=***"));
    EXPECT_TRUE(harness_.logged("accid=***&accname=***"));
    EXPECT_TRUE(harness_.logged("userid=***&account=***"));
    // Goes through the whole log of the test, so a value printed by any step of the handshake is
    // found. The beginnings of the salt and of its hash are enough to recognise them.
    for (const std::string& line : harness_.logLines()) {
        EXPECT_THAT(line, testing::Not(HasSubstr("uid-secret-42")));
        EXPECT_THAT(line, testing::Not(HasSubstr("b3f1c7a92e5d4806")));
        EXPECT_THAT(line, testing::Not(HasSubstr("b623752f77e595a9")));  // the salt's hash
    }
}

struct ServerUrlCase {
    const char* name;
    const char* url;
};

// Addresses the bridge must turn down: a scheme other than http, a user part before the host, no
// host at all, a line break inside the path and an empty text.
const ServerUrlCase kRefusedServerUrls[] = {
    {"OtherScheme", "ftp://s3.example/game/"},
    {"Script", "javascript:alert(1)//"},
    {"UserPart", "http://player@s3.example/game/"},
    {"NoHost", "http:///game/"},
    {"ControlCharacter", "http://s3.example/ga\nme/"},
    {"Empty", ""},
};

class WKThirdPartyUtilityManagerServerUrlTest : public WKThirdPartyUtilityManagerLoginTest,
                                                public testing::WithParamInterface<ServerUrlCase> {};

// The address is checked before anything is kept. After a refusal the server address is still null
// and the id still 0, so a later reconnect finds no half-chosen server, and no registration is
// sent.
TEST_P(WKThirdPartyUtilityManagerServerUrlTest, ServerThatIsNoWebAddressCannotBeChosen)
{
    bridge_->didSelectGameServer(3, GetParam().url, "三区");
    EXPECT_EQ(bridge_->getServerURL(), nullptr);
    EXPECT_EQ(bridge_->getServerID(), 0);
    EXPECT_FALSE(anythingSent());
    EXPECT_TRUE(harness_.logged("bridge: alert (服务器地址无效，无法进入该服务器。)"));
}

INSTANTIATE_TEST_SUITE_P(Urls, WKThirdPartyUtilityManagerServerUrlTest, testing::ValuesIn(kRefusedServerUrls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
