/*
 * Checks the sending side of WKWebServiceClient: how it builds URLs, what it hands to the HTTP
 * layer, which requests it lists as pending, when the busy indicator counts up and down, and what
 * reaches the log. Requests go through the engine's HttpClient to a HoldingTransport, which
 * records the transfer on the worker thread and keeps its completion. A test waits for the
 * expected number of transfers, completes them, and steps a frame so that the replies are
 * delivered. Until then a request stays pending, which lets tests look at or withdraw it. The
 * recorded transfers and held completions are shared between threads under one mutex.
 */
#include "core/WKWebServiceClient.h"

#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKActivityIndicator.h"
#include "support/Harness.h"
#include "support/shellHooks.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/String.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Ends in a slash so that expected endings can be appended directly. The closing root/ also
// follows the address of a chosen server, as ChosenServerReplacesTheDefaultBase shows.
const std::string kBase = "http://127.0.0.1:8080/tarvo/root/";

// Records every transfer and holds its reply until the test completes it.
class HoldingTransport : public engine::HttpTransport {
public:
    // Runs on the worker thread. Returning without calling `done` is what leaves the request
    // unanswered; it is answered when a test calls completeAll() or completeFirst().
    void perform(const engine::HttpTransfer& transfer, Completion done) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        transfers_.push_back(transfer);
        pending_.push_back(std::move(done));
        arrived_.notify_all();
    }

    // The transfers once `count` have reached the worker (it runs on its own thread).
    std::vector<engine::HttpTransfer> waitForTransfers(size_t count)
    {
        // `count` is the total since the transport was made, because transfers_ does not shrink
        // when replies are given. After one transfer, a test that sends another waits for 2.
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate also covers transfers that arrived before the wait began. After ten
        // seconds the list is returned as it is, possibly too short, so callers check its size
        // before they index it.
        arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return transfers_.size() >= count; });
        return transfers_;
    }

    // Answers every held transfer with status 200 and `body`.
    void completeAll(const std::string& body)
    {
        std::vector<Completion> pending;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Taking the completions out under the lock and running them after it is released
            // keeps foreign code out of the locked section. A completion that led back into
            // perform() on this thread would otherwise block on the mutex, which is not recursive.
            pending.swap(pending_);
        }
        for (Completion& done : pending) done(okResult(body));
    }

    // Answers only the oldest held transfer.
    void completeFirst(const std::string& body)
    {
        Completion done;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // With nothing held the call does nothing and reports nothing, so a test has to wait
            // for the transfer first.
            if (pending_.empty()) return;
            done = std::move(pending_.front());
            // Removing from the front keeps the rest in order of arrival, so repeated calls answer
            // oldest first.
            pending_.erase(pending_.begin());
        }
        done(okResult(body));
    }

private:
    static engine::HttpResult okResult(const std::string& body)
    {
        engine::HttpResult result;
        result.status = 200;
        result.succeed = true;
        // Copies the characters without a terminating zero; an empty string gives an empty body.
        result.body.assign(body.begin(), body.end());
        return result;
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    // Grows for the whole test, while pending_ loses its entries as they are answered. The two
    // therefore have matching positions only until the first completion.
    std::vector<engine::HttpTransfer> transfers_;
    std::vector<Completion> pending_;
};

// Overrides nothing, so replies to it have no visible effect. Tests use it for its address, by
// which the client tells requesters apart.
struct Requester : ClientProtocol {
};

// The order of the keys matters to callers: the row ParametersInTheirOrder expects z, a, m to come
// out as written.
engine::Dictionary* fromJson(const char* json)
{
    return engine::JsonConverter::sharedConverter()->dictionaryFrom(json);
}

// Tags in list order, so one comparison checks both which requests are pending and their sequence.
std::vector<std::string> pendingTags()
{
    std::vector<std::string> tags;
    for (engine::Object* object : *WKWebServiceClient::sharedInstance()->getRequests()) {
        tags.push_back(static_cast<engine::HttpRequest*>(object)->getTag());
    }
    return tags;
}

