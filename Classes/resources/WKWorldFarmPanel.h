// The farm panel of the old world map: levies food from the farm ("shouhuo") and keeps the
// levy counts in the farm's own row, which it shares with the tile.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

class WKWorldFarmPanel : public WKInfoPanel {
public:
    // The layout showing `info` itself (not a copy); null when the panel does not initialise.
    static WKWorldFarmPanel* create(const std::string& layoutFile, engine::Dictionary* info);

    WKWorldFarmPanel();
    ~WKWorldFarmPanel() override;
    const char* getClassName() const override;

    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;
    void customDict() override;
    // "shouhuo" sends world!impose with the farm's "resid" (a plain integer, else nothing is
    // sent); every other control does nothing.
    void controlAction(engine::Object* control) override;
    // An error text shows in an alert and changes nothing. "impose" floats the harvest and
    // updates the levy counts; "joinWar" asks for the resource war ("resWar"), whose reply
    // opens the legion-battle view on the top layer.
    void requestDidFinish(const char* tag, engine::Dictionary* reply, const char* error) override;

    static constexpr int kLeftLabelTag = 123;
};
