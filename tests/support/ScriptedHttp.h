// The HTTP transport of unit tests: answers from a script, records every request, and can hold
// replies back and release them in any order. Nothing reaches the network.
#pragma once

#include "engine/base/Object.h"
#include "engine/net/HttpTransport.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class HttpResponse;
class Node;
}  // namespace engine

namespace support {

struct ScriptedReply {
    int status = 200;
    bool succeed = true;
    std::string error;
    std::string body;

    // 200, succeeded, with the body.
    static ScriptedReply ok(std::string body);
    // A reply with a status that is not 2xx: not succeeded, error "HTTP status <code>".
    static ScriptedReply httpError(int status, std::string body = std::string());
    // No status (-1), not succeeded, with the transport's error text.
    static ScriptedReply connectionFailure(std::string error = "Couldn't connect to server");
};

// A request as the transport saw it, with the client's time-outs at the time it was sent.
struct RecordedRequest {
    std::string url;
    engine::HttpRequest::Type type = engine::HttpRequest::Type::Get;
    std::string body;
    std::string tag;
    bool hasUserData = false;
    bool cookiePersistence = false;
    int connectTimeout = 0;
    int readTimeout = 0;
};

class ScriptedHttp : public engine::HttpTransport {
public:
    // The next request whose URL contains `urlPart` gets `reply`; replies queued for the same
    // part answer in the order queued. A request nothing matches fails as a connection failure
    // with the error "scripted: no reply for <url>".
    void queueReply(const std::string& urlPart, ScriptedReply reply);

    // While holding, replies are kept back until released; the worker goes on to the next
    // request meanwhile, so replies may come back in any order.
    void setHolding(bool holding);
    // While holding transfers, each transfer itself lasts until released, as one to a slow
    // server does: the worker stays in it, so the client starts nothing else meanwhile. A
    // transfer still held when the client is destroyed ends with it, unanswered.
    void setHoldingTransfers(bool holding);
    // Hands over the held reply of the request with that record index (0 = the first request
    // ever seen), ending its transfer if that is held too; false when that request has no held
    // reply.
    bool release(size_t requestIndex);
    // The same, answering it as a connection failure instead of its scripted reply.
    bool failHeld(size_t requestIndex, const std::string& error = "Couldn't connect to server");
    // Releases every held reply in arrival order.
    void releaseAll();
    size_t heldCount() const;

    std::vector<RecordedRequest> requests() const;
    // Bounded waits for the client's worker (a few seconds at most); false when they ran out.
    bool waitForRequests(size_t count) const;
    // The same within `limit`: a test that a request does not come uses a short one.
    bool waitForRequests(size_t count, std::chrono::milliseconds limit) const;
    // Replies handed to the client so far (a held reply counts once released).
    bool waitForAnswers(size_t count) const;
    // The first `count` requests seen, and each of them answered or held.
    bool waitForSettled(size_t count) const;

    void perform(const engine::HttpTransfer& transfer, Completion done) override;

private:
    struct Rule {
        std::string urlPart;
        ScriptedReply reply;
    };
    struct Held {
        size_t requestIndex;
        ScriptedReply reply;
        Completion done;
    };

    void answer(Completion& done, const ScriptedReply& reply);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Rule> rules_;
    std::vector<RecordedRequest> requests_;
    std::vector<Held> held_;
    bool holding_ = false;
    bool holdingTransfers_ = false;
    size_t answers_ = 0;
};

// A reply as its handler saw it, copied while the response was alive.
struct SeenReply {
    std::string tag;
    int status = 0;
    bool succeed = false;
    std::string error;
    std::string body;
    void* userData = nullptr;
    engine::HttpRequest* request = nullptr;  // not retained
    bool senderWasNull = false;
};

// A reply handler that keeps what it was given, in order.
class ReplyRecorder : public engine::Object {
public:
    static ReplyRecorder* create();
    bool init() { return true; }

    // Sets the recorder as the request's handler.
    void listen(engine::HttpRequest* request);
    void onReply(engine::Node* sender, engine::HttpResponse* response);

    const std::vector<SeenReply>& replies() const { return replies_; }
    std::vector<std::string> tags() const;
    // Called after each reply has been recorded.
    void setAfterEach(std::function<void(engine::HttpResponse* response)> hook) { afterEach_ = std::move(hook); }

private:
    std::vector<SeenReply> replies_;
    std::function<void(engine::HttpResponse* response)> afterEach_;
};

}  // namespace support
