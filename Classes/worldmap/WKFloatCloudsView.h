// A transparent layer of clouds drifting from the left edge to the right at random heights and
// speeds, a new one every 8 to 11 seconds; it never takes a touch.
#pragma once

#include "framework/WKView.h"

class WKFloatCloudsView : public WKView {
public:
    // The window's size.
    static WKFloatCloudsView* create();
    static WKFloatCloudsView* create(const engine::Size& size);

    bool init() override;
    virtual bool init(const engine::Size& size);
    const char* getClassName() const override;
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

    // One cloud now, the next after 8 to 11 seconds.
    void addCloudCall(engine::Node* node = nullptr);
    void addCloud();
    void moveCloudFinished(engine::Node* node);
};
