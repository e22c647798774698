// Plays a frame animation on a sprite: each frame shown for an equal share of the duration.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

class Animation;

// Lasts the animation's duration (frames × delay) unless `setDuration` changes it; the frames
// then spread evenly over the new duration. Frame i of n shows from t = i / n; the sprite keeps
// the last frame at the end. An animation without frames changes nothing. A target that is not a
// sprite is left alone (one log line). May be run again once stopped.
class Animate : public ActionInterval {
public:
    // Null (logged) for a null animation.
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    ~Animate() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animate* copy() const override;

    Animation* getAnimation() const;

private:
    Ref<Animation> animation_;
    int shown_ = -1;  // the frame index last shown in this run
};

}  // namespace engine