class WKWebServiceClientTest : public testing::Test {
protected:
    // The body runs after all members are initialised, so the harness, the hooks and the transport
    // already exist when HttpClient is first asked for. Installing the transport here puts it in
    // place before any test sends.
    WKWebServiceClientTest() { engine::HttpClient::getInstance()->setTransport(transport_); }

    WKWebServiceClient* client() { return WKWebServiceClient::sharedInstance(); }
    int busyCount() { return WKActivityIndicator::sharedIndicator()->getCount(); }

    // Lets the worker pick the requests up, answers them all and delivers the replies.
    void answerAll(size_t sent, const std::string& body = "")
    {
        // The order matters: completing before the worker has delivered the transfers would answer
        // too few of them, and the reply the test waits for would be missing. `sent` is the total
        // sent so far in the test.
        transport_->waitForTransfers(sent);
        transport_->completeAll(body);
        // Completing a transfer does not yet inform the client; the replies are delivered in this
        // frame step.
        harness_.stepFrame();
    }

    support::Harness harness_;
    support::ShellHooks shellHooks_;
    // Shared ownership, because HttpClient is handed the transport as well.
    std::shared_ptr<HoldingTransport> transport_ = std::make_shared<HoldingTransport>();
    Requester requester_;
};

// --- Life cycle and properties -----------------------------------------------------------------

TEST_F(WKWebServiceClientTest, NewClientStartsWithNothingPending)
{
    EXPECT_EQ(client()->getChatRequestErrorTimes(), 0);
    EXPECT_EQ(client()->getPreviousRequest(), nullptr);
    ASSERT_NE(client()->getRequests(), nullptr);
    EXPECT_EQ(client()->getRequests()->count(), 0u);
}

TEST_F(WKWebServiceClientTest, KillInstanceMakesTheNextClientAFreshOne)
{
    client()->setChatRequestErrorTimes(3);
    // Leaves one request pending, so the fresh client is shown to start with an empty list and not
    // to take over the old one. client() asks for the instance again on every call, so no pointer
    // to the old client is kept.
    client()->sendGameCommandRequest(&requester_, "m", "c", nullptr, "old", false);
    WKWebServiceClient::killInstance();
    EXPECT_EQ(client()->getChatRequestErrorTimes(), 0);
    EXPECT_EQ(client()->getRequests()->count(), 0u);
    // The checks above made a new client, which this call removes; the next one then really runs
    // without any.
    WKWebServiceClient::killInstance();
    WKWebServiceClient::killInstance();  // harmless without a client
}

TEST_F(WKWebServiceClientTest, PreviousRequestIsKeptUntilReplaced)
{
    engine::HttpRequest* first = engine::HttpRequest::create();
    first->retain();  // held by the test to watch its count
    client()->setPreviousRequest(first);
    client()->setPreviousRequest(first);  // the same request again changes nothing
    harness_.drain();
    EXPECT_EQ(client()->getPreviousRequest(), first);
    // After the drain two references remain, the test's and the client's. A second reference taken
    // by the repeated set would make it 3.
    EXPECT_EQ(first->retainCount(), 2u);

    client()->setPreviousRequest(nullptr);
    EXPECT_EQ(client()->getPreviousRequest(), nullptr);
    EXPECT_EQ(first->retainCount(), 1u);
    // Balances the retain() at the start of the test.
    first->release();
}

TEST_F(WKWebServiceClientTest, RequestsListCanBeReplaced)
{
    engine::Array* list = engine::Array::create();
    client()->setRequests(list);
    // Drops the reference that came with create(), so from here on the list lives because the
    // client holds it.
    harness_.drain();
    EXPECT_EQ(client()->getRequests(), list);
    client()->sendGameCommandRequest(&requester_, "m", "c", nullptr, "a", false);
    // Read through the test's own pointer, which shows that new requests go into the replacement
    // list itself and not into a copy.
    EXPECT_EQ(list->count(), 1u);
}

// --- URLs -------------------------------------------------------------------------------------

struct URLCase {
    const char* name;
    const char* module;
    const char* command;
    const char* parameters;  // JSON, or null for none
    // The URL ends in the seconds followed by the whole milliseconds without padding. 42000 gives
    // 42 and so 140000000042; 5999 is cut to 5 and gives 14000000005; 0 gives 14000000000.
    int microseconds;        // past 1,400,000,000 s
    const char* expected;    // after the base
};

