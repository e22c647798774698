#include "engine/actions/Animate.h"

#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <algorithm>
#include <cmath>  // std::floor

namespace engine {

namespace {
// In frames: a frame whose turn comes within this of the progress shows now, so stepping in
// frame units does not show it one step late through rounding.
constexpr double kTolerance = 1e-4;
}  // namespace

Animate* Animate::create(Animation* animation)
{
    Animate* animate = new Animate();
    if (!animate->initWithAnimation(animation)) {
        animate->release();
        return nullptr;
    }
    animate->autorelease();
    return animate;
}

bool Animate::initWithAnimation(Animation* animation)
{
    if (!animation) {
        log("actions: Animate needs an animation (null)");
        return false;
    }
    animation_ = animation;
    return ActionInterval::initWithDuration(animation->getDuration());
}

Animate::~Animate() = default;

Animation* Animate::getAnimation() const
{
    return animation_;
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    shown_ = -1;
    if (target && !dynamic_cast<Sprite*>(target)) {
        log("actions: Animate runs only on a sprite (%s)", target->getClassName());
    }
}

void Animate::update(float t)
{
    const auto& frames = animation_->getFrames();
    if (frames.empty()) return;
    int count = static_cast<int>(frames.size());
    int index = static_cast<int>(std::floor(static_cast<double>(t) * count + kTolerance));
    index = std::clamp(index, 0, count - 1);
    // Most steps show the frame already shown: the target is looked at only for a new one (a
    // target that is no sprite never has one shown).
    if (index == shown_) return;
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    shown_ = index;
    sprite->setDisplayFrame(frames[static_cast<size_t>(index)]);
}

Animate* Animate::copy() const
{
    Animate* animate = create(animation_);
    // An overridden duration is part of what the action is.
    if (animate) animate->setDuration(duration_);
    return animate;
}

}  // namespace engine
