// The donation slider of a legion technology: its maximum is what the legion may still take,
// asked of the server at every rebind, and its label rides on the thumb.
#pragma once

#include "core/ClientProtocol.h"
#include "widgets/WKControlSlider.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class LabelTTF;
}  // namespace engine

class WKValueLabelAtlas;

class WKLegionDonationSlider : public WKControlSlider, public ClientProtocol {
public:
    static WKLegionDonationSlider* create();
    WKLegionDonationSlider();
    ~WKLegionDonationSlider() override;
    const char* getClassName() const override;
    // The legion pictures, range 0 to 1000, step 1, and the amount's label on the thumb.
    bool init() override;
    using WKControlSlider::init;

    virtual WKValueLabelAtlas* getValueLabel() const;
    virtual void setValueLabel(WKValueLabelAtlas* label);
    virtual engine::LabelTTF* getLabel() const;
    virtual void setLabel(engine::LabelTTF* label);

    // The slider's own `setValue`, then the label shows the amount.
    void setValue(float value) override;
    // Back to 0 after a donation ("sliderzero" 1), then the allowance is asked for.
    using WKControlSlider::reloadData;
    void reloadData(engine::Dictionary* record) override;
    // The maximum becomes "totalnum" − "nownum", at least 0 (then the slider stops at 0);
    // errors keep the maximum it had.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    engine::Ref<WKValueLabelAtlas> valueLabel_;
    engine::Ref<engine::LabelTTF> label_;
};
