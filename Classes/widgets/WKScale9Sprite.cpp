/*
 * Hides a data-bound picture as soon as it is given a non-empty display condition, and returns no
 * hit while its touch switch is off.
 */
#include "widgets/WKScale9Sprite.h"

#include "engine/base/Array.h"

WKScale9Sprite* WKScale9Sprite::create() { return engine::createAutoreleased<WKScale9Sprite>(); }

const char* WKScale9Sprite::getClassName() const { return "WKScale9Sprite"; }

void WKScale9Sprite::setShowConditions(engine::Array* conditions)
{
    WKControlConfig::setShowConditions(conditions);
    // No conditions would never show it again.
    if (conditions && conditions->count() > 0) setVisible(false);
}

void WKScale9Sprite::setShowWhenExistsKey(const std::string& keys)
{
    WKControlConfig::setShowWhenExistsKey(keys);
    // An empty key string leaves the visibility alone; it does not bring back a picture hidden
    // earlier.
    if (!keys.empty()) setVisible(false);
}

engine::Node* WKScale9Sprite::hitTest(engine::Touch* touch, engine::Event* event)
{
    return touchEnabled_ ? engine::Scale9Sprite::hitTest(touch, event) : nullptr;
}
