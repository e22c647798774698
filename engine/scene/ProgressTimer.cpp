/*
 * Keeps a sprite together with a percentage from 0 to 100; the code here holds that state and
 * draws nothing itself. The sprite is held through a member and is not added as a child here, so
 * opacity and colour are passed on to it explicitly.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

#include <cstdio>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        timer->release();
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

ProgressTimer::ProgressTimer() = default;
ProgressTimer::~ProgressTimer() = default;

bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    if (!sprite) {
        log("progress timer: no sprite to show");
        return false;
    }
    sprite_ = sprite;
    percentage_ = 0;
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(sprite->getContentSize());
    return true;
}

const char* ProgressTimer::getClassName() const
{
    return "ProgressTimer";
}

std::string ProgressTimer::describeForDump() const
{
    char line[64];
    std::snprintf(line, sizeof line, "type=%d percentage=%g", static_cast<int>(type_),
                  static_cast<double>(percentage_));
    return line;
}

void ProgressTimer::setPercentage(float percentage)
{
    // The negated test sends NaN here along with zero and negatives, since a comparison with NaN
    // is false. Written as percentage <= 0, it would let NaN reach the other branch and come out
    // as 100.
    if (!(percentage > 0)) {
        percentage_ = 0;
    } else {
        percentage_ = percentage < 100 ? percentage : 100;
    }
}

Sprite* ProgressTimer::getSprite() const
{
    return sprite_;
}

void ProgressTimer::setOpacity(uint8_t opacity)
{
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

void ProgressTimer::setColor(const Color3B& color)
{
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

}  // namespace engine
