// A data-bound picture (a whole picture or sprite frame) placed by layouts: shown or hidden by its page's data, and
// transparent to touches when its touch is off.
#pragma once

#include "engine/scene/Sprite.h"
#include "framework/WKControlConfig.h"

#include <string>

namespace engine {
class Array;
}

class WKSprite : public engine::Sprite, public WKControlConfig {
public:
    // Empty, touch on; autoreleased, or null when it does not initialise.
    static WKSprite* create();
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
