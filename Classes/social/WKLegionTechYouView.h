// The donation view of a legion technology: a donation slider and the donate button, which
// checks the amount against the player's silver before its request.
#pragma once

#include "framework/WKSubView.h"

namespace engine {
class Dictionary;
}

class WKLegionTechYouView : public WKSubView {
public:
    static constexpr int kSliderTag = 99;
    static constexpr int kDonateButtonTag = 100;

    static WKLegionTechYouView* create();
    const char* getClassName() const override;

    // The standard rebind, then the donate button checks before it sends.
    void reloadControls(engine::Dictionary* data) override;
    // Nothing without the slider's amount; 0, or more than the player's silver, is answered by
    // an alert; otherwise the button's value-changed event sends the donation.
    void btnTapped(engine::Object* button, unsigned controlEvents);
};