// The rows follow one pattern: a module adds its name and "!", a command adds its name and
// ".action", and "?" is present even when both are empty. Every parameter is followed by "&" and
// the time comes last. Null and "{}" both add no parameters.
const URLCase kURLCases[] = {
    {"ModuleAndCommand", "server", "getPlayerInfoByUserId", nullptr, 42000,
     "server!getPlayerInfoByUserId.action?140000000042"},
    {"NoModule", "", "login", R"({"userName":"liubei","password":"x"})", 42000,
     "login.action?userName=liubei&password=x&140000000042"},
    {"NothingAtAll", "", "", nullptr, 42000, "?140000000042"},
    {"ModuleWithoutCommand", "city", "", nullptr, 42000, "city!?140000000042"},
    {"EmptyParametersAddNothing", "city", "build", "{}", 0, "city!build.action?14000000000"},
    {"NoCommandAndNoParameters", "", "", "{}", 0, "?14000000000"},
    {"MillisecondsWithoutLeadingZeros", "m", "c", nullptr, 5000, "m!c.action?14000000005"},
    {"ThreeDigitMilliseconds", "m", "c", nullptr, 123000, "m!c.action?1400000000123"},
    {"MicrosecondsRoundDown", "m", "c", nullptr, 5999, "m!c.action?14000000005"},
    {"ParametersInTheirOrder", "m", "c", R"({"z":"1","a":"2","m":"3"})", 0, "m!c.action?z=1&a=2&m=3&14000000000"},
    {"ValuesArePercentEncoded", "m", "c", R"({"name":"曹 操&x=1"})", 0,
     "m!c.action?name=%E6%9B%B9%20%E6%93%8D%26x%3D1&14000000000"},
    {"KeysArePercentEncoded", "m", "c", R"({"a b&c":"1"})", 0, "m!c.action?a%20b%26c=1&14000000000"},
    {"UnreservedCharactersStay", "m", "c", R"({"k":"Az09-._~"})", 0, "m!c.action?k=Az09-._~&14000000000"},
};

// A class of its own because parameterised tests need TestWithParam. It has no transport, since
// building a URL sends nothing.
class WKWebServiceClientURLTest : public testing::TestWithParam<URLCase> {
protected:
    support::Harness harness_;
    support::ShellHooks shellHooks_;
};

TEST_P(WKWebServiceClientURLTest, URLIsBaseCommandParametersAndTime)
{
    const URLCase& c = GetParam();
    // Set before the URL is built, because the time becomes part of it.
    harness_.clock().set(1400000000, c.microseconds);
    engine::Dictionary* parameters = c.parameters ? fromJson(c.parameters) : nullptr;
    EXPECT_EQ(WKWebServiceClient::sharedInstance()->gameCommandURL(c.module, c.command, parameters),
              kBase + c.expected);
}

// Rows print as their names in test output.
void PrintTo(const URLCase& row, std::ostream* out)
{
    *out << row.name;
}

// googletest requires these names to be unique and made of letters, digits or underscores, so a
// new row needs a name without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Commands, WKWebServiceClientURLTest, testing::ValuesIn(kURLCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WKWebServiceClientTest, ChosenServerReplacesTheDefaultBase)
{
    WKThirdPartyUtilityManager::sharedInstance()->setServerURL(engine::String::create("http://s1.example/game/"));
    // No clock is set here: the harness clock stands at 1,400,000,000 s and 0 microseconds, which
    // ends the URL in 1400000000 and 0. Other tests that compare whole URLs count on the same
    // start.
    EXPECT_EQ(client()->gameCommandURL("m", "c", nullptr), "http://s1.example/game/root/m!c.action?14000000000");
}

TEST_F(WKWebServiceClientTest, ParameterThatIsNotAStringIsLeftOut)
{
    // The JSON number 5 is not a text object, so n is dropped and named in the log, while s is
    // still sent. The request as a whole is not refused.
    EXPECT_EQ(client()->gameCommandURL("m", "c", fromJson(R"({"n":5,"s":"x"})")), kBase + "m!c.action?s=x&14000000000");
    EXPECT_TRUE(harness_.logged("webservice: parameter left out, its value is not a string (n)"));
}

