// The trade page's reload from its page data: the twelve cards flipping (the replies alternate
// between all twelve merchants present and none), two combos and five recent trades. Target: at
// most 2 ms; the counter "reload_ms" (this thread's CPU time of the reload alone) reports against it.
#include "bench/benchClock.h"
#include "app/loaderRegistration.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKPanelPage.h"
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

constexpr const char* kFolder = "shop/trade";

support::HarnessOptions benchOptions()
{
    support::HarnessOptions options;
    options.checkLeaks = false;
    return options;
}

const char* const kPictures[] = {"loulan", "xiyu", "bashu", "dali", "minnan"};

// Page data with the twelve merchants present (or none), two combos and five recent trades.
std::string pageData(bool merchantsPresent)
{
    std::string xml = "<results><state>1</state>";
    if (merchantsPresent) {
        for (int id = 1; id <= 12; ++id) {
            xml += "<trader><textilemerchantid>" + std::to_string(id) + "</textilemerchantid><state>" +
                   std::to_string(id % 2) + "</state><goods>货物" + std::to_string(id) + "</goods></trader>";
        }
    } else {
        xml += "<trader></trader>";
    }
    xml += "<tradecombodto><info>楼兰商人,巴蜀商人,大理商人</info><reward>500</reward></tradecombodto>";
    xml += "<tradecombodto><info>西域胡商,闽南商人</info><reward>800</reward></tradecombodto>";
    for (const char* picture : kPictures) {
        xml += std::string("<recent><pic>") + picture + "</pic><name>" + picture + "</name></recent>";
    }
    return xml + "</results>";
}

void BM_TradePageReloadFlipsTwelveCards(benchmark::State& state)
{
    support::Harness harness(benchOptions());
    support::LayoutFixture layouts(harness);
    engine::FileUtils::sharedFileUtils()->addSearchPath(kFolder);
    registerLayoutLoaders();
    TarvoMainScene* main = coretest::enterMainScene(harness);
    WKPlayerInfo* player = WKPlayerInfo::create();
    player->setPlayerlevel(50);
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
    const std::string json =
        support::readFile(support::Harness::fixtureRoot() + std::string(kFolder) + "/tongshang.json");
    engine::Ref<WKPanelPage> page;
    if (!json.empty() && layouts.write("ui/tongshang", json)) page = WKPanelPage::create("ui/tongshang");
    if (!page) {
        state.SkipWithError("the page did not load");
        return;
    }
    main->getPanelLayer()->addChild(page);
    const std::string replies[2] = {pageData(true), pageData(false)};
    harness.clearLog();

    double seconds = 0;
    long long reloads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        XmlParser parser;
        parser.parse(replies[reloads % 2]);
        engine::Ref<engine::Dictionary> data(parser.getDictionary());
        state.ResumeTiming();
        const auto start = benchsupport::ThreadCpuClock::now();
        page->reloadControls(data);
        seconds += std::chrono::duration<double>(benchsupport::ThreadCpuClock::now() - start).count();
        state.PauseTiming();
        harness.stepFrame(0.6f);  // the flips run to their end
        harness.clearLog();
        ++reloads;
        state.ResumeTiming();
    }
    state.counters["reload_ms"] = state.iterations() ? seconds * 1000 / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_TradePageReloadFlipsTwelveCards);

}  // namespace
