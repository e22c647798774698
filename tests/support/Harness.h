// The test harness: log capture, a temporary writable folder, the fixture root, and on
// destruction a reset of every singleton and a check that no object was leaked.
#pragma once

#include "engine/runtime/Clock.h"

#include <string>
#include <vector>

namespace support {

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

private:
    HarnessOptions options_;
    std::vector<std::string> logLines_;
    std::string writablePath_;
    long liveAtStart_ = 0;
    engine::ManualClock clock_;
};

// Reads a whole file; empty when missing.
std::string readFile(const std::string& path);

}  // namespace support
