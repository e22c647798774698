// The level-rush reward panel: the three gold rewards' states, each claimed by a signed request
// to the activity web site, one claim at a time.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

class WKRushLevelRewardPanel : public WKInfoPanel {
public:
    // The panel of the layout showing the states (null allowed); null when the layout does not
    // load.
    static WKRushLevelRewardPanel* create(const std::string& layoutFile, engine::Dictionary* dictionary);

    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* dictionary);
    using WKInfoPanel::init;

    // A named control sends the claim tagged with its name; the claim buttons stay off until
    // its reply, and no second claim goes while one is in flight.
    void controlAction(engine::Object* control) override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;
    // A claim reply of "result" "1" stores and shows the new states; the reward is announced
    // when the reply shows the asked reward claimed ("2").
    void requestDidFinishWithString(const char* tag, const std::string& text, const char* error) override;

    bool isClaiming() const { return claiming_; }

private:
    void setClaimButtonsEnabled(bool enabled);

    bool claiming_ = false;
};
