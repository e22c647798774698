// The team-battle entry manager: other screens join the resource, area and jade-mine wars and
// the silver-mine battle through it, and its replies open the matching battle view.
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
    // "resWar", "areaWar", "miner" (no module) and "resWar" "applyBowlderResWar".
    void enterResWar();
    void enterAreaWar();
    void enterMiner();
    void enterBowlderResWar();

    // A reply opens its war's view on the top layer (a war already shown opens no second one);
    // "您不能重复加入队伍" counts as joined for the legion-battle wars. Any other error is shown
    // in an alert, the big form for "areaWar" and "applyBowlderResWar".
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};
