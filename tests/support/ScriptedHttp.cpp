/*
 * Plays the server for the HTTP client: each transfer is recorded, matched against queued rules,
 * and then answered at once or parked until a test releases it. The client's worker runs the
 * transfers while the test thread queues, releases and waits, so the shared lists, flags and
 * answer count are guarded by one mutex. A condition variable wakes waiters when a request is
 * recorded or an answer delivered. A separate recorder object serves as response handler and
 * copies what arrives.
 */
#include "support/ScriptedHttp.h"

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/net/HttpResponse.h"

#include <chrono>
#include <utility>

namespace support {

namespace {
// The longest a wait without its own limit blocks before it gives up and returns false.
constexpr std::chrono::seconds kWorkerWait{5};
// How often a held transfer looks whether the client is being destroyed.
constexpr std::chrono::milliseconds kCancelPoll{10};
}  // namespace

ScriptedReply ScriptedReply::ok(std::string body)
{
    ScriptedReply reply;
    reply.body = std::move(body);
    return reply;
}

ScriptedReply ScriptedReply::httpError(int status, std::string body)
{
    ScriptedReply reply;
    reply.status = status;
    reply.succeed = false;
    reply.error = "HTTP status " + std::to_string(status);
    reply.body = std::move(body);
    return reply;
}

ScriptedReply ScriptedReply::connectionFailure(std::string error)
{
    ScriptedReply reply;
    reply.status = -1;
    reply.succeed = false;
    reply.error = std::move(error);
    return reply;
}

void ScriptedHttp::queueReply(const std::string& urlPart, ScriptedReply reply)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A rule serves one request, as the transfer that matches it removes it. To answer two
    // requests for the same URL, queue two replies.
    rules_.push_back({urlPart, std::move(reply)});
}

void ScriptedHttp::setHolding(bool holding)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Read when a request arrives, so turning it off does not release replies already held.
    holding_ = holding;
}

void ScriptedHttp::setHoldingTransfers(bool holding)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Also holds the reply, whatever the other flag says. Turning it off does not end a transfer
    // that is already waiting.
    holdingTransfers_ = holding;
}

void ScriptedHttp::answer(Completion& done, const ScriptedReply& reply)
{
    engine::HttpResult result;
    result.status = reply.status;
    result.succeed = reply.succeed;
    result.error = reply.error;
    result.body.assign(reply.body.begin(), reply.body.end());
    // Called without the mutex, so client code run by the completion may use this transport
    // without deadlock. The count rises only afterwards, so a thread woken by it knows the
    // completion has returned.
    done(std::move(result));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++answers_;
    }
    changed_.notify_all();
}

void ScriptedHttp::perform(const engine::HttpTransfer& transfer, Completion done)
{
    RecordedRequest record;
    record.url = transfer.url;
    record.type = transfer.type;
    record.body.assign(transfer.body.begin(), transfer.body.end());
    record.tag = transfer.tag;
    record.hasUserData = transfer.hasUserData;
    record.cookiePersistence = transfer.cookiePersistence;
    record.connectTimeout = transfer.connectTimeout;
    record.readTimeout = transfer.readTimeout;

    ScriptedReply reply = ScriptedReply::connectionFailure("scripted: no reply for " + transfer.url);
    bool hold = false;
    bool holdTransfer = false;
    size_t index = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = rules_.begin(); it != rules_.end(); ++it) {
            // The first match in queue order wins, even when a later rule has a longer, more
            // specific part.
            if (transfer.url.find(it->urlPart) != std::string::npos) {
                reply = std::move(it->reply);
                rules_.erase(it);
                break;
            }
        }
        // Taken under the same lock as the append, so the index stays equal to the request's
        // position in the recorded list.
        index = requests_.size();
        requests_.push_back(std::move(record));
        holdTransfer = holdingTransfers_;
        hold = holding_ || holdTransfer;
        // Parked in the same locked section that records the request, so a test that has seen the
        // request can release it immediately. The reply and completion are copied because the
        // local ones are still used when nothing is held.
        if (hold) held_.push_back({index, reply, done});
    }
    changed_.notify_all();
    if (!hold) {
        answer(done, reply);
        return;
    }
    // With only the reply held, the worker is free again here, and the completion stays in the
    // held list.
    if (!holdTransfer) return;
    // Stays on the worker until `release` has taken the reply, or the client goes away.
    auto isHeld = [this, index] {
        // Reads the held list without locking, so the caller must own the mutex. The loop below
        // does: the timed wait gives it up while sleeping and takes it back before returning.
        for (const Held& held : held_) {
            if (held.requestIndex == index) return true;
        }
        return false;
    };
    std::unique_lock<std::mutex> lock(mutex_);
    while (isHeld()) {
        // The flag is optional, so the pointer is tested first. On cancellation the entry is
        // removed without calling its completion, and a later release of that index returns false.
        if (transfer.cancelled && transfer.cancelled->load()) {
            for (auto it = held_.begin(); it != held_.end(); ++it) {
                if (it->requestIndex == index) {
                    held_.erase(it);
                    break;
                }
            }
            return;
        }
        // Delivered answers notify this wait, but setting the cancel flag does not, so the timeout
        // makes the loop look at the flag regularly.
        changed_.wait_for(lock, kCancelPoll);
    }
}

