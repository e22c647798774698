/*
 * Drives HttpClient from send to the reply handler, with a ScriptedHttp from the harness standing
 * in for the network. A sent request is transferred on a worker thread, and its finished reply
 * waits until harness_.stepFrame() runs the handler on the test's thread. Tests therefore first
 * wait on http_ until the worker has got far enough, then step a frame, then read what receiver_
 * recorded. Stepping without the wait would race with the worker.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Ref.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using support::ScriptedReply;

// Members are built in declaration order: http_ is a reference obtained from harness_, so harness_
// must come first. Destruction runs the other way, so the fixture drops its hold on the recorder
// before the harness goes.
class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() : receiver_(support::ReplyRecorder::create()) {}

    // Makes a request whose reply will reach receiver_. Without a tag the setter is not called,
    // and the transport then sees an empty tag.
    HttpRequest* request(const char* url, const char* tag = nullptr)
    {
        HttpRequest* made = HttpRequest::create();
        made->setUrl(url);
        if (tag) made->setTag(tag);
        receiver_->listen(made);
        return made;
    }

    support::Harness harness_;
    support::ScriptedHttp& http_ = harness_.http();
    engine::Ref<support::ReplyRecorder> receiver_;
};

TEST_F(HttpClientTest, ReplyReachesItsHandlerOnlyInTheNextFrameStep)
{
    http_.queueReply("/hello", ScriptedReply::ok("hi there"));
    HttpClient::getInstance()->send(request("http://game.test/hello", "greet"));
    ASSERT_TRUE(http_.waitForAnswers(1));
    // The answer is already complete here, so an empty list shows that the worker does not call
    // the handler itself.
    EXPECT_TRUE(receiver_->replies().empty());

    harness_.stepFrame();

    ASSERT_EQ(receiver_->replies().size(), 1u);
    const support::SeenReply& seen = receiver_->replies()[0];
    EXPECT_EQ(seen.tag, "greet");
    EXPECT_EQ(seen.status, 200);
    EXPECT_TRUE(seen.succeed);
    EXPECT_EQ(seen.error, "");
    EXPECT_EQ(seen.body, "hi there");
    EXPECT_TRUE(seen.senderWasNull);
}

// The time-outs belong to a request from the moment it is sent. The client's values change to 3
// and 4 right after the first send, yet that request still shows 15 and 15, even if the worker
// picks it up later.
TEST_F(HttpClientTest, TransportSeesEveryFieldAndTheTimeOutsInForceAtSend)
{
    HttpClient* client = HttpClient::getInstance();
    int requester = 0;
    HttpRequest* post = request("http://game.test/cmd?a=1&b=%20x", "login");
    post->setRequestType(HttpRequest::Type::Post);
    post->setRequestData("", 0);
    // Any non-null address will do, since the transport records just whether user data was
    // present.
    post->setUserData(&requester);
    post->setCookiePersistence(true);
    client->setTimeoutForConnect(15);
    client->setTimeoutForRead(15);
    client->send(post);
    client->setTimeoutForConnect(3);
    client->setTimeoutForRead(4);
    client->send(request("http://game.test/file.png"));
    ASSERT_TRUE(http_.waitForRequests(2));

    // A copy of the record, so the checks below do not read a list the worker could still change.
    std::vector<support::RecordedRequest> seen = http_.requests();
    EXPECT_EQ(seen[0].url, "http://game.test/cmd?a=1&b=%20x");
    EXPECT_EQ(seen[0].type, HttpRequest::Type::Post);
    EXPECT_EQ(seen[0].body, "");
    EXPECT_EQ(seen[0].tag, "login");
    EXPECT_TRUE(seen[0].hasUserData);
    EXPECT_TRUE(seen[0].cookiePersistence);
    EXPECT_EQ(seen[0].connectTimeout, 15);
    EXPECT_EQ(seen[0].readTimeout, 15);
    EXPECT_EQ(seen[1].type, HttpRequest::Type::Get);
    EXPECT_EQ(seen[1].tag, "");
    EXPECT_FALSE(seen[1].hasUserData);
    EXPECT_FALSE(seen[1].cookiePersistence);
    EXPECT_EQ(seen[1].connectTimeout, 3);
    EXPECT_EQ(seen[1].readTimeout, 4);
}

// Replies are scripted per path in the order a, b, c, d but requested as c, a, d, b, so a pass
// shows that delivery follows the sends and not the script.
TEST_F(HttpClientTest, RepliesArriveInSendOrder)
{
    for (const char* name : {"a", "b", "c", "d"}) http_.queueReply(std::string("/") + name, ScriptedReply::ok(name));
    for (const char* name : {"c", "a", "d", "b"}) {
        HttpClient::getInstance()->send(request((std::string("http://game.test/") + name).c_str(), name));
    }
    ASSERT_TRUE(http_.waitForAnswers(4));
    harness_.stepFrame();

    EXPECT_THAT(receiver_->tags(), testing::ElementsAre("c", "a", "d", "b"));
    EXPECT_EQ(receiver_->replies()[1].body, "a");
}

TEST_F(HttpClientTest, HeldRepliesArriveInTheOrderReleased)
{
    // setHolding keeps back the replies without blocking the worker, so all three requests reach
    // the transport while none is answered.
    http_.setHolding(true);
    HttpClient::getInstance()->send(request("http://game.test/first", "first"));
    HttpClient::getInstance()->send(request("http://game.test/second", "second"));
    HttpClient::getInstance()->send(request("http://game.test/third", "third"));
    ASSERT_TRUE(http_.waitForRequests(3));
    harness_.stepFrame();
    EXPECT_TRUE(receiver_->replies().empty());

    EXPECT_TRUE(http_.release(2));
    // Indexes follow the order in which requests arrived: 2 is "third" and 0 is "first". Ending
    // them in this order, with "second" left for releaseAll, gives the delivery order checked
    // below.
    EXPECT_TRUE(http_.failHeld(0, "connection reset"));
    harness_.stepFrame();
    http_.releaseAll();
    harness_.stepFrame();

    EXPECT_THAT(receiver_->tags(), testing::ElementsAre("third", "first", "second"));
    EXPECT_EQ(receiver_->replies()[1].status, -1);
    EXPECT_EQ(receiver_->replies()[1].error, "connection reset");
    EXPECT_EQ(http_.heldCount(), 0u);
}

TEST_F(HttpClientTest, SecondRequestWaitsUntilTheFirstTransferHasEnded)
{
    http_.queueReply("/first", ScriptedReply::ok("1"));
    http_.queueReply("/second", ScriptedReply::ok("2"));
    // setHoldingTransfers, unlike setHolding, keeps the worker inside the transfer, so the next
    // request cannot start.
    http_.setHoldingTransfers(true);
    HttpClient::getInstance()->send(request("http://game.test/first", "first"));
    HttpClient::getInstance()->send(request("http://game.test/second", "second"));
    ASSERT_TRUE(http_.waitForRequests(1));

    // While the first transfer lasts, the second does not reach the transport.
    EXPECT_FALSE(http_.waitForRequests(2, std::chrono::milliseconds(200)));
    // Request 1 has not reached the transport yet, so there is nothing to release. Once it arrives
    // it keeps index 1, although request 0 has gone by then.
    EXPECT_FALSE(http_.release(1));
    ASSERT_TRUE(http_.release(0));
    ASSERT_TRUE(http_.waitForRequests(2));
    ASSERT_TRUE(http_.release(1));
    ASSERT_TRUE(http_.waitForAnswers(2));
    harness_.stepFrame();

    std::vector<support::RecordedRequest> seen = http_.requests();
    EXPECT_EQ(seen[0].url, "http://game.test/first");
    EXPECT_EQ(seen[1].url, "http://game.test/second");
    EXPECT_THAT(receiver_->tags(), testing::ElementsAre("first", "second"));
    EXPECT_EQ(receiver_->replies()[1].body, "2");
}

// Destroying the client must end a transfer that nobody releases; otherwise destroyInstance would
// hang here. The abandoned request gives no reply, even after a further frame step.
TEST_F(HttpClientTest, TransferStillHeldEndsWithTheClient)
{
    http_.setHoldingTransfers(true);
    HttpClient::getInstance()->send(request("http://game.test/slow", "slow"));
    ASSERT_TRUE(http_.waitForRequests(1));

    HttpClient::destroyInstance();  // returns only once the worker has left the transfer

    EXPECT_EQ(http_.heldCount(), 0u);
    harness_.stepFrame();
    EXPECT_TRUE(receiver_->replies().empty());
}

TEST_F(HttpClientTest, ReleasingARequestThatIsNotHeldFails)
{
    EXPECT_FALSE(http_.release(0));
    EXPECT_FALSE(http_.failHeld(3));
}

// A status of -1 marks a reply that never got an HTTP status, and the transport's error text is
// passed on unchanged.
TEST_F(HttpClientTest, ConnectionFailureGivesNoStatusAndTheErrorText)
{
    http_.queueReply("/down", ScriptedReply::connectionFailure("Couldn't connect to server"));
    HttpClient::getInstance()->send(request("http://game.test/down"));
    ASSERT_TRUE(http_.waitForAnswers(1));
    harness_.stepFrame();

    ASSERT_EQ(receiver_->replies().size(), 1u);
    EXPECT_EQ(receiver_->replies()[0].status, -1);
    EXPECT_FALSE(receiver_->replies()[0].succeed);
    EXPECT_EQ(receiver_->replies()[0].error, "Couldn't connect to server");
}

TEST_F(HttpClientTest, StatusTwoHundredWithAFailedTransferIsNotSucceeded)
{
    ScriptedReply cut = ScriptedReply::ok("<partial");
    // Starts from a normal 200 reply and marks the transfer as failed. Success thus depends on
    // more than the status, and the part of the body already received is still delivered.
    cut.succeed = false;
    cut.error = "transfer closed with 40 bytes remaining to read";
    http_.queueReply("/cut", cut);
    HttpClient::getInstance()->send(request("http://game.test/cut"));
    ASSERT_TRUE(http_.waitForAnswers(1));
    harness_.stepFrame();

    ASSERT_EQ(receiver_->replies().size(), 1u);
    EXPECT_EQ(receiver_->replies()[0].status, 200);
    EXPECT_FALSE(receiver_->replies()[0].succeed);
    EXPECT_EQ(receiver_->replies()[0].body, "<partial");
}

// A path with no queued reply is answered with a failure that names the URL, so a forgotten
// queueReply shows up as an error text and not as a hang.
TEST_F(HttpClientTest, UnscriptedRequestStillGetsAFailedReply)
{
    HttpClient::getInstance()->send(request("http://game.test/nothing"));
    ASSERT_TRUE(http_.waitForAnswers(1));
    harness_.stepFrame();

    ASSERT_EQ(receiver_->replies().size(), 1u);
    EXPECT_EQ(receiver_->replies()[0].status, -1);
    EXPECT_EQ(receiver_->replies()[0].error, "scripted: no reply for http://game.test/nothing");
}

TEST_F(HttpClientTest, WithoutATransportEveryRequestFails)
{
    HttpClient::getInstance()->setTransport(nullptr);
    HttpClient::getInstance()->send(request("http://game.test/x"));
    // With no transport installed, http_ sees nothing and waitForAnswers cannot be used. The loop
    // polls instead, for up to 500 rounds of at least 2 ms each, about a second in total, and
    // stops at the first reply.
    for (int step = 0; step < 500 && receiver_->replies().empty(); ++step) {
        harness_.stepFrame();  // bounded wait for the worker
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    ASSERT_EQ(receiver_->replies().size(), 1u);
    EXPECT_EQ(receiver_->replies()[0].status, -1);
    EXPECT_FALSE(receiver_->replies()[0].succeed);
    EXPECT_EQ(receiver_->replies()[0].error, "net: no transport installed");
}

TEST_F(HttpClientTest, ClearedUserDataReadsNullInTheReply)
{
    int requester = 0;
    HttpRequest* sent = request("http://game.test/late");
    sent->setUserData(&requester);
    http_.queueReply("/late", ScriptedReply::ok("late"));
    HttpClient::getInstance()->send(sent);
    ASSERT_TRUE(http_.waitForAnswers(1));
    // Cleared after the transfer but before the frame step. The handler reads null, so the pointer
    // is looked up on the request at delivery, while the transport's earlier record still says it
    // was set.
    sent->setUserData(nullptr);  // the requester withdrew
    harness_.stepFrame();

    ASSERT_EQ(receiver_->replies().size(), 1u);
    EXPECT_EQ(receiver_->replies()[0].userData, nullptr);
    EXPECT_EQ(receiver_->replies()[0].body, "late");
    EXPECT_TRUE(http_.requests()[0].hasUserData);
}

// The weak references read null once their objects are gone. After the reset and the drain the
// test holds no strong reference, so whatever keeps both objects alive until delivery is on the
// client's side.
TEST_F(HttpClientTest, RequestAndTargetLiveUntilTheReplyIsHandedOver)
{
    engine::WeakRef<HttpRequest> sent = request("http://game.test/keep");
    engine::WeakRef<support::ReplyRecorder> target = receiver_.get();
    http_.setHolding(true);
    HttpClient::getInstance()->send(sent.get());
    receiver_.reset();
    harness_.drain();
    ASSERT_TRUE(http_.waitForRequests(1));
    harness_.stepFrame();
    EXPECT_TRUE(sent.get() != nullptr);
    ASSERT_TRUE(target.get() != nullptr);

    http_.releaseAll();
    harness_.stepFrame();

    // Delivery drops the last references, so neither object outlives the frame step that hands
    // over the reply.
    EXPECT_EQ(sent.get(), nullptr);
    EXPECT_EQ(target.get(), nullptr);
}

TEST_F(HttpClientTest, SameRequestCanBeSentAgainAfterItsReply)
{
    http_.queueReply("/again", ScriptedReply::ok("one"));
    http_.queueReply("/again", ScriptedReply::ok("two"));
    bool resent = false;
    receiver_->setAfterEach([&](HttpResponse* response) {
        // Lets the handler resend once; without the flag the second reply would trigger a third
        // send.
        if (resent) return;
        resent = true;
        HttpClient::getInstance()->send(response->getHttpRequest());
    });
    HttpClient::getInstance()->send(request("http://game.test/again", "again"));
    ASSERT_TRUE(http_.waitForAnswers(1));
    harness_.stepFrame();
    // The resend happens inside the first frame step, so its answer needs a wait and a step of its
    // own. The count covers both answers, hence 2.
    ASSERT_TRUE(http_.waitForAnswers(2));
    harness_.stepFrame();

    ASSERT_EQ(receiver_->replies().size(), 2u);
    EXPECT_EQ(receiver_->replies()[0].body, "one");
    EXPECT_EQ(receiver_->replies()[1].body, "two");
    // Both replies carry the same request object; it was reused, not copied.
    EXPECT_EQ(receiver_->replies()[0].request, receiver_->replies()[1].request);
}

TEST_F(HttpClientTest, NoHandlerRunsAfterTheClientIsDestroyed)
{
    http_.setHolding(true);
    http_.queueReply("/slow", ScriptedReply::ok("slow"));
    HttpClient::getInstance()->send(request("http://game.test/slow"));
    HttpClient::getInstance()->send(request("http://game.test/queued"));
    // Waits for one request only, so the second may still be in the queue when the client is
    // destroyed. Neither state may lead to a handler call.
    ASSERT_TRUE(http_.waitForRequests(1));

    HttpClient::destroyInstance();
    http_.releaseAll();
    harness_.stepFrame();

    EXPECT_TRUE(receiver_->replies().empty());
}

TEST_F(HttpClientTest, FinishedRepliesAreDroppedWhenTheClientGoesFirst)
{
    http_.queueReply("/done", ScriptedReply::ok("done"));
    HttpClient::getInstance()->send(request("http://game.test/done"));
    // The reply is finished but not delivered, because no frame has been stepped yet. Destroying
    // the client at this point discards it.
    ASSERT_TRUE(http_.waitForAnswers(1));

    HttpClient::destroyInstance();
    harness_.stepFrame();

    EXPECT_TRUE(receiver_->replies().empty());
}

TEST_F(HttpClientTest, HandlerMayDestroyTheClient)
{
    http_.queueReply("/a", ScriptedReply::ok("a"));
    http_.queueReply("/b", ScriptedReply::ok("b"));
    // Destroys the client from inside its own delivery. Both answers are ready before the step, so
    // the missing "b" shows that the remaining replies are dropped as well.
    receiver_->setAfterEach([](HttpResponse*) { HttpClient::destroyInstance(); });
    HttpClient::getInstance()->send(request("http://game.test/a", "a"));
    HttpClient::getInstance()->send(request("http://game.test/b", "b"));
    ASSERT_TRUE(http_.waitForAnswers(2));
    harness_.stepFrame();

    EXPECT_THAT(receiver_->tags(), testing::ElementsAre("a"));
}

// Built without request(), so no handler is attached; the transfer happens all the same and the
// frame step copes with having nobody to tell.
TEST_F(HttpClientTest, RequestWithoutAHandlerIsStillTransferred)
{
    HttpRequest* silent = HttpRequest::create();
    silent->setUrl("http://game.test/silent");
    http_.queueReply("/silent", ScriptedReply::ok(""));
    HttpClient::getInstance()->send(silent);
    ASSERT_TRUE(http_.waitForAnswers(1));
    harness_.stepFrame();

    EXPECT_EQ(http_.requests().size(), 1u);
}

TEST_F(HttpClientTest, BodyPastSixteenMebibytesFailsWithOneLogLine)
{
    // 16 * 1024 * 1024 = 16777216 bytes. The limit is inclusive: a body of exactly this size
    // arrives whole, while one byte more turns the reply into a failure with an empty body.
    constexpr size_t kCap = 16u * 1024 * 1024;
    http_.queueReply("/over", ScriptedReply::ok(std::string(kCap + 1, 'x')));
    http_.queueReply("/at", ScriptedReply::ok(std::string(kCap, 'x')));
    HttpClient::getInstance()->send(request("http://game.test/over", "over"));
    HttpClient::getInstance()->send(request("http://game.test/at", "at"));
    ASSERT_TRUE(http_.waitForAnswers(2));
    harness_.stepFrame();

    ASSERT_EQ(receiver_->replies().size(), 2u);
    const support::SeenReply& over = receiver_->replies()[0];
    EXPECT_EQ(over.tag, "over");
    EXPECT_FALSE(over.succeed);
    EXPECT_EQ(over.error, "reply body larger than 16777216 bytes");
    EXPECT_EQ(over.body, "");
    const support::SeenReply& at = receiver_->replies()[1];
    EXPECT_TRUE(at.succeed);
    EXPECT_EQ(at.body.size(), kCap);
    EXPECT_EQ(harness_.logLines(),
              std::vector<std::string>{"net: reply body over 16777216 bytes refused (tag \"over\")"});
}

TEST_F(HttpClientTest, NullRequestIsRefusedWithOneLogLine)
{
    // Nothing is queued for null, so there is no answer to wait for and the log can be read at
    // once.
    HttpClient::getInstance()->send(nullptr);

    EXPECT_THAT(harness_.logLines(), testing::ElementsAre("net: send of a null request"));
}

TEST_F(HttpClientTest, NegativeTimeOutsAreRefusedWithOneLogLineEach)
{
    HttpClient* client = HttpClient::getInstance();
    client->setTimeoutForConnect(15);
    client->setTimeoutForRead(20);
    // A refused value leaves the earlier one in force, so the getters still give 15 and 20.
    client->setTimeoutForConnect(-1);
    client->setTimeoutForRead(-2);

    EXPECT_EQ(client->getTimeoutForConnect(), 15);
    EXPECT_EQ(client->getTimeoutForRead(), 20);
    EXPECT_THAT(harness_.logLines(), testing::ElementsAre("net: negative connect time-out refused (-1)",
                                                          "net: negative read time-out refused (-2)"));
}

}  // namespace
