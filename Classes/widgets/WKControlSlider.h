// A data-bound slider choosing a whole count between a minimum and a maximum from the page data,
// rounded up to a step; it publishes the count and its cost for the page's requests.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/ControlSlider.h"
#include "framework/WKControlConfig.h"

namespace engine {
class Dictionary;
class String;
}  // namespace engine

class WKControlSlider : public engine::ControlSlider, public WKControlConfig {
public:
    // The built-in pictures: background and fill "ui/ccbResources/kongjian/liangcao_pic_huadong.png",
    // thumb "ui/ccbResources/kongjian/liangcao_btn_huadong.png". Null when a picture does not load.
    static WKControlSlider* create();
    static WKControlSlider* create(const char* background, const char* progress, const char* thumb);
    WKControlSlider();
    ~WKControlSlider() override;
    // Range 0 to 1000, enabled, the thumb at half its width from the left edge.
    virtual bool init(const char* background, const char* progress, const char* thumb);
    const char* getClassName() const override;

    // Does nothing.
    virtual void changeScale(float scale);
    virtual engine::String* getMinimumKey() const;
    virtual void setMinimumKey(engine::String* key);
    virtual engine::String* getMaximumKey() const;
    virtual void setMaximumKey(engine::String* key);
    virtual engine::String* getPriceKey() const;
    virtual void setPriceKey(engine::String* key);
    virtual int getStep() const { return step_; }
    virtual void setStep(int step) { step_ = step; }

    // Price, minimum and maximum from the plain keys of the data (absent entries read 0; no
    // price key prices 1), the value back to the minimum, then one value-changed event.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

    // The chosen count: the value limited to the range, cut to a whole number and rounded up to
    // the step, never past the maximum, becomes the string value and "num", and "cost" is it
    // times the price. The thumb follows the value itself. When the data allows no choice
    // (maximum 0 or equal to the minimum) the slider disables itself for good and reports "0".
    // (The binding part's other `setValue` forms stay hidden: an integer count set on the slider
    // must move it, not only its string value.)
    void setValue(float value) override;

    // The thumb and the cropped fill follow the value, kept inside the control; nothing while
    // disabled or without pictures.
    void needsLayout() override;

private:
    engine::Ref<engine::String> minimumKey_;
    engine::Ref<engine::String> maximumKey_;
    engine::Ref<engine::String> priceKey_;
    int step_ = 0;
    float price_ = 1.0f;
};
