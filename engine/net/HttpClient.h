// The process's one HTTP client: requests go out on a worker thread one at a time in send
// order; replies come back to their handlers on the main thread during the frame step. Every
// call is made on the main thread.
#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

class HttpRequest;
struct HttpResult;
class HttpTransport;
class Object;
class Scheduler;

class HttpClient {
public:
    // Made and registered for reset on first use; without a transport every request fails.
    static HttpClient* getInstance();
    // Stops the worker (a transfer under way is cancelled) and drops undelivered replies:
    // no handler runs after this.
    static void destroyInstance();

    // Asynchronous and never failing towards the caller: every request gets exactly one reply,
    // failures included, handed to its handler through the scheduler's main-thread queue in the
    // order the transfers finished. The request (and its handler's target) is retained until
    // then; the same request may be sent again once its reply has come.
    void send(HttpRequest* request);

    // Client-wide, in whole seconds, read when a request is sent; 0 means no limit, negative
    // values are refused. The read time-out is the longest wait with no data arriving.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const { return connectTimeout_; }
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const { return readTimeout_; }

    // Requests sent since the client was made (failures included).
    uint64_t getSentCount() const { return nextId_; }
    // Used for requests sent from now on (libcurl on the host and the device, scripted in tests).
    void setTransport(std::shared_ptr<HttpTransport> transport);
    const std::shared_ptr<HttpTransport>& getTransport() const { return transport_; }

private:
    struct Shared;
    struct InFlight;

    HttpClient();
    ~HttpClient();
    void stopWorker();
    static void stopWorkerAtExit();
    void deliverNext();
    static void runWorker(std::shared_ptr<Shared> shared);
    static std::function<void(HttpResult)> makeCompletion(const std::shared_ptr<Shared>& shared, uint64_t id);

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<HttpTransport> transport_;
    Ref<Scheduler> scheduler_;  // taken from the director at the first send
    std::vector<InFlight> inFlight_;  // in send order; main thread only
    uint64_t nextId_ = 0;
    int connectTimeout_ = 30;
    int readTimeout_ = 60;
    std::thread worker_;
};

}  // namespace engine
