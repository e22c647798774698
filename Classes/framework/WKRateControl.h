// A number shown as a row of stars followed by an "x<number>" count label, bound by a key.
#pragma once

#include "engine/base/Ref.h"
#include "framework/WKControl.h"
#include "framework/WKControlConfig.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class WKLabel;

class WKRateControl : public WKControl, public WKControlConfig {
public:
    // More stars than this are not drawn (the label still shows the whole number): a reply's
    // number must not make the control build without end.
    static constexpr int kMaxStars = 50;

    // Null when the control does not initialise.
    static WKRateControl* create();
    WKRateControl();
    ~WKRateControl() override;
    const char* getClassName() const override;

    // The star sprites now shown.
    virtual engine::Array* getStars() const;
    virtual void setStars(engine::Array* stars);
    // The count label, made on the first rating.
    virtual WKLabel* getLabel() const;
    virtual void setLabel(WKLabel* label);
    // Stars 30 points apart from x = 16, the first on top, and the label after the last one.
    virtual void setRating(int rating);
    int getRating() const { return rating_; }

    // The number under the binding part's "key" (one key, not a path; 0 when missing). Without
    // a key nothing changes; the display conditions are not applied.
    void reloadData(engine::Dictionary* data) override;
    using WKControlConfig::reloadData;

private:
    int rating_ = 0;
    engine::Ref<engine::Array> stars_;
    engine::Ref<WKLabel> label_;
};
