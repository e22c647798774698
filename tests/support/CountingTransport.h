// A transport that passes transfers on and counts the finished ones, so a test can wait for
// the HTTP worker without sleeping.
#pragma once

#include "engine/net/HttpTransport.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

namespace support {

class CountingTransport : public engine::HttpTransport {
public:
    explicit CountingTransport(std::shared_ptr<engine::HttpTransport> inner) : inner_(std::move(inner)) {}

    void perform(const engine::HttpTransfer& transfer, Completion done) override
    {
        inner_->perform(transfer, std::move(done));
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++finished_;
        }
        changed_.notify_all();
    }

    // False when fewer than `count` transfers finished within 30 seconds.
    bool waitForFinished(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return finished_ >= count; });
    }

private:
    std::shared_ptr<engine::HttpTransport> inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t finished_ = 0;
};

}  // namespace support
