// How the HTTP client's worker moves bytes: the interface, and what goes in and comes out.
#pragma once

#include "engine/net/HttpRequest.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// A copy of a request's fields taken when it was sent, plus the client's settings at that time.
// Plain values only: the worker thread never touches engine objects.
struct HttpTransfer {
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::Get;
    std::vector<char> body;
    std::string tag;
    bool hasUserData = false;
    bool cookiePersistence = false;
    int connectTimeout = 0;  // seconds; 0 = none
    int readTimeout = 0;     // seconds without any data arriving; 0 = none
    // Set when the client is being destroyed: a transport stops what it is doing soon after.
    const std::atomic<bool>* cancelled = nullptr;
};

// The largest reply body a transfer accepts. Real replies stay under a megabyte; a larger body
// is refused so that no server can make the client hold unbounded memory.
constexpr size_t kMaxReplyBodyBytes = 16u * 1024 * 1024;

struct HttpResult {
    int status = -1;  // -1 when no status was received
    bool succeed = false;
    std::string error;
    std::vector<char> body;
    bool bodyTooLarge = false;  // the transport stopped reading at `kMaxReplyBodyBytes`
};

// Turns a result whose body went past `kMaxReplyBodyBytes` into a failure with no body and the
// error text "reply body larger than <cap> bytes"; true when it did so (the caller logs it).
bool refuseOversizedBody(HttpResult& result);

class HttpTransport {
public:
    // Called once per transfer; may be called from any thread, later calls are ignored.
    using Completion = std::function<void(HttpResult result)>;

    virtual ~HttpTransport();

    // Runs on the client's worker, one transfer at a time in send order. A real transport calls
    // `done` before it returns; a scripted one may keep it and call it later, in any order.
    // Must not log: the log sink belongs to the main thread.
    virtual void perform(const HttpTransfer& transfer, Completion done) = 0;
};

}  // namespace engine
