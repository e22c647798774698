// The order-purchase popup: the player's military and attack orders, the order cooldown and the
// order bonuses earned, with a gold purchase of either kind of order.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"
#include "widgets/WKTimerLabel.h"

#include <string>

class WKTokenPanel : public WKInfoPanel {
public:
    // Gold confirmation kinds of the two purchases.
    static constexpr int kMilitaryOrderConfirmId = 83;
    static constexpr int kAttackOrderConfirmId = 118;
    // The content page's war-cooldown label.
    static constexpr int kWarCDLabelTag = 103;

    // The popup of `layout` bound to `data`; its "tokencd" countdown (when the layout has one)
    // reports to the panel. Null when the info panel does not initialise.
    static WKTokenPanel* create(const std::string& layout, engine::Dictionary* data);
    const char* getClassName() const override { return "WKTokenPanel"; }

    // "buyAttoken_btn" asks the military-order price, "buyAttToken_btn" the attack-order price.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override {}
    // On the panel layer; then the war-cooldown label restarts from the player record.
    virtual void show();
    using WKInfoPanel::show;
    virtual WKTimerLabel* getTokenCDLabel() const { return tokenCDLabel_.get(); }
    virtual void setTokenCDLabel(WKTimerLabel* label) { tokenCDLabel_ = label; }

    void sendBuyJunlingCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    void sendBuyGojiLingCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // The order cooldown cleared (both arguments given) or run out: the record's cooldown is 0
    // for a clear, and the HUD refreshes in every case.
    void cdCallback(engine::Object* sender, engine::Object* reply);
    void stopTimerCallBack(engine::Object* sender, engine::Object* reply);

private:
    void bought(const char* key, int count, const char* message);

    engine::Ref<WKTimerLabel> tokenCDLabel_;
};
