// The legion applications page ("ui/juntuanshenhe"): the players who applied to join, counted
// for the layout.
#pragma once

#include "framework/WKPanelPage.h"

namespace engine {
class Dictionary;
}

class WKLegionApplyPage : public WKPanelPage {
public:
    static WKLegionApplyPage* create();
    const char* getClassName() const override;

    // "legionbasememberdto_num" written (the applicants, "0" for none), the data's keys and the
    // count logged (no applicant's record), then rebound.
    void reloadControls(engine::Dictionary* data) override;
};
