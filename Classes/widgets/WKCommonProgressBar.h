// A data-bound horizontal progress bar: on each reload it reads a value and a total from the
// page data, turns them into a fill by its scheme and animates its display to that fill.
#pragma once

#include "engine/base/Ref.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

namespace engine {
class Dictionary;
class ProgressTimer;
class String;
}  // namespace engine

// 0 a plain ratio of value to total; 1 and 2 piecewise scales of six segments.
typedef int WKCommonProgressBarScheme;

class WKCommonProgressBar : public WKControl, public WKControlConfig {
public:
    // Each run of the display's animation, in seconds.
    static constexpr float kFillDuration = 0.613f;

    // Null when the control does not initialise.
    static WKCommonProgressBar* create();
    WKCommonProgressBar();
    ~WKCommonProgressBar() override;
    // The rectangle's size and origin become the content size and the position.
    virtual bool init(const engine::Rect& rect);
    const char* getClassName() const override;

    virtual engine::ProgressTimer* getBar() const;
    virtual void setBar(engine::ProgressTimer* bar);
    virtual engine::String* getPicString() const;
    virtual void setPicString(engine::String* picture);
    virtual engine::String* getTotalKey() const;
    virtual void setTotalKey(engine::String* key);
    virtual WKCommonProgressBarScheme getScheme() const { return scheme_; }
    virtual void setScheme(WKCommonProgressBarScheme scheme) { scheme_ = scheme; }

    // Builds the filling display from the picture (a frame name without "/" from the loaded
    // sheets, else a file) at z 1, revealed from its left edge; false when it does not load.
    bool buildBar(const char* picture);

    // Value at the key, total at the total key; a missing or empty one changes nothing. A
    // lower fill than the shown one first runs up to full and then from empty.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    // The filled share, 0 to 1, of a value and total under a scheme. A total of 0 or less fills
    // the plain ratio only for a positive value, and fills the top segment of scheme 1 when the
    // value has reached the total.
    static float fillFraction(WKCommonProgressBarScheme scheme, int value, int total);

private:
    engine::Ref<engine::ProgressTimer> bar_;
    engine::Ref<engine::String> picString_;
    engine::Ref<engine::String> totalKey_;
    WKCommonProgressBarScheme scheme_ = 0;
};
