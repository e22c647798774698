// The picture prompt: a modal view of the whole design area that shows a background, plays a
// frame animation on it beside a few result lines, fades the animation out and closes itself.
#pragma once

#include "framework/WKPanel.h"

#include "engine/base/Ref.h"

namespace engine {
class Array;
class Sprite;
class String;
}  // namespace engine

class WKPromptMessage : public WKPanel {
public:
    // The frame sequence's tag on the frame sprite.
    static constexpr int kAnimationTag = 1;
    static constexpr float kFrameSeconds = 0.15f;
    static constexpr float kFadeSeconds = 1;

    // Null for an empty background name or when the panel does not initialise.
    static WKPromptMessage* create(engine::String* background, engine::Array* frames, engine::Array* texts,
                                   bool swallowsTouches);

    WKPromptMessage();
    ~WKPromptMessage() override;
    const char* getClassName() const override;

    virtual engine::Sprite* getBgImg() const;
    virtual void setBgImg(engine::Sprite* sprite);
    virtual engine::Array* getAnimateArray() const;
    virtual void setAnimateArray(engine::Array* frames);
    virtual engine::Array* getInfoArray() const;
    virtual void setInfoArray(engine::Array* texts);
    // The animation starts here, before the prompt is shown.
    virtual bool init(engine::String* background, engine::Array* frames, engine::Array* texts,
                      bool swallowsTouches);
    using WKPanel::init;
    // On the panel layer with the panel's zoom-in.
    virtual void show();
    using WKPanel::show;

    // The frames at 0.15 s each after the lines appear, then a 1 s fade and the close. Without a
    // frame that loads, the lines show for the length of the fade and the prompt still closes.
    void runAnimation();
    void showInfoCall();
    void endBackCall();

private:
    engine::Ref<engine::Sprite> bgImg_;
    engine::Ref<engine::Array> animateArray_;
    engine::Ref<engine::Array> infoArray_;
};
