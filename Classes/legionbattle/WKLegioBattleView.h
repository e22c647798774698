// The legion-battle screen, as far as the resource sites open it: a full-window view in one of
// the battle modes, added by its creator to the main scene's top layer.
#pragma once

#include "framework/WKAutoScaleView.h"

// The modes the view is created in.
enum class LegioBattleType {
    StoredReplay = 1,
    StoredReplayAgain = 2,
    ResourceWar = 3,
    AreaWar = 4,
    JadeMineWar = 5,
};

class WKLegioBattleView : public WKAutoScaleView {
public:
    // Null when the view does not initialise.
    static WKLegioBattleView* create(const engine::Size& windowSize, const engine::Size& designSize,
                                     LegioBattleType mode);

    const char* getClassName() const override;
    virtual LegioBattleType getLegioBattleType() const { return mode_; }

private:
    LegioBattleType mode_ = LegioBattleType::StoredReplay;
};
