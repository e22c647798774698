// The migration cooldown panel ("ui/xinshijiemache"): attack tokens spent to shorten the
// running cooldown, one per hour, and the carriage raised for gold. A snapshot of the player
// record taken when it opens.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

class WKControlSlider;
class WKLabel;

class WKTransferCDPanel : public WKInfoPanel {
public:
    // Null when the panel cannot be initialised.
    static WKTransferCDPanel* create(const char* layout, engine::Dictionary* data);
    // The hours a clearing can remove: the remaining cooldown in whole hours, a started hour
    // counting as one, and no more than the attack tokens held.
    static int clearableHours(long long remainingMs, int attackTokens);

    WKTransferCDPanel();
    ~WKTransferCDPanel() override;
    const char* getClassName() const override;

    // "qingchu_btn" clears the chosen hours; "shengji_btn" asks before the gold upgrade.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override;
    virtual void show();
    using WKInfoPanel::show;
    virtual WKLabel* getValueInfoLabel() const;
    virtual void setValueInfoLabel(WKLabel* label);
    virtual WKControlSlider* getBuyCityhpSlider() const;
    virtual void setBuyCityhpSlider(WKControlSlider* slider);

    void sliderDidSlide(engine::Object* control = nullptr, unsigned controlEvents = 0);
    void sendUpdateCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    int chosenHours() const;

    engine::Ref<WKLabel> valueInfoLabel_;
    engine::Ref<WKControlSlider> buyCityhpSlider_;
};
