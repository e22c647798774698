// What the silver-mine battle view targets share: the packs held for the run, a fresh view on the
// shared main scene's top layer, and the run of a share of the reply router's tags on a view filled
// from the test fixture's full board.
#pragma once

#include "screens/convertedReply.h"
#include "screens/screenRun.h"
#include "support/Harness.h"

#include "resources/WKSilverBattleView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"

#include <cstdint>
#include <initializer_list>
#include <string>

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

// The input, converted as a reply, as each of `tags` on a view filled from the fixture's full
// board, with a frame after each (so that the marks' actions, the countdowns and a replayed fight
// run too), then given to `ending`, when there is one, with the view still open.
inline void replySilverBattleTags(const ConvertedReply& input, std::initializer_list<const char*> tags,
                                  void (*ending)(WKSilverBattleView*, ScreenRun&, const ConvertedReply&) = nullptr)
{
    ScreenRun run;
    engine::Ref<WKSilverBattleView> view = openSilverBattleView(run);
    if (!view) return;
    // The fixture's board, read and converted once for the run.
    static const ConvertedReply* const board = [] {
        const std::string text =
            support::readFile(support::Harness::fixtureRoot() + "resources/silverbattle/replies/refresh.xml");
        return new ConvertedReply(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }();
    engine::Ref<engine::Dictionary> filled(board->fresh());
    view->requestDidFinish("silver_init", filled, nullptr);
    for (const char* tag : tags) {
        engine::Ref<engine::Dictionary> reply(input.fresh());
        view->requestDidFinish(tag, reply, nullptr);
        run.settle(1);
    }
    if (ending) ending(view.get(), run, input);
}

}  // namespace fuzzing
