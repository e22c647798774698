// A daily-task cell (layout root of "ui/meirirenwu_neirong2"): the task's quality frame, picture
// and combo marker, then its controls.
#pragma once

#include "framework/WKSubView.h"

class WKMeiriNeiRong2View : public WKSubView {
public:
    static WKMeiriNeiRong2View* create();
    const char* getClassName() const override;

    void reloadControls(engine::Dictionary* data) override;
    // Replies to the cell's own controls only re-enable the running one; no reload, no alert.
    void requestDidFinish(const char* tag, engine::Dictionary* data, const char* error) override;
};
