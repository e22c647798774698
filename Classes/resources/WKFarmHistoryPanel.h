// The battle history of the player's farms: one row per battle, each with its replay.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

namespace engine {
class Dictionary;
}

// Its data is the opener's dictionary itself, whose "attack" rows the opener has prepared
// (`prepareHistoryRows`). A replay leaves the panel open underneath the battle player.
class WKFarmHistoryPanel : public WKInfoPanel {
public:
    // Null when the layout does not load.
    static WKFarmHistoryPanel* create(const std::string& layoutFile, engine::Dictionary* data);

    const char* getClassName() const override;

    // On the main scene's panel layer.
    using WKPanel::show;
    virtual void show();
    // Only "reportCell" acts: it replays the battle of its row.
    void controlAction(engine::Object* control) override;
    // The replay's reply (see `showHistoryReplay`).
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};
