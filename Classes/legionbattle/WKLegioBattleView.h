// The legion-battle view, as far as the resource sites open it: a view over the window in a
// design size that keeps the mode it was opened in (3 resource war, 5 jade-quarry war).
#pragma once

#include "framework/WKAutoScaleView.h"

class WKLegioBattleView : public WKAutoScaleView {
public:
    static constexpr int kModeResourceWar = 3;
    static constexpr int kModeBowlderWar = 5;

    // Autoreleased; null when the view does not initialise. The caller adds it to the main
    // scene's top layer.
    static WKLegioBattleView* create(const engine::Size& windowSize, const engine::Size& designSize, int mode);

    WKLegioBattleView();
    ~WKLegioBattleView() override;
    const char* getClassName() const override;

    virtual int getMode() const { return mode_; }
    virtual void setMode(int mode) { mode_ = mode; }

private:
    int mode_ = 0;
};
