// The busy indicator: covers the top layer and takes every touch while requests run, shows a
// spinning wheel after 1.2 s and gives up on the network 18 s after the wheel came up. Shows and
// hides are counted, so overlapping requests keep it up until the last one ends.
#pragma once

#include "engine/scene/Node.h"

class WKActivityIndicator : public engine::Node {
public:
    static constexpr int kWheelTag = 1001;
    static constexpr int kZOrder = 201;
    static constexpr float kWheelDelay = 1.2f;
    static constexpr float kTimeoutDelay = 18.0f;

    // Where the indicator lives: the main scene supplies its top layer at start-up. Until then
    // (or when the function answers null) a new indicator stays out of the scene graph.
    using ParentSource = engine::Node* (*)();
    static void setParentSource(ParentSource source);

    // The one indicator, made on first use, idle and hidden, added to the parent at z 201.
    static WKActivityIndicator* sharedIndicator();
    // Removes and destroys the indicator with its pending steps; harmless when none exists.
    static void killInstance();

    WKActivityIndicator();
    bool init() override;

    // Shows not yet matched by hides.
    virtual unsigned getIndicatorRetainCount() const { return indicatorRetainCount_; }
    virtual void setIndicatorRetainCount(unsigned count) { indicatorRetainCount_ = count; }

    // One more busy request: visible and swallowing touches; the wheel at once when `now`,
    // else after 1.2 s (a pending wheel keeps its first due time).
    void show(bool now);
    // One request fewer (never below 0); at 0 the indicator goes idle.
    void hide();
    // The timed steps: the wheel comes up; the wait is given up on.
    void step2(float dt = 0);
    void showTimeoutMessage(float dt = 0);

    int getCount() const { return static_cast<int>(indicatorRetainCount_); }
    bool isShowing() const { return indicatorRetainCount_ > 0; }
    engine::Node* getWheel() const;

private:
    void goIdle();

    unsigned indicatorRetainCount_ = 0;
    // Requests the time-out gave up on whose own hides are still to come: those hides must not
    // take down a request that is still running.
    unsigned lateHides_ = 0;
};
