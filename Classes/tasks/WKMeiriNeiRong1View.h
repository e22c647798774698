// A daily-task cell (layout root of "ui/meirirenwu_neirong1"): the task's quality frame, picture
// and combo marker, then its controls.
#pragma once

#include "framework/WKSubView.h"

class WKMeiriNeiRong1View : public WKSubView {
public:
    static WKMeiriNeiRong1View* create();
    const char* getClassName() const override;

    void reloadControls(engine::Dictionary* data) override;
};
