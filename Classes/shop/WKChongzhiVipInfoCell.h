// One row of the recharge page's privilege list, filled from the row's dictionary like any view.
#pragma once

#include "framework/WKSubView.h"

class WKChongzhiVipInfoCell : public WKSubView {
public:
    // Null when the row does not initialise.
    static WKChongzhiVipInfoCell* create();
    const char* getClassName() const override;

    void reloadControls(engine::Dictionary* data) override;
};
