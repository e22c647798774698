// What the legion-battle targets share: a fresh war view of a mode on the top layer.
#pragma once

#include "screens/screenRun.h"

#include "legionbattle/WKLegioBattleView.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"

namespace fuzzing {

inline engine::Ref<WKLegioBattleView> openLegionBattleView(ScreenRun& run, LegioBattleType mode)
{
    engine::Ref<WKLegioBattleView> view(
        WKLegioBattleView::create(engine::Director::getInstance()->getWinSize(), engine::Size(1024, 768), mode));
    if (view) run.main()->getTopLayer()->addChild(view);
    return view;
}

}  // namespace fuzzing
