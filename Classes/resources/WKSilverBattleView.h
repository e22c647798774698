// The silver-mine battle: a full-window view on the main scene's top layer.
#pragma once

#include "framework/WKAutoScaleView.h"

class WKSilverBattleView : public WKAutoScaleView {
public:
    // Null when the view does not initialise.
    static WKSilverBattleView* create(const engine::Size& windowSize, const engine::Size& designSize);

    const char* getClassName() const override;
};
