// The HUD's reminder column on the right-hand side; it holds no rows.
#pragma once

#include "framework/WKView.h"

class WKRemindView : public WKView {
public:
    // A 160 x 400 column that lets touches through; null when it does not initialise.
    static WKRemindView* create();
    bool init() override;
    const char* getClassName() const override { return "WKRemindView"; }
};