// --- Sending ----------------------------------------------------------------------------------

TEST_F(WKWebServiceClientTest, GameCommandGoesOutAsAnEmptyPostWithCookies)
{
    harness_.clock().set(1400000000, 42000);
    client()->sendGameCommandRequest(&requester_, "server", "getPlayerInfoByUserId", nullptr, "info", true);
    std::vector<engine::HttpTransfer> sent = transport_->waitForTransfers(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, kBase + "server!getPlayerInfoByUserId.action?140000000042");
    EXPECT_EQ(sent[0].type, engine::HttpRequest::Type::Post);
    // The parameters travel in the URL even though the request is a POST.
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_EQ(sent[0].tag, "info");
    EXPECT_TRUE(sent[0].hasUserData);
    EXPECT_TRUE(sent[0].cookiePersistence);
    EXPECT_EQ(sent[0].connectTimeout, 15);
    EXPECT_EQ(sent[0].readTimeout, 15);
}

TEST_F(WKWebServiceClientTest, TimeOutsAreSetAgainBeforeEverySend)
{
    client()->sendGameCommandRequest(&requester_, "m", "a", nullptr, "a", false);
    // Another user of the shared HttpClient could change these values between two sends. The
    // second request must go out with 15 again and not with 30 and 60. It uses sendRequest(), so
    // both ways of sending are covered.
    engine::HttpClient::getInstance()->setTimeoutForConnect(30);
    engine::HttpClient::getInstance()->setTimeoutForRead(60);
    client()->sendRequest("http://web.example/x.php?y=1", &requester_, false, "b");
    std::vector<engine::HttpTransfer> sent = transport_->waitForTransfers(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].connectTimeout, 15);
    EXPECT_EQ(sent[1].readTimeout, 15);
}

TEST_F(WKWebServiceClientTest, ShortFormSendsWithoutTagAndShowsTheIndicator)
{
    // This form has no argument for the indicator and shows it anyway, so the count below is 1.
    client()->sendGameCommandRequest(&requester_, engine::String::create("city"), engine::String::create("look"), nullptr);
    std::vector<engine::HttpTransfer> sent = transport_->waitForTransfers(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, kBase + "city!look.action?14000000000");
    EXPECT_EQ(sent[0].tag, "");
    EXPECT_EQ(busyCount(), 1);
}

TEST_F(WKWebServiceClientTest, NullTextObjectsCountAsEmpty)
{
    // The cast picks the overload that takes text objects; a bare nullptr would fit the const
    // char* one as well.
    client()->sendGameCommandRequest(&requester_, static_cast<engine::String*>(nullptr), nullptr, nullptr, "t", false);
    std::vector<engine::HttpTransfer> sent = transport_->waitForTransfers(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, kBase + "?14000000000");
}

TEST_F(WKWebServiceClientTest, NullModuleAndCommandCountAsEmpty)
{
    // The counterpart for plain C strings. The null tag has to arrive as an empty one.
    client()->sendGameCommandRequest(&requester_, static_cast<const char*>(nullptr), nullptr, nullptr, nullptr, false);
    std::vector<engine::HttpTransfer> sent = transport_->waitForTransfers(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, kBase + "?14000000000");
    EXPECT_EQ(sent[0].tag, "");
}

TEST_F(WKWebServiceClientTest, FinishedURLHasOnlyItsSpacesReplaced)
{
    // The spaces become %20, while "<", ">", "&" and "=" stay, and no time is added. A finished
    // URL may already hold encoded parts and separators, unlike the single values that
    // gameCommandURL() encodes.
    client()->sendRequest("http://web.example/a b.php?x=1 2&y=<z>", &requester_, false, "web");
    std::vector<engine::HttpTransfer> sent = transport_->waitForTransfers(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "http://web.example/a%20b.php?x=1%202&y=<z>");
}

