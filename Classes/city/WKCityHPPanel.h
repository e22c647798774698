// The city-defence popup: the wall's durability and upgrade level from the player record, the
// exchange of attack tokens for durability and the gold upgrade of the wall's maximum.
#pragma once

#include "framework/WKInfoPanel.h"

#include "engine/base/Ref.h"

#include <string>

class WKControlSlider;
class WKLabel;

// The panel data, read once from the player record at creation, holds the decimal texts
// "cityhp", "maxcityhp", "cityhplevel", "nextmaxcityhp", "nextcityhplevel", "nextcityhpcost",
// "atttoken" and "enableUpdateLV" ("1" when the player's VIP level allows the upgrade).
class WKCityHPPanel : public WKInfoPanel {
public:
    // Durability one attack token buys.
    static constexpr int kPointsPerToken = 20;

    // The popup of `layout` with the info label and the token slider added and the panel data
    // bound; `data` only reaches the info panel's initialisation. Null when that fails.
    static WKCityHPPanel* create(const char* layout, engine::Dictionary* data);

    WKCityHPPanel();
    ~WKCityHPPanel() override;
    const char* getClassName() const override;

    virtual WKLabel* getValueInfoLabel() const;
    virtual void setValueInfoLabel(WKLabel* label);
    virtual WKControlSlider* getBuyCityhpSlider() const;
    virtual void setBuyCityhpSlider(WKControlSlider* slider);

    // "duihuan_btn" exchanges the chosen tokens; "shengji_btn" asks before the gold upgrade.
    // Other controls do nothing.
    void controlAction(engine::Object* control) override;
    // Errors are shown and the panel stays; a done exchange or upgrade is announced and the
    // panel closes. The new wall values reach the record through the reply's player updates.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    void customDict() override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;

    // The slider moved: the info text follows and the exchange button is enabled only for a
    // count above 0.
    void sliderDidSlide(engine::Object* sender = nullptr, unsigned controlEvents = 0);
    // The accept action of the upgrade confirmation.
    void sendUpdateCommand(engine::Object* sender = nullptr, unsigned controlEvents = 0);

private:
    // The slider's value cut to a whole count; 0 without a slider.
    int chosenTokens() const;

    engine::Ref<WKLabel> valueInfoLabel_;
    engine::Ref<WKControlSlider> buyCityhpSlider_;
};
