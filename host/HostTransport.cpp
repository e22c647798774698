/*
 * Wraps another transport: each transfer is logged, possibly held back, has its base address
 * swapped and is then handed to the inner transport. Refusals and holds are armed by route and
 * disarm themselves on the first match. The mutex guards routes, flags and logs, while the
 * in-flight count is atomic and read without it. A hold blocks the thread that calls `perform`, so
 * the release has to come from another one.
 */
#include "host/HostTransport.h"

#include <chrono>
#include <cstring>

namespace host {

namespace {
// Port 9 (discard) is not served on loopback, so a connection there is refused at once.
const char kRefusingBase[] = "http://127.0.0.1:9/";
}  // namespace

HostTransport::HostTransport(std::shared_ptr<engine::HttpTransport> inner, std::string targetBase)
    : inner_(std::move(inner)), targetBase_(std::move(targetBase))
{
}

void HostTransport::refuseOnce(const std::string& route)
{
    std::lock_guard<std::mutex> lock(mutex_);
    refuseRoute_ = route;
}

std::vector<ServedFault> HostTransport::servedFaults() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return served_;
}

void HostTransport::holdOnce(const std::string& route)
{
    std::lock_guard<std::mutex> lock(mutex_);
    holdRoute_ = route;
    // Forgets an earlier release, which would otherwise let the new hold through at once.
    released_ = false;
}

void HostTransport::releaseHeld()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Also disarms a hold that no transfer has met yet.
        holdRoute_.clear();
        released_ = true;
    }
    releasedChanged_.notify_all();
}

bool HostTransport::isHolding() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return holding_;
}

void HostTransport::perform(const engine::HttpTransfer& transfer, Completion done)
{
    engine::HttpTransfer mapped = transfer;
    const size_t builtIn = std::strlen(kBuiltInBase);
    // Counted before any hold, so a held transfer is in flight too.
    ++inFlight_;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        urls_.push_back(transfer.url);
        if (!holdRoute_.empty() && transfer.url.find(holdRoute_) != std::string::npos) {
            holdRoute_.clear();
            holding_ = true;
            // Looked at now and then as well: a client shutting down never calls `releaseHeld`.
            const auto stopped = [&] { return released_ || (transfer.cancelled && transfer.cancelled->load()); };
            // The wait gives up the mutex, so the other methods keep working during a hold.
            // Nothing notifies on cancellation; the 20 ms timeout is what notices it.
            while (!releasedChanged_.wait_for(lock, std::chrono::milliseconds(20), stopped)) {
            }
            holding_ = false;
        }
        if (mapped.url.compare(0, builtIn, kBuiltInBase) == 0) {
            std::string base = targetBase_;
            if (!refuseRoute_.empty() && mapped.url.find(refuseRoute_) != std::string::npos) {
                served_.push_back({"refused", refuseRoute_});
                refuseRoute_.clear();
                base = kRefusingBase;
            }
            // The rest of the URL is appended as it is, so "root/start.action" needs a base that
            // ends in a slash.
            mapped.url = base + mapped.url.substr(builtIn);
        }
    }
    inner_->perform(mapped, [this, done = std::move(done)](engine::HttpResult result) mutable {
        // Lowered before `done` runs, so the completion no longer sees its own transfer as in
        // flight.
        --inFlight_;
        done(std::move(result));
    });
}

std::vector<std::string> HostTransport::urls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return urls_;
}

size_t HostTransport::sentCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return urls_.size();
}

}  // namespace host