TEST_F(WKWebServiceClientTest, IndicatorShowsOncePerCommandThatAsksForIt)
{
    client()->sendGameCommandRequest(&requester_, "m", "a", nullptr, "a", true);
    client()->sendGameCommandRequest(&requester_, "m", "b", nullptr, "b", false);
    // Passing true here does not raise the count. Of the three requests the first command alone
    // does, which makes 1.
    client()->sendRequest(kBase + "x", &requester_, true, "c");
    EXPECT_EQ(busyCount(), 1);
}

TEST_F(WKWebServiceClientTest, SecretParametersAreMaskedInTheLog)
{
    engine::Dictionary* account = fromJson(R"({"userName":"liubei","password":"s3cret","ticket":"T-77"})");
    client()->sendGameCommandRequest(&requester_, "", "login", account, "login", true);
    // The expected text stops before the time. The user name stays readable; the values of
    // password and ticket are replaced.
    EXPECT_TRUE(harness_.logged("webservice: request " + kBase + "login.action?userName=liubei&password=***&ticket=***&"));
    EXPECT_FALSE(harness_.logged("s3cret"));
    EXPECT_FALSE(harness_.logged("T-77"));
    std::vector<engine::HttpTransfer> sent = transport_->waitForTransfers(1);
    ASSERT_EQ(sent.size(), 1u);
    // Masking applies to the logged text and must not touch the request, which still needs the
    // real values.
    EXPECT_NE(sent[0].url.find("password=s3cret&ticket=T-77&"), std::string::npos);
}

TEST_F(WKWebServiceClientTest, WebScriptURLsAreMaskedInTheLogToo)
{
    // Covers the parameter names pwd, passwd and token in a finished URL, where the client has a
    // text to search and no dictionary of parameters.
    client()->sendRequest("http://web.example/s.php?name=a&pwd=p1&passwd=p2&token=t3", &requester_, false, "web");
    EXPECT_TRUE(harness_.logged("webservice: request http://web.example/s.php?name=a&pwd=***&passwd=***&token=***"));
    for (const char* secret : {"p1", "p2", "t3"}) EXPECT_FALSE(harness_.logged(secret)) << secret;
}

struct KnowsId : ClientProtocol {
    engine::Object* valueForKey(engine::String* key) override
    {
        // The space in "7 8" shows that a value supplied by the requester is percent-encoded like
        // any other. A null answer means the requester does not know the name.
        return key->getString() == "id" ? engine::String::create("7 8") : nullptr;
    }
};

TEST_F(WKWebServiceClientTest, DescriptionTakesPostValuesFromTheRequester)
{
    KnowsId requester;
    // For each name in post_values the requester is asked for the value. "id" gives id=7%208;
    // "unknown" gives null and is left out without stopping the request.
    client()->sendGameCommandRequest(&requester, fromJson(R"({"module":"city","command":"build","post_values":["id","unknown"]})"), "build");
    std::vector<engine::HttpTransfer> sent = transport_->waitForTransfers(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, kBase + "city!build.action?id=7%208&14000000000");
    EXPECT_EQ(sent[0].tag, "build");
    EXPECT_EQ(busyCount(), 1);
}

TEST_F(WKWebServiceClientTest, DescriptionWithALoneNameOrNoValuesSendsWhatItHas)
{
    KnowsId requester;
    // post_values may also be a single text, which counts as a list of one name. The descriptions
    // have no module, so the URL starts with the command.
    client()->sendGameCommandRequest(&requester, fromJson(R"({"command":"look","post_values":"id"})"), "a");
    client()->sendGameCommandRequest(&requester, fromJson(R"({"command":"look","post_values":"unknown"})"), "b");
    std::vector<engine::HttpTransfer> sent = transport_->waitForTransfers(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].url, kBase + "look.action?id=7%208&14000000000");
    // With its one value unknown, the request still goes out, without parameters.
    EXPECT_EQ(sent[1].url, kBase + "look.action?14000000000");
}

TEST_F(WKWebServiceClientTest, NullDescriptionSendsNothing)
{
    client()->sendGameCommandRequest(&requester_, static_cast<engine::Dictionary*>(nullptr), "none");
    EXPECT_TRUE(pendingTags().empty());
    // No request means no reply that could hide the indicator again, so it must not have been
    // shown.
    EXPECT_EQ(busyCount(), 0);
    EXPECT_TRUE(harness_.logged("webservice: no command description, nothing sent"));
}

