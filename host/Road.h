// The road a player takes through the game, played on the running library frame by frame with
// real touches: each step has a name, a limit in game time (the director's clock) and a test
// of whether it was reached. A step whose screen the game does not have yet fails as such.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

class HostPlatform;
class HostTransport;

struct StepOutcome {
    std::string name;
    bool reached = false;
    double gameTime = 0;  // seconds on the director's clock when it was reached or given up
    size_t requests = 0;  // transfers sent so far
    std::string note;     // why it failed
};

class Road {
public:
    Road(HostTransport& transport, HostPlatform& platform, std::string snapshotDir);

    // Plays every step in order and stops at the first one not reached. Each outcome is
    // printed as one line when it is known.
    std::vector<StepOutcome> play();

    // True once `play` reached every step.
    bool completed() const { return completed_; }
    // Game seconds stepped so far.
    double gameTime() const { return gameTime_; }

private:
    struct Step {
        std::string name;
        double limit;
        // Null when the screen is there; else what is missing.
        std::function<const char*()> missing;
        std::function<void()> act;
        std::function<bool()> reached;
    };

    std::vector<Step> steps();
    void stepFrame();
    void snapshot(int index, const std::string& name);

    HostTransport& transport_;
    HostPlatform& platform_;
    std::string snapshotDir_;
    double gameTime_ = 0;
    bool completed_ = false;
};

// One touch down and up at a point in GL coordinates (origin at the lower left), through the
// window as the device delivers it, so the game's touch dispatcher handles it.
void tapAt(float x, float y);

}  // namespace host
