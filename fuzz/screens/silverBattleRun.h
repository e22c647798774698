// What the two silver-mine battle view targets share: the packs held for the run and a fresh view
// on the shared main scene's top layer.
#pragma once

#include "screens/screenRun.h"

#include "resources/WKSilverBattleView.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"

namespace fuzzing {

// The view's world pack and the packs of the fights it replays. (Its own battle pack goes whole
// with each view.)
inline void holdSilverBattlePacks()
{
    holdSpritePacks({{"bg/jiushijie/jiushijiePak.plist", nullptr},
                     {"battle/singlebattle/singlebattlePak.plist", nullptr},
                     {"battleAll/battleAllPak.plist", nullptr},
                     {"battle/singlebattle/bingqi/bingqiPak.plist", "battle/singlebattle/bingqi/bingqiPak.jpg"},
                     {"battle/singlebattle/ani/zhanfaPak.plist", nullptr}});
}

inline engine::Ref<WKSilverBattleView> openSilverBattleView(ScreenRun& run)
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Ref<WKSilverBattleView> view(WKSilverBattleView::create(
        window, engine::Size(WKSilverBattleView::kDesignWidth, WKSilverBattleView::kDesignHeight)));
    if (view) run.main()->getTopLayer()->addChild(view);
    return view;
}

}  // namespace fuzzing
