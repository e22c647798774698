// The plain container, in the 960 x 640 design area, that holds the start screen's three server
// frames.
#pragma once

#include "framework/WKView.h"

class WKSeverListView : public WKView {
public:
    static WKSeverListView* create();
    const char* getClassName() const override;
    bool init() override;
};
