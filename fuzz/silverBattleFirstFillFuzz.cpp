// Feeds bytes, converted as a reply by the data core's parser, to the silver-mine battle view's
// reply router as the first fill of a fresh view ("silver_init", then "silver_update"), with a few
// frames after each. (Every other tag, on a view filled from the test fixture's full board, has
// the target silverBattleView.)
#include "screens/convertedReply.h"
#include "screens/screenRun.h"

#include "resources/WKSilverBattleView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"

#include <cstddef>
#include <cstdint>

namespace {

engine::Ref<WKSilverBattleView> openView(fuzzing::ScreenRun& run)
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Ref<WKSilverBattleView> view(WKSilverBattleView::create(
        window, engine::Size(WKSilverBattleView::kDesignWidth, WKSilverBattleView::kDesignHeight)));
    if (view) run.main()->getTopLayer()->addChild(view);
    return view;
}

void firstFill(const fuzzing::ConvertedReply& input)
{
    fuzzing::ScreenRun run;
    engine::Ref<WKSilverBattleView> view = openView(run);
    if (!view) return;
    engine::Ref<engine::Dictionary> reply(input.fresh());
    view->requestDidFinish("silver_init", reply, nullptr);
    run.settle(2);
    view->requestDidFinish("silver_update", reply, nullptr);
    run.settle(2);
    view->removeFromParent();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenHost::shared();
    // The view's world pack and the packs of the fights it replays. (Its own battle pack goes
    // whole with each view.)
    fuzzing::holdSpritePacks({{"bg/jiushijie/jiushijiePak.plist", nullptr},
                              {"battle/singlebattle/singlebattlePak.plist", nullptr},
                              {"battleAll/battleAllPak.plist", nullptr},
                              {"battle/singlebattle/bingqi/bingqiPak.plist", "battle/singlebattle/bingqi/bingqiPak.jpg"},
                              {"battle/singlebattle/ani/zhanfaPak.plist", nullptr}});
    const fuzzing::ConvertedReply input(data, size);
    firstFill(input);
    return 0;
}
