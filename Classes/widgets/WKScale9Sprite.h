// A data-bound picture (a nine-slice picture) placed by layouts: shown or hidden by its page's data, and
// transparent to touches when its touch is off.
#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "framework/WKControlConfig.h"

#include <string>

namespace engine {
class Array;
}

class WKScale9Sprite : public engine::Scale9Sprite, public WKControlConfig {
public:
    // Empty, touch on; autoreleased, or null when it does not initialise.
    static WKScale9Sprite* create();
    const char* getClassName() const override;

    // Stored, and a non-empty condition hides the picture until a data reload shows it.
    void setShowConditions(engine::Array* conditions) override;
    void setShowWhenExistsKey(const std::string& keys) override;

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    // The node's hit test while touch is on; with touch off neither the picture nor anything
    // inside it is hit, so touches reach what lies below.
    engine::Node* hitTest(engine::Touch* touch, engine::Event* event) override;

private:
    bool touchEnabled_ = true;
};
