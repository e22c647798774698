// The daily login reward panel: the day's reward from "getPerDayReward", confirmed by its one
// button, which also clears the player's reward flag.
#pragma once

#include "framework/WKInfoPanel.h"

class WKDengluJiangliPanel : public WKInfoPanel {
public:
    static constexpr const char* kLayout = "ui/denglujiangli";

    // Without a visible close button and swallowing touches; null when it cannot be built.
    static WKDengluJiangliPanel* create(const std::string& layoutFile, engine::Dictionary* data);
    const char* getClassName() const override;

    // The panel scale, then the main scene's panel layer.
    engine::Node* parentToShow() override;
    void customDict() override;
    // On the panel layer at the larger-fit scale, 9 points right of the centre.
    virtual void show();
    using WKInfoPanel::show;
    // Only "queding_btn": the reward flag cleared, then the panel closes.
    void controlAction(engine::Object* sender) override;
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
    using WKInfoPanel::requestDidFinish;
};
