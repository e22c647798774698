// One step of an animated popup: a data-bound control that plays a frame animation from
// numbered picture files and names the text lines it reveals.
#pragma once

#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class Dictionary;
class String;
}  // namespace engine

// The block plays once: it starts when the panel picks it, hands over to the panel after its
// pause and then takes itself off the screen.
class WKAnimationBlock : public WKControl, public WKControlConfig {
public:
    static constexpr float kDefaultFrameTime = 0.15f;

    // Null when the control does not initialise.
    static WKAnimationBlock* create();

    WKAnimationBlock();
    ~WKAnimationBlock() override;
    const char* getClassName() const override;

    virtual bool init(const engine::Rect& rect);
    using WKControl::init;
    // Seconds each frame is shown, and the pause after the last one.
    virtual float getFrameTime() const { return frameTime_; }
    virtual void setFrameTime(float seconds) { frameTime_ = seconds; }
    virtual float getBlockSpaceTime() const { return blockSpaceTime_; }
    virtual void setBlockSpaceTime(float seconds) { blockSpaceTime_ = seconds; }
    // Frame n is the file FramePic + n + ".png".
    virtual engine::String* getFramePic() const;
    virtual void setFramePic(engine::String* stem);
    // Frame numbers in playing order.
    virtual engine::Array* getFrameIndexArray() const;
    virtual void setFrameIndexArray(engine::Array* numbers);
    // Node tags of the lines the block reveals, in order.
    virtual engine::Array* getTextTagArray() const;
    virtual void setTextTagArray(engine::Array* tags);
    virtual engine::Dictionary* getTextTagDict() const;
    virtual void setTextTagDict(engine::Dictionary* tags);
    // Only the display conditions.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    // Starts the frames; without frames the block ends at once. Frames whose picture does not
    // load are left out, and a block with none that loads still waits its time and hands over.
    void playAnimation(engine::Node* panel);
    // Hands over to the panel (once) and leaves the screen.
    void endPlay();

private:
    float frameTime_ = kDefaultFrameTime;
    float blockSpaceTime_ = kDefaultFrameTime;
    engine::Ref<engine::String> framePic_;
    engine::Ref<engine::Array> frameIndexArray_;
    engine::Ref<engine::Array> textTagArray_;
    engine::Ref<engine::Dictionary> textTagDict_;
    engine::WeakRef<engine::Node> panel_;
    bool ended_ = false;
};