bool ScriptedHttp::release(size_t requestIndex)
{
    Held taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = held_.begin();
        while (it != held_.end() && it->requestIndex != requestIndex) ++it;
        if (it == held_.end()) return false;
        taken = std::move(*it);
        // Removing the entry under the lock ensures that one reply is delivered once, even if two
        // threads release the same index.
        held_.erase(it);
    }
    answer(taken.done, taken.reply);
    return true;
}

bool ScriptedHttp::failHeld(size_t requestIndex, const std::string& error)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        bool found = false;
        for (Held& held : held_) {
            if (held.requestIndex == requestIndex) {
                held.reply = ScriptedReply::connectionFailure(error);
                found = true;
            }
        }
        // Leaves the scope, and with it the lock, before calling release, which locks the same
        // non-recursive mutex.
        if (!found) return false;
    }
    return release(requestIndex);
}

void ScriptedHttp::releaseAll()
{
    std::vector<Held> taken;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Empties the list in one step; replies parked while the loop below is answering stay held
        // for a later call.
        taken.swap(held_);
    }
    for (Held& held : taken) answer(held.done, held.reply);
}

size_t ScriptedHttp::heldCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return held_.size();
}

std::vector<RecordedRequest> ScriptedHttp::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

bool ScriptedHttp::waitForRequests(size_t count) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kWorkerWait, [&] { return requests_.size() >= count; });
}

bool ScriptedHttp::waitForRequests(size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
}

bool ScriptedHttp::waitForAnswers(size_t count) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kWorkerWait, [&] { return answers_ >= count; });
}

// A request counts as settled once its answer is delivered or its reply is parked. With three
// requests seen, one answered and two held, a count of 3 is met; if one completion is still
// running, the sum is 2 and the wait goes on.
bool ScriptedHttp::waitForSettled(size_t count) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kWorkerWait,
                             [&] { return requests_.size() >= count && answers_ + held_.size() >= count; });
}

ReplyRecorder* ReplyRecorder::create()
{
    return engine::createAutoreleased<ReplyRecorder>();
}

void ReplyRecorder::listen(engine::HttpRequest* request)
{
    request->setResponseCallback(this, engine::selector<engine::HttpResponseSelector>(&ReplyRecorder::onReply));
}

void ReplyRecorder::onReply(engine::Node* sender, engine::HttpResponse* response)
{
    SeenReply seen;
    seen.request = response->getHttpRequest();
    seen.tag = seen.request->getTag();
    seen.status = response->getResponseCode();
    seen.succeed = response->isSucceed();
    seen.error = response->getErrorBuffer();
    seen.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
    seen.userData = seen.request->getUserData();
    seen.senderWasNull = sender == nullptr;
    // Stored before the hook runs, so the hook already finds this reply in the recorded list.
    replies_.push_back(std::move(seen));
    if (afterEach_) afterEach_(response);
}

std::vector<std::string> ReplyRecorder::tags() const
{
    std::vector<std::string> tags;
    for (const SeenReply& seen : replies_) tags.push_back(seen.tag);
    return tags;
}

}  // namespace support
