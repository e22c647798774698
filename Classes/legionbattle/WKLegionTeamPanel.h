// The team lobby of a war-map army group: a popup that shows the group and polls the state of
// its team until the team battle's report arrives.
#pragma once

#include "prompts/WKInfoPanel.h"

namespace engine {
class Dictionary;
}

// Polls "multiBattle" / "getTeamInfo" with the group's id every 8 s from `show` on; a stored
// legion-battle report ends the polling.
class WKLegionTeamPanel : public WKInfoPanel {
public:
    static constexpr const char* kLayout = "ui/juntuankaifang";
    static constexpr float kPollSeconds = 8;

    // The lobby of army group `armiesId`, not exclusive; null when its layout does not load.
    static WKLegionTeamPanel* create(int armiesId);

    WKLegionTeamPanel();
    ~WKLegionTeamPanel() override;
    bool init() override;
    const char* getClassName() const override;

    virtual int getLegionID() const { return legionID_; }
    virtual void setLegionID(int id) { legionID_ = id; }
    virtual int getComplete() const { return complete_; }
    virtual void setComplete(int complete) { complete_ = complete; }

    // The war map's army dictionary is the page's data until the first reply; its "complete"
    // flag is kept.
    void setArmyInfo(engine::Dictionary* army);
    // Opens the lobby on the panel layer, forgets any earlier report and starts polling.
    void show();
    using WKInfoPanel::show;
    // The poll: the team's state again, or, once a report is stored, the end of the polling.
    void update(float elapsed = 0);
    // Stops the polling, then closes.
    void close() override;

private:
    int legionID_ = 0;
    int complete_ = 0;
};
