// The festival gift panel: claims the event's gifts one at a time, announces each reward and
// keeps the gift count of the opening reply up to date.
#pragma once

#include "framework/WKInfoPanel.h"

#include <string>

class WKFestivalGiftActivityPanel : public WKInfoPanel {
public:
    static constexpr const char* kClaimTag = "receiveEventReward";

    // The panel of the layout showing the opening reply; null when the layout does not load.
    static WKFestivalGiftActivityPanel* create(const std::string& layoutFile, engine::Dictionary* dictionary);

    const char* getClassName() const override;
    bool init(const std::string& layoutFile, engine::Dictionary* dictionary);
    using WKInfoPanel::init;

    // "lingqu_btn" sends the claim; other controls do nothing.
    void controlAction(engine::Object* control) override;
    // An error is shown; a claim announces its reward and carries its "giftnum" into the info.
    void requestDidFinish(const char* tag, engine::Dictionary* dictionary, const char* error) override;
    void customDict() override;
    // On the panel layer.
    virtual void show();
    using WKInfoPanel::show;
};
