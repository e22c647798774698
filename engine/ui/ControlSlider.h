// A horizontal slider: a background, a fill cropped to the value and a thumb the finger drags.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {

class Sprite;

// Defaults: minimum 0, maximum 1, value 0; the allowed range is the minimum..maximum.
// The content size is the background's size. The thumb sits at (value's share × width, middle)
// and the fill is cropped to the same width from the left.
class ControlSlider : public Control {
public:
    static constexpr uint8_t kDisabledThumbOpacity = 128;

    // Null when a picture does not load (the texture cache logs why).
    static ControlSlider* create(const std::string& backgroundFile, const std::string& progressFile,
                                 const std::string& thumbFile);
    // Null when a sprite is null (logged).
    static ControlSlider* create(Sprite* background, Sprite* progress, Sprite* thumb);

    ControlSlider();
    ~ControlSlider() override;
    bool initWithSprites(Sprite* background, Sprite* progress, Sprite* thumb);
    const char* getClassName() const override;

    // A minimum at or above the maximum raises the maximum to minimum + 1; the minimum allowed
    // value follows the minimum. Then the current value is set again through `setValue`.
    void setMinimumValue(float value);
    float getMinimumValue() const { return minimum_; }
    // A maximum at or below the minimum lowers the minimum to maximum − 1; the maximum allowed
    // value follows the maximum. Then the current value is set again through `setValue`.
    void setMaximumValue(float value);
    float getMaximumValue() const { return maximum_; }
    // A dragged value is limited to the allowed range first, then to minimum..maximum.
    void setMinimumAllowedValue(float value) { minimumAllowed_ = value; }
    float getMinimumAllowedValue() const { return minimumAllowed_; }
    void setMaximumAllowedValue(float value) { maximumAllowed_ = value; }
    float getMaximumAllowedValue() const { return maximumAllowed_; }

    // Limited to minimum..maximum, stored, laid out (`needsLayout`), then value changed is sent;
    // all three happen for every call, the same value included.
    virtual void setValue(float value);
    float getValue() const { return value_; }

    // A disabled slider dims its thumb (opacity 128); enabling restores 255.
    void setEnabled(bool enabled) override;
    // Places the thumb and crops the fill from the value.
    void needsLayout() override;

    Sprite* getBackgroundSprite() const;
    Sprite* getProgressSprite() const;
    Sprite* getThumbSprite() const;

    // Began claims a touch on the slider or its thumb while it and its parents are visible and
    // it is enabled; began and every move set the value from the finger's x through `setValue`.
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

private:
    // The value under a point of the slider's space, limited to the allowed range.
    float valueForLocation(const Point& local) const;

    Ref<Sprite> background_;
    Ref<Sprite> progress_;
    Ref<Sprite> thumb_;
    Rect progressRect_;  // the fill's whole texture rectangle, cropped from the left
    float minimum_ = 0;
    float maximum_ = 1;
    float minimumAllowed_ = 0;
    float maximumAllowed_ = 1;
    float value_ = 0;
};

}  // namespace engine
