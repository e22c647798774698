// A frame animation: sprite frames shown one after another, each for the same delay.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <vector>

namespace engine {

class Array;
class SpriteFrame;

class Animation : public Object {
public:
    static Animation* create();
    // The sprite frames of `frames` in order (null or empty gives no frames, which is valid);
    // elements that are not sprite frames are skipped with one log line.
    static Animation* create(Array* frames, float delayPerUnit);
    static Animation* createWithSpriteFrames(Array* frames, float delay);

    Animation();
    ~Animation() override;

    bool init() { return initWithSpriteFrames(nullptr, 0); }
    bool initWithSpriteFrames(Array* frames, float delay);

    // A null frame is ignored.
    void addSpriteFrame(SpriteFrame* frame);

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
    // Frames × delay.
    float getDuration() const;

    const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
};

}  // namespace engine
