// The banquet page's refresh, as its five-second poll brings it: the page data of a banquet with
// the host, nine guests and twenty wines handled in full (the banquet view read from its layout,
// its keys derived, ten seats read and placed, the host's wine list named). Target: at most 2 ms;
// the counter "refresh_ms" (this thread's CPU time of the reply's handling alone) reports
// against it.
#include "bench/benchClock.h"
#include "app/loaderRegistration.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "events/WKYanhuiPage.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKPanelPage.h"
#include "framework/WKSubView.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/mainSceneTestSupport.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr const char* kFolder = "events/yanhui";

support::HarnessOptions benchOptions()
{
    support::HarnessOptions options;
    options.checkLeaks = false;
    return options;
}

bool install(support::LayoutFixture& layouts, const char* name)
{
    const std::string json = support::readFile(support::Harness::fixtureRoot() + kFolder + "/" + name + ".json");
    return !json.empty() && layouts.write(std::string("ui/") + name, json);
}

void BM_BanquetRefreshWithNineGuestsAndTwentyWines(benchmark::State& state)
{
    support::Harness harness(benchOptions());
    support::LayoutFixture layouts(harness);
    engine::FileUtils::sharedFileUtils()->addSearchPath(support::Harness::fixtureRoot() + kFolder + "/");
    registerLayoutLoaders();
    TarvoMainScene* main = coretest::enterMainScene(harness);
    WKPlayerInfo* player = WKPlayerInfo::create();
    player->setPlayername(engine::String::create("曹操"));
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
    for (const char* name : {"yanhui_all", "yanhui_weizhi", "yanhui"}) install(layouts, name);
    engine::Ref<WKYanhuiPage> page(dynamic_cast<WKYanhuiPage*>(WKPanelPage::create("ui/yanhui")));
    if (!page) {
        state.SkipWithError("the page did not load");
        return;
    }
    main->getPanelLayer()->addChild(page);
    const std::string reply =
        support::readFile(support::Harness::fixtureRoot() + kFolder + "/replies/nineGuests.xml");

    double seconds = 0;
    size_t seats = 0;
    for (auto _ : state) {
        state.PauseTiming();
        XmlParser parser;
        parser.parse(reply);
        engine::Ref<engine::Dictionary> data(parser.getDictionary());
        state.ResumeTiming();
        const auto start = benchsupport::ThreadCpuClock::now();
        page->requestDidFinish(WKPanelPage::kPageDataTag, data, nullptr);
        seconds += std::chrono::duration<double>(benchsupport::ThreadCpuClock::now() - start).count();
        state.PauseTiming();
        seats = page->getPanel() ? page->getPanel()->getChildrenCount() : 0;
        harness.stepFrame(1.0f / 60);
        harness.clearLog();
        state.ResumeTiming();
    }
    state.counters["refresh_ms"] = state.iterations() ? seconds * 1000 / static_cast<double>(state.iterations()) : 0;
    state.counters["view_children"] = static_cast<double>(seats);
    main->getPanelLayer()->removeAllChildren();
}
BENCHMARK(BM_BanquetRefreshWithNineGuestsAndTwentyWines);

}  // namespace
