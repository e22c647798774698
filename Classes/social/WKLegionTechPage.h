// The legion technology page ("ui/juntuankejizuo"): the technologies, the player's silver, and
// after a donation every donation slider back at 0.
#pragma once

#include "framework/WKPanelPage.h"

namespace engine {
class Dictionary;
}

class WKLegionTechPage : public WKPanelPage {
public:
    // The text label that shows the player's silver.
    static constexpr int kSilverLabelTag = 123;

    static WKLegionTechPage* create();
    const char* getClassName() const override;

    // Set after a donation: the next page data puts every slider back at 0.
    virtual bool getSliderZero() const { return sliderZero_; }
    virtual void setSliderZero(bool zero) { sliderZero_ = zero; }

    // Page data rebinds the technologies (marked "sliderzero" after a donation) and shows the
    // silver; a page-data error goes to an alert; every other reply as on any page, the tapped
    // control enabled again, and after "contribute" the page loads again.
    void __requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;

private:
    bool sliderZero_ = false;
};
