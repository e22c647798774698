/*
 * Carries requests from the main thread to one worker and brings the results back. `send` copies a
 * request into a job and keeps the request and its target in `inFlight_` under the same id. The
 * worker takes jobs in order and hands each to its transport, whose completion queues the result
 * and asks the scheduler to run `deliverNext` on the main thread. There the id leads back to the
 * entry and its handler. The queues and stop flags are shared under one mutex, while `inFlight_`
 * stays on the main thread and needs no lock.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpTransport.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <utility>

namespace engine {

// What the worker and the completions share with the main thread. It holds plain values only,
// so whichever thread lets go of it last may destroy it.
struct HttpClient::Shared {
    // Carries its own transport, so replacing the client's transport does not affect requests
    // already queued.
    struct Job {
        uint64_t id = 0;
        HttpTransfer transfer;
        std::shared_ptr<HttpTransport> transport;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::deque<std::pair<uint64_t, HttpResult>> finished;
    bool stopping = false;
    bool closed = false;  // set once the client is gone: completions are dropped
    std::atomic<bool> cancelled{false};
    Scheduler* scheduler = nullptr;  // kept alive by the client's reference until `closed`
    HttpClient* owner = nullptr;     // read and cleared on the main thread only
};

// A request between `send` and its handler. The target is retained so that it outlives the call.
struct HttpClient::InFlight {
    uint64_t id = 0;
    Ref<HttpRequest> request;
    Ref<Object> target;
    HttpResponseSelector selector = nullptr;
};

namespace {
HttpClient* instance = nullptr;
}  // namespace

// --- Worker side ---

void HttpClient::runWorker(std::shared_ptr<Shared> shared)
{
    for (;;) {
        Shared::Job job;
        {
            // The lock covers only taking the job. Holding it during `perform` would deadlock a
            // transport that finishes before returning, because the completion locks the same
            // mutex.
            std::unique_lock<std::mutex> lock(shared->mutex);
            shared->wake.wait(lock, [&] { return shared->stopping || !shared->jobs.empty(); });
            // Checked before the queue is read, so jobs still waiting at a stop are never started.
            if (shared->stopping) return;
            job = std::move(shared->jobs.front());
            shared->jobs.pop_front();
        }
        // The flag lives in `Shared`, which this thread's own pointer keeps alive throughout the
        // transfer.
        job.transfer.cancelled = &shared->cancelled;
        HttpTransport::Completion done = makeCompletion(shared, job.id);
        if (job.transport) {
            job.transport->perform(job.transfer, done);
        } else {
            HttpResult result;
            result.error = "net: no transport installed";
            done(std::move(result));
        }
    }
}

// The callback holds `Shared` weakly, so a transport that keeps it for later does not prolong the
// client's state. The `called` flag is on the heap because copies of the function must share it.
std::function<void(HttpResult)> HttpClient::makeCompletion(const std::shared_ptr<Shared>& shared, uint64_t id)
{
    std::weak_ptr<Shared> weak = shared;
    auto called = std::make_shared<std::atomic<bool>>(false);
    return [weak, id, called](HttpResult result) {
        // The atomic exchange lets one caller through, even when two threads finish the same
        // transfer at once.
        if (called->exchange(true)) return;
        std::shared_ptr<Shared> shared = weak.lock();
        if (!shared) return;
        std::lock_guard<std::mutex> lock(shared->mutex);
        // Checked under the lock that the destructor takes to set `closed`, so the scheduler
        // cannot be released while it is being used below.
        if (shared->closed || !shared->scheduler) return;
        shared->finished.emplace_back(id, std::move(result));
        // One hand-over per finished reply; each takes the oldest, so they run in finishing order.
        shared->scheduler->performFunctionInMainThread([weak] {
            std::shared_ptr<Shared> alive = weak.lock();
            if (alive && alive->owner) alive->owner->deliverNext();
        });
    };
}

// --- Main thread side ---

HttpClient* HttpClient::getInstance()
{
    // A transfer still running when the process ends is stopped before the statics go.
    static const bool stopsAtExit = std::atexit(&HttpClient::stopWorkerAtExit) == 0;
    (void)stopsAtExit;
    if (!instance) {
        instance = new HttpClient();
        registerSingleton(&HttpClient::destroyInstance);
    }
    return instance;
}

void HttpClient::destroyInstance()
{
    HttpClient* dying = instance;
    // Cleared before the delete, so `getInstance` called from a destructor makes a new client
    // instead of returning the dying one.
    instance = nullptr;
    delete dying;
}

void HttpClient::stopWorkerAtExit()
{
    if (instance) instance->stopWorker();
}

HttpClient::HttpClient() : shared_(std::make_shared<Shared>())
{
    shared_->owner = this;
}

HttpClient::~HttpClient()
{
    // From here on, hand-overs already waiting in the scheduler find no owner and do nothing.
    shared_->owner = nullptr;
    stopWorker();
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->closed = true;
        shared_->jobs.clear();
        shared_->finished.clear();
    }
    // Releasing requests and targets last: their destructors may reach for the client again.
    std::vector<InFlight> dropped;
    dropped.swap(inFlight_);
}

void HttpClient::stopWorker()
{
    {
        // Changing `stopping` under the mutex keeps the worker from missing the wake-up between
        // its test and its wait. The lock is dropped before the join because a cancelled
        // transfer's completion needs it.
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->stopping = true;
        shared_->cancelled = true;
    }
    shared_->wake.notify_all();
    // The test allows a call before the first send, when no thread exists, and a repeated call
    // after the join.
    if (worker_.joinable()) worker_.join();
}

void HttpClient::setTimeoutForConnect(int seconds)
{
    if (seconds < 0) {
        log("net: negative connect time-out refused (%d)", seconds);
        return;
    }
    connectTimeout_ = seconds;
}

void HttpClient::setTimeoutForRead(int seconds)
{
    if (seconds < 0) {
        log("net: negative read time-out refused (%d)", seconds);
        return;
    }
    readTimeout_ = seconds;
}

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport)
{
    transport_ = std::move(transport);
}

void HttpClient::send(HttpRequest* request)
{
    if (!request) {
        log("net: send of a null request");
        return;
    }
    if (!scheduler_) {
        scheduler_ = Director::getInstance()->getScheduler();
        // Completions read this pointer on other threads, so it is published under the lock.
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->scheduler = scheduler_;
    }

    InFlight entry;
    // Ids start at 1 and are not reused, and the counter doubles as the number of requests sent.
    entry.id = ++nextId_;
    entry.request = request;
    entry.target = request->getTarget();
    entry.selector = request->getSelector();

    Shared::Job job;
    job.id = entry.id;
    job.transport = transport_;
    HttpTransfer& transfer = job.transfer;
    transfer.url = request->getUrl();
    transfer.type = request->getRequestType();
    // Copies the bytes, so the worker never reads the request itself.
    transfer.body.assign(request->getRequestData(), request->getRequestData() + request->getRequestDataSize());
    transfer.tag = request->getTag();
    transfer.hasUserData = request->getUserData() != nullptr;
    transfer.cookiePersistence = request->getCookiePersistence();
    transfer.connectTimeout = connectTimeout_;
    transfer.readTimeout = readTimeout_;

    inFlight_.push_back(std::move(entry));
    // The thread starts with the first send and then serves later ones.
    if (!worker_.joinable()) worker_ = std::thread(&HttpClient::runWorker, shared_);
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->jobs.push_back(std::move(job));
    }
    shared_->wake.notify_one();
}

void HttpClient::deliverNext()
{
    std::pair<uint64_t, HttpResult> done;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        if (shared_->finished.empty()) return;
        done = std::move(shared_->finished.front());
        shared_->finished.pop_front();
    }
    // The entry leaves the list before the handler runs, because a handler that sends again may
    // reallocate the vector. This local keeps the request and target alive until the method
    // returns.
    InFlight entry;
    for (auto it = inFlight_.begin(); it != inFlight_.end(); ++it) {
        if (it->id == done.first) {
            entry = std::move(*it);
            inFlight_.erase(it);
            break;
        }
    }
    if (!entry.request) return;

    // Applies the cap to results from every transport, and logs here because transports must not.
    if (refuseOversizedBody(done.second))
        log("net: reply body over %zu bytes refused (tag \"%s\")", kMaxReplyBodyBytes, entry.request->getTag());

    HttpResponse* response = HttpResponse::create(entry.request);
    response->setResponseCode(done.second.status);
    response->setSucceed(done.second.succeed);
    response->setErrorBuffer(done.second.error);
    response->setBodyTooLarge(done.second.bodyTooLarge);
    response->setResponseData(std::move(done.second.body));
    // The handler may send again or even destroy the client: nothing below touches `this`.
    if (entry.target && entry.selector) (entry.target.get()->*entry.selector)(nullptr, response);
}

}  // namespace engine
