// The legion-battle manager, as far as the city needs it: the requests that join the team
// battles the player is enlisted in.
#pragma once

#include "core/ClientProtocol.h"

#include "engine/base/Object.h"

class WKBattleManager : public engine::Object, public ClientProtocol {
public:
    // The one manager, made on first use; never null.
    static WKBattleManager* sharedInstance();
    static void killInstance();

    bool init() { return true; }

    // Each sends its entry command with the manager as target and the busy indicator on:
    // "resWar", "areaWar" (no module) and "resWar" "applyBowlderResWar".
    void enterResWar();
    void enterAreaWar();
    // Asks to join the silver-mine battle; its reply opens the battle view on the top layer.
    void enterMiner();
    void enterBowlderResWar();

    // An error text is shown in an alert. NOTE: a joined battle opens the legion-battle view
    // once that view exists; until then it is only logged.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};
