// The conquest war map's resource panel: copper, gold, food, troops and merit, the military
// orders over 50 and the war cooldown with its gold clearing; its four resource controls open
// the tabs where each is got.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

class WKButton;
class WKCDTimerLabel;
class WKValueLabel;

// The operating-system text of the returning-player lookup.
std::string getOSVersion();

class WKVWarMapResourcePanel : public WKInfoPanel {
public:
    static constexpr int kWarCooldownConfirmId = 45;

    // The panel of the layout with its order label and countdown, the close button hidden; null
    // when the layout does not load.
    static WKVWarMapResourcePanel* create(const std::string& layout, engine::Dictionary* data);

    WKVWarMapResourcePanel();
    ~WKVWarMapResourcePanel() override;
    const char* getClassName() const override;

    // "yinbi", "shibing", "liangcao", "jinbi" open their tab pages after the open panels close.
    void controlAction(engine::Object* control) override;

    virtual WKCDTimerLabel* getCdLabel() const;
    virtual void setCdLabel(WKCDTimerLabel* label);
    virtual WKValueLabel* getTokenLabel() const;
    virtual void setTokenLabel(WKValueLabel* label);

    // The five resource values of the player record into the panel's data.
    void refreshResource();
    // "%d/50" with the player's military orders.
    void refreshToken();
    // Restarts the countdown from the record; the covering button takes taps only while no
    // cooldown runs.
    void refreshCD();
    // The order label's tap: the HUD's military-order purchase.
    void touchToken(engine::Object* sender, unsigned tag);
    // The no-cooldown tip.
    void tishi(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // The countdown's stop action (a clear succeeded) and its end.
    void cdCallback(engine::Object* sender, engine::Object* dictionary);
    void stopTimerCallBack(engine::Object* sender, engine::Object* dictionary);

    // The button over the countdown; null before `refreshCD`.
    WKButton* getCoverButton() const { return coverButton_; }

private:
    void addUI();

    engine::Ref<WKCDTimerLabel> cdLabel_;
    engine::Ref<WKValueLabel> tokenLabel_;
    engine::Ref<WKButton> coverButton_;
};
