// The test harness: log capture, a temporary writable folder, the fixture root, and on
// destruction a reset of every singleton and a check that no object was leaked.
#pragma once

#include "engine/runtime/Clock.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace support {

class ScriptedHttp;

struct HarnessOptions {
    float winWidth = 960;
    float winHeight = 640;
    int dpi = 160;
    bool checkLeaks = true;  // live engine objects must return to their count at start
};

class Harness {
public:
    explicit Harness(HarnessOptions options = HarnessOptions());
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Every line logged since the harness started (or since `clearLog`).
    const std::vector<std::string>& logLines() const { return logLines_; }
    void clearLog() { logLines_.clear(); }
    bool logged(const std::string& part) const;

    // A fresh folder for this test, ending in "/", removed afterwards.
    const std::string& writablePath() const { return writablePath_; }
    // tests/fixtures, ending in "/".
    static std::string fixtureRoot();
    // The folder of outside samples shared by the project (layout files), ending in "/".
    static std::string sharedRoot();

    // Releases what was autoreleased so far.
    void drain();

    // The wall clock in force during the test (starts at 1,400,000,000 s, UTC offset 0).
    engine::ManualClock& clock() { return clock_; }

    const HarnessOptions& options() const { return options_; }

    // The director is booted with the options' window size (animation interval 1/30) and runs
    // an empty scene from the start; add the nodes under test to it so that they run.
    engine::Scene* scene() const;
    // Director frame steps (each drains the autorelease pool at its end).
    void stepFrame(float dt = 1.0f / 30);
    void stepFrames(int count, float dt = 1.0f / 30);
    // One finger through the window, in GL coordinates (origin at the bottom-left corner);
    // `id` is the platform's finger id.
    void touchBegan(int id, float x, float y);
    void touchMoved(int id, float x, float y);
    void touchEnded(int id, float x, float y);
    void touchCancelled(int id, float x, float y);

    // How many requests the transport has seen once it has seen every one the HTTP client has
    // sent so far; runs no frame. A request that was not sent is known at once, without a wait.
    size_t sentRequests();
    // Hands the answer of every request sent so far to its handler, frame by frame, until a
    // frame sends nothing new (held replies stay held); returns `sentRequests()`. Tests that
    // count requests run this after the start-up, so that they count only their own.
    size_t settleRequests();

    // The HTTP client's transport for the test: scripted, so no request reaches the network.
    // (The audio engine and the JNI recorder are singletons: the kill at the end resets them.)
    ScriptedHttp& http() { return *http_; }

private:
    HarnessOptions options_;
    std::vector<std::string> logLines_;
    std::string writablePath_;
    long liveAtStart_ = 0;
    engine::ManualClock clock_;
    std::shared_ptr<ScriptedHttp> http_;
};

// Reads a whole file; empty when missing.
std::string readFile(const std::string& path);

}  // namespace support
