// The room where a campaign's party gathers: its members and conditions, polled every 8
// seconds, left (or dissolved by its creator) on every way out, and handed over to the battle
// view when the war begins. What the room shows of rights ("leader", "player%d") only decides
// its controls; the server decides who may do what.
#pragma once

#include "framework/WKInfoPanel.h"

namespace engine {
class Dictionary;
}

class WKCampaignTeamPanel : public WKInfoPanel {
public:
    // The room of the layout "ui/zougezikaifang"; null when it does not initialise.
    static WKCampaignTeamPanel* create();
    // The same for a campaign; ids up to 10 hide the page's elements tagged 1 and 2.
    static WKCampaignTeamPanel* create(int campaignId);

    WKCampaignTeamPanel();
    ~WKCampaignTeamPanel() override;
    bool init() override;
    const char* getClassName() const override;

    virtual int getCampaignId() const { return campaignId_; }
    virtual void setCampaignId(int campaignId) { campaignId_ = campaignId; }

    // Opens on the panel layer and loads the team info; polls every 8 seconds.
    void show();
    using WKInfoPanel::show;
    // The poll: closes once a campaign record is stored, else reloads.
    void update(float dt = 0);
    // Tells the server the player leaves (or the creator dissolves) the party, then closes.
    void close() override;
    void controlAction(engine::Object* sender) override;
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

    // The derived keys of a team-info reply, written into it (see the room's layout bindings).
    static void deriveTeamKeys(engine::Dictionary* reply);

private:
    // Closes the room and opens the battle view of its campaign on the top layer.
    void enterWar();

    int campaignId_ = 0;
    bool entered_ = false;
};
