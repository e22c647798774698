// The national jade quarry's popup on the jade-quarry map: its state, mining it for jade, and
// starting the national jade-quarry war (a team battle on the legion-battle screen).
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

namespace engine {
class Dictionary;
}

// The data is the quarry reply the map opened it with; mining writes "remainharvesttime" into
// it. Starting the war is a chain: "joinBowlderResWar", then "applyBowlderResWar", whose success
// alone announces the war, opens the battle screen and closes the panel.
class WKNationBowlderInfoPanel : public WKInfoPanel {
public:
    // Null when the layout does not load.
    static WKNationBowlderInfoPanel* create(const std::string& layoutName, engine::Dictionary* info);

    const char* getClassName() const override;

    // On the main scene's panel layer.
    using WKPanel::show;
    virtual void show();
    // "kaicai" mines the quarry, "zhanling" joins the war; other controls do nothing.
    void controlAction(engine::Object* control) override;
    // Every error text in an alert, the panel and its data unchanged.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};
