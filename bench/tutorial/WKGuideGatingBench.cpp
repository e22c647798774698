// The tutorial's touch gating: a tap beside the one marked HUD button while a step waits, from
// the window's touch to the dispatcher's decision (hit test of the full HUD included); and the
// creation of one highlight glow. Target: the gating at most 20 µs a touch.
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/TarvoMainScene.h"
#include "hud/WKMainUIView.h"
#include "support/Harness.h"
#include "support/mainSceneTestSupport.h"
#include "tutorial/WKGuideManager.h"
#include "tutorial/guideHelpers.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ControlButton.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

TarvoMainScene* hudScene(support::Harness& harness)
{
    TarvoMainScene* main = coretest::enterMainScene(harness);
    WKPlayerInfo* player = WKPlayerInfo::create();
    player->setPlayerid(7);
    player->setPlayerlevel(21);
    player->setNation(1);
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
    main->showMainUIView();
    harness.stepFrames(40);
    engine::setLogSink([](const std::string&) {});
    return main;
}

void BM_GuideGatingPerTouch(benchmark::State& state)
{
    support::Harness harness;
    TarvoMainScene* main = hudScene(harness);
    WKMainUIView* hud = main->getMainUIView();
    engine::Node* marked = hud ? hud->getMainButton(0) : nullptr;
    if (!marked) {
        state.SkipWithError("the HUD has no scene toggle");
        return;
    }
    WKGuideManager* guide = WKGuideManager::sharedInstance();
    guide->attachGuideNode(marked);
    for (auto _ : state) {
        // Down and up in the middle of the window: held back, the step keeps waiting.
        harness.touchBegan(0, 480, 320);
        harness.touchEnded(0, 480, 320);
    }
    if (!guide->isGuideRun()) state.SkipWithError("a touch beside the mark ended the step");
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel("items = touch events");
}
BENCHMARK(BM_GuideGatingPerTouch)->Unit(benchmark::kMicrosecond);

void BM_GuideGlowCreation(benchmark::State& state)
{
    support::Harness harness;
    engine::Texture2D* texture = engine::TextureCache::sharedTextureCache()->addImage("pictures/sample.png");
    if (!texture) {
        state.SkipWithError("picture fixture missing");
        return;
    }
    engine::Ref<engine::SpriteFrame> frame =
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 64, 48));
    for (auto _ : state) {
        engine::Sprite* glow = createHighlightedSpriteFromFrame(frame, 3, engine::Color3B(255, 255, 255));
        benchmark::DoNotOptimize(glow);
        engine::AutoreleasePool::current()->clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GuideGlowCreation)->Unit(benchmark::kMicrosecond);

}  // namespace
