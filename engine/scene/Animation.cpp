/*
 * Fills a list of sprite frames that share one delay and works out the total time from them. The
 * factories return autoreleased objects, so a caller that wants to keep one has to retain it.
 * Filling from an array starts the list afresh, while adding a single frame appends to it.
 */
#include "engine/scene/Animation.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Animation* Animation::create()
{
    return createAutoreleased<Animation>();
}

Animation* Animation::create(Array* frames, float delayPerUnit)
{
    auto* animation = new Animation();
    animation->initWithSpriteFrames(frames, delayPerUnit);
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(Array* frames, float delay)
{
    return create(frames, delay);
}

Animation::Animation() = default;
Animation::~Animation() = default;

bool Animation::initWithSpriteFrames(Array* frames, float delay)
{
    frames_.clear();
    delayPerUnit_ = delay;
    if (!frames) return true;
    unsigned skipped = 0;
    for (Object* object : *frames) {
        // The cast gives null for a null element too, so nulls are counted as skipped.
        if (auto* frame = dynamic_cast<SpriteFrame*>(object)) {
            frames_.emplace_back(frame);
        } else {
            ++skipped;
        }
    }
    if (skipped) log("animation: skipped %u elements that are not sprite frames", skipped);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (frame) frames_.emplace_back(frame);
}

float Animation::getDuration() const
{
    // Worked out on each call, so later frames or a new delay count at once: 4 frames at 0.25 give
    // 1.
    return static_cast<float>(frames_.size()) * delayPerUnit_;
}

}  // namespace engine
