// The investment popup ("ui/touzitankuang"): the server's three offers for an area (1, 5 and 10
// prosperity for their silver), one chosen and sent, the prestige gained announced.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

class WKRadioOptionControl;

class WKRegionTouziPanel : public WKInfoPanel {
public:
    // The "getInvestInfo" reply with the opener's "areaid"; null when the layout cannot be read.
    static WKRegionTouziPanel* create(const char* layout, engine::Dictionary* data);

    WKRegionTouziPanel();
    ~WKRegionTouziPanel() override;
    const char* getClassName() const override;

    // "queding" sends the chosen offer, "quxiao" closes; every tap is then reported to the
    // tutorial.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    engine::Node* parentToShow() override;
    void customDict() override;
    virtual WKRadioOptionControl* getRandioControl() const;
    virtual void setRandioControl(WKRadioOptionControl* control);
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;

    // 1, 2 or 3: the chosen offer (the top one, 1, when nothing was touched).
    int chosenInvestType() const;

private:
    engine::Ref<WKRadioOptionControl> randioControl_;
};
