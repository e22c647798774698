// The reports of the player's automatic attack on one city ("ui/diqu_saotaoxiangqing"): each
// row replays its fight, and the stop control ends the running attack.
#pragma once

#include "framework/WKInfoPanel.h"

class WKRegionCityAttLogPanel : public WKInfoPanel {
public:
    // Asks for the history of the owner at "cityDict.playerid"; null when the layout cannot be
    // read.
    static WKRegionCityAttLogPanel* create(const char* layout, engine::Dictionary* data);

    const char* getClassName() const override;
    // "report" replays its row, "zhongzhi_btn" asks before stopping; other controls do nothing.
    void controlAction(engine::Object* control) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    virtual void show();
    using WKInfoPanel::show;

    void endAutoAttack(engine::Object* sender = nullptr, unsigned controlEvents = 0);
};
