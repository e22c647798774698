/*
 * Hides a bound picture once it is given a condition to wait for, and lets its touch switch take
 * the picture and everything inside it out of hit testing.
 */
#include "widgets/WKSprite.h"

#include "engine/base/Array.h"

WKSprite* WKSprite::create() { return engine::createAutoreleased<WKSprite>(); }

const char* WKSprite::getClassName() const { return "WKSprite"; }

void WKSprite::setShowConditions(engine::Array* conditions)
{
    WKControlConfig::setShowConditions(conditions);
    // No conditions would never show it again.
    if (conditions && conditions->count() > 0) setVisible(false);
}

void WKSprite::setShowWhenExistsKey(const std::string& keys)
{
    WKControlConfig::setShowWhenExistsKey(keys);
    // An empty text leaves the visibility as it is.
    if (!keys.empty()) setVisible(false);
}

engine::Node* WKSprite::hitTest(engine::Touch* touch, engine::Event* event)
{
    return touchEnabled_ ? engine::Sprite::hitTest(touch, event) : nullptr;
}