// --- Pending requests and withdrawal ----------------------------------------------------------

TEST_F(WKWebServiceClientTest, PendingRequestsKeepTheirSendingOrder)
{
    for (const char* tag : {"first", "second", "third"}) client()->sendGameCommandRequest(&requester_, "m", tag, nullptr, tag, false);
    EXPECT_EQ(pendingTags(), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(WKWebServiceClientTest, WithdrawingLeavesOtherRequestersInOrder)
{
    Requester other;
    // The two requesters alternate, and the withdrawn one has the first, a middle and the last
    // place. Removing entries while walking the list must not skip any of them or disturb the
    // order of the rest.
    client()->sendGameCommandRequest(&requester_, "m", "c", nullptr, "mine 1", false);
    client()->sendGameCommandRequest(&other, "m", "c", nullptr, "other 1", false);
    client()->sendGameCommandRequest(&requester_, "m", "c", nullptr, "mine 2", false);
    client()->sendGameCommandRequest(&other, "m", "c", nullptr, "other 2", false);
    client()->sendGameCommandRequest(&requester_, "m", "c", nullptr, "mine 3", false);

    client()->cancelRequestsForTarget(&requester_);
    EXPECT_EQ(pendingTags(), (std::vector<std::string>{"other 1", "other 2"}));
    for (engine::Object* object : *client()->getRequests()) {
        // Converted to ClientProtocol* before void*, because that is the pointer the client
        // stores. Through void* the compiler can no longer adjust the address from the derived to
        // the base type.
        EXPECT_EQ(static_cast<engine::HttpRequest*>(object)->getUserData(), static_cast<void*>(static_cast<ClientProtocol*>(&other)));
    }
}

TEST_F(WKWebServiceClientTest, WithdrawingARequesterWithNothingPendingChangesNothing)
{
    Requester idle;
    client()->sendGameCommandRequest(&requester_, "m", "c", nullptr, "a", false);
    client()->cancelRequestsForTarget(&idle);
    // A null target must match none of the pending requests.
    client()->cancelRequestsForTarget(nullptr);
    EXPECT_EQ(pendingTags(), (std::vector<std::string>{"a"}));
}

// --- Replies ----------------------------------------------------------------------------------

TEST_F(WKWebServiceClientTest, GameReplyLeavesTheListAndHidesTheIndicator)
{
    client()->sendGameCommandRequest(&requester_, "m", "c", nullptr, "x", true);
    // Makes sure there is something to hide; otherwise the 0 at the end would prove nothing.
    ASSERT_EQ(busyCount(), 1);
    answerAll(1);
    EXPECT_TRUE(pendingTags().empty());
    EXPECT_EQ(busyCount(), 0);
}

TEST_F(WKWebServiceClientTest, ReplyToARequestThatShowedNoIndicatorKeepsTheCountAtZero)
{
    client()->sendGameCommandRequest(&requester_, "m", "c", nullptr, "quiet", false);
    client()->sendRequest("http://web.example/x.php?y=1", &requester_, false, "web");
    // Two replies arrive although neither request raised the count, which must stop at 0 and not
    // go below.
    answerAll(2);
    EXPECT_TRUE(pendingTags().empty());
    EXPECT_EQ(busyCount(), 0);
}

TEST_F(WKWebServiceClientTest, ChatReplyLeavesTheIndicatorAlone)
{
    client()->sendGameCommandRequest(&requester_, "chat", "poll", nullptr, "chat", false);
    // Raises the count by hand, standing for some other work in progress. The reply tagged "chat"
    // must leave that 1 in place, while the reply in PlainReplyHidesTheIndicator takes it down to
    // 0.
    WKActivityIndicator::sharedIndicator()->show(false);
    answerAll(1);
    EXPECT_TRUE(pendingTags().empty());
    EXPECT_EQ(busyCount(), 1);
}

TEST_F(WKWebServiceClientTest, PlainReplyHidesTheIndicator)
{
    WKActivityIndicator::sharedIndicator()->show(false);
    // The request itself asks for no indicator, yet its reply lowers the count the test raised.
    client()->sendRequest("http://web.example/version.php?ver=1", &requester_, false, "version info");
    answerAll(1, "{}");
    EXPECT_TRUE(pendingTags().empty());
    EXPECT_EQ(busyCount(), 0);
}

TEST_F(WKWebServiceClientTest, ReplyOfAWithdrawnRequestLeavesTheOthersPending)
{
    Requester other;
    client()->sendGameCommandRequest(&requester_, "m", "c", nullptr, "mine", false);
    client()->cancelRequestsForTarget(&requester_);
    client()->sendGameCommandRequest(&other, "m", "c", nullptr, "other", false);
    // Withdrawing does not stop the transfer, so both arrive. Waiting for both before
    // completeFirst() matters, as that call does nothing when no transfer is held.
    transport_->waitForTransfers(2);
    EXPECT_EQ(pendingTags(), (std::vector<std::string>{"other"}));

    transport_->completeFirst("");  // the withdrawn one still gets its reply
    harness_.stepFrame();
    // The late reply finds its own request gone from the list and must not remove the remaining
    // one in its place.
    EXPECT_EQ(pendingTags(), (std::vector<std::string>{"other"}));
}

TEST_F(WKWebServiceClientTest, WithdrawnRequestForgetsItsRequester)
{
    client()->sendGameCommandRequest(&requester_, "m", "c", nullptr, "mine", false);
    auto* request = static_cast<engine::HttpRequest*>(client()->getRequests()->objectAtIndex(0));
    request->retain();  // the transfer goes on; the test watches the request past the list
    client()->cancelRequestsForTarget(&requester_);
    // With the pointer cleared, a reply that comes after the requester has been destroyed has no
    // stale address to call.
    EXPECT_EQ(request->getUserData(), nullptr);
    EXPECT_TRUE(pendingTags().empty());
    request->release();
}

TEST_F(WKWebServiceClientTest, MissingGameReplyStillHidesTheIndicator)
{
    WKActivityIndicator::sharedIndicator()->show(false);
    // Called directly, with neither client nor response, because the transport here always
    // produces a result. The count of 1 still has to come down.
    client()->gameActionResponceReceived(nullptr, nullptr);
    EXPECT_EQ(busyCount(), 0);
}

TEST_F(WKWebServiceClientTest, SendResultSkipsAMissingRequester)
{
    struct Recorder : ClientProtocol {
        void requestDidFinish(const char* tag, engine::Dictionary* result, const char* error) override
        {
            // Building a std::string from a null pointer is undefined, so a missing tag or error
            // is replaced by a visible mark.
            calls.push_back(std::string(tag ? tag : "(no tag)") + "|" + (result ? "result" : "-") + "|" +
                            (error ? error : "-"));
        }
        std::vector<std::string> calls;
    } recorder;
    client()->sendResult(&recorder, "t", engine::Dictionary::create(), nullptr);
    // The short form carries an error and no result, here with a null tag that has to pass through
    // unchanged.
    client()->sendResult(&recorder, nullptr, "失败。");
    client()->sendResult(nullptr, "t", nullptr, "ignored");
    // Two entries for three calls: the one with a null requester was dropped.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"t|result|-", "(no tag)|-|失败。"}));
}

TEST(WKWebServiceClientLogTest, LoginReplyBodiesAreNeverLogged)
{
    support::Harness harness;
    // The decision rests on the tag alone. Replies to the three login tags and to getcode are kept
    // out of the log; a new request whose reply must stay out of it needs its tag covered here as
    // well.
    EXPECT_FALSE(WKWebServiceClient::mayLogReplyBody("login"));
    EXPECT_FALSE(WKWebServiceClient::mayLogReplyBody("mix login"));
    EXPECT_FALSE(WKWebServiceClient::mayLogReplyBody("pre mix login"));
    EXPECT_FALSE(WKWebServiceClient::mayLogReplyBody("getcode"));
    EXPECT_TRUE(WKWebServiceClient::mayLogReplyBody("page data"));
    // A request without a tag counts as an ordinary one.
    EXPECT_TRUE(WKWebServiceClient::mayLogReplyBody(nullptr));
}

}  // namespace
