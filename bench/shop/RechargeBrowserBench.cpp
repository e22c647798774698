// A tap of the recharge page's VIP browser: the next level's privileges read anew from
// "vip_intro.xml" into the list, the buttons and the level label. Target: at most 2 ms; the
// counter "tap_ms" (this thread's CPU time of the tap's handling alone) reports against it.
#include "bench/benchClock.h"
#include "app/loaderRegistration.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "framework/WKButton.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKPanelPage.h"
#include "shop/WKChongzhiControl.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/mainSceneTestSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

support::HarnessOptions benchOptions()
{
    support::HarnessOptions options;
    options.checkLeaks = false;
    return options;
}

// The library may call this function several times while it settles on an iteration count, and
// each call builds its own harness, scene and page. Everything before the loop stays out of the
// timing.
void BM_VipBrowserTap(benchmark::State& state)
{
    support::Harness harness(benchOptions());
    support::LayoutFixture layouts(harness);
    engine::FileUtils::sharedFileUtils()->addSearchPath("shop");
    registerLayoutLoaders();
    TarvoMainScene* main = coretest::enterMainScene(harness);
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
    // Both layouts must be in place before the page is created below, since creation reads
    // "ui/chongzhi"; the fixture "shop/chongzhi.json" becomes that layout.
    for (const char* name : {"chongzhi_vip", "chongzhi"}) {
        layouts.write(std::string("ui/") + name,
                      support::readFile(support::Harness::fixtureRoot() + "shop/" + name + ".json"));
    }
    engine::Ref<WKPanelPage> page(WKPanelPage::create("ui/chongzhi"));
    if (!page) {
        state.SkipWithError("the recharge page did not load");
        return;
    }
    main->getPanelLayer()->addChild(page);
    XmlParser parser;
    parser.parse(support::readFile(support::Harness::fixtureRoot() + "shop/replies/vipNone.xml"));
    // The parsed reply goes straight to the page's completion handler, so the bench sends no
    // request of its own for it.
    page->__requestDidFinish(WKPanelPage::kPageDataTag, parser.getDictionary(), nullptr);
    WKChongzhiControl* control = nullptr;
    // If several children match, the last one wins; if none does, the pointer stays null and the
    // check below skips the run.
    for (engine::Node* child : page->getChildren()) {
        if (auto* found = dynamic_cast<WKChongzhiControl*>(child)) control = found;
    }
    engine::Node* next = page->getChildByTag(WKChongzhiControl::kNextButtonTag);
    engine::Node* previous = page->getChildByTag(WKChongzhiControl::kPreviousButtonTag);
    if (!control || !next || !previous) {
        state.SkipWithError("the recharge page lacks its control or buttons");
        return;
    }
    harness.clearLog();
    double seconds = 0;
    // Taps alternate next, previous, next and so on, so the two buttons' counts never differ by
    // more than one, however long the run.
    bool up = true;
    for (auto _ : state) {
        const auto start = benchsupport::ThreadCpuClock::now();
        control->buttonTapped(up ? next : previous, engine::kControlEventTouchUpInside);
        seconds += std::chrono::duration<double>(benchsupport::ThreadCpuClock::now() - start).count();
        up = !up;
        // Clearing the log falls outside both clocks: `seconds` is already summed, and the
        // library's timer is paused.
        state.PauseTiming();
        harness.clearLog();
        state.ResumeTiming();
    }
    // Mean per tap in milliseconds: 0.5 s over 250 taps gives 2. With no iterations it reports 0
    // instead of dividing by zero.
    state.counters["tap_ms"] = state.iterations() ? seconds * 1000 / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_VipBrowserTap);

}  // namespace
