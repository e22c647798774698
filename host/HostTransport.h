// The host's transport: every transfer goes out through libcurl, the game's built-in loopback
// address mapped to the server the run plays against, and is kept for the report.
#pragma once

#include "host/ServedFault.h"

#include "engine/net/HttpTransport.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace host {

class HostTransport : public engine::HttpTransport {
public:
    // The address the game's settings name for its loopback servers.
    static constexpr const char* kBuiltInBase = "http://127.0.0.1:8080/";

    HostTransport(std::shared_ptr<engine::HttpTransport> inner, std::string targetBase);

    // The next transfer whose URL contains `route` is sent to a port where nothing listens, so
    // its connection is refused; once.
    void refuseOnce(const std::string& route);
    // The refused connection once it was served ("refused" and the route `refuseOnce` named);
    // empty before.
    std::vector<ServedFault> servedFaults() const;
    // The next transfer whose URL contains `route` waits before it goes out, as on a slow
    // network, until `releaseHeld` (or the client's shutdown); the transfers sent after it wait
    // behind it, one at a time as always. Once.
    void holdOnce(const std::string& route);
    void releaseHeld();
    // Whether a transfer is waiting for `releaseHeld` now.
    bool isHolding() const;

    void perform(const engine::HttpTransfer& transfer, Completion done) override;

    std::vector<std::string> urls() const;
    size_t sentCount() const;
    int inFlight() const { return inFlight_.load(); }

private:
    std::shared_ptr<engine::HttpTransport> inner_;
    std::string targetBase_;
    mutable std::mutex mutex_;
    std::string refuseRoute_;
    std::vector<ServedFault> served_;
    std::string holdRoute_;
    bool holding_ = false;
    bool released_ = false;
    std::condition_variable releasedChanged_;
    std::vector<std::string> urls_;
    std::atomic<int> inFlight_{0};
};

}  // namespace host
