// The conquest war map with a four-page power of 40 armies: the "enter" reply handled in full
// (parsed, the record built, the armies sorted, the pages and markers laid out, the reward box
// decided), and the map's frame step while the 40 markers wave their flags. Reports the first
// load (pictures read from disk), the slowest reload after it (target: at most 3 ms) and the
// mean frame step as a share of 1/60 s (target: at most 2 %).
#include "bench/benchClock.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "app/loaderRegistration.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/shellHooks.h"
#include "warmap/WKVWarMapScene.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

constexpr int kArmies = 40;
constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 600;

// Power 8, conquered with its reward open; armies 801 to 840 in reply order, half of them
// beaten (white flags) and the others attackable (attack signs).
std::string enterReply()
{
    std::string xml = "<results><state>1</state><power><powerid>8</powerid><powername>官渡</powername>"
                      "<attackable>1</attackable><ratio>100</ratio><rewardstate>0</rewardstate>"
                      "<nextpower><property><powerid>9</powerid><powername>赤壁</powername><attackable>1</attackable>"
                      "</property></nextpower></power>";
    for (int a = 0; a < kArmies; ++a) {
        const std::string id = std::to_string(801 + a);
        xml += "<army><armyid>" + id + "</armyid><armyname>敌军" + id + "</armyname><armylevel>30</armylevel>"
               "<jyungong>5</jyungong><type>" + std::to_string(a % 10 == 0 ? 3 : 1) + "</type><complete>" +
               std::to_string(a % 2) + "</complete><attackable>1</attackable><position>" + std::to_string(a) +
               "</position><pic>zhangjiao</pic><intro>敌军</intro>"
               "<itemname>&lt;font color='#AB558C'&gt;宝物&lt;/font&gt;小概率掉落</itemname></army>";
    }
    return xml + "</results>";
}

void BM_WarMapReloadAndFrames(benchmark::State& state)
{
    support::HarnessOptions options;
    options.checkLeaks = false;
    support::Harness harness(options);
    support::installShellHooks();
    support::LayoutFixture layouts(harness);
    registerLayoutLoaders();
    engine::FileUtils::sharedFileUtils()->addSearchPath("warmap");
    const std::string root = support::Harness::fixtureRoot() + "warmap/ui/";
    for (const char* layout : {"Vbattle_buduixinxi", "Vbattle_resurcesInfo"})
        layouts.write(std::string("ui/") + layout, support::readFile(root + layout + ".json"));
    engine::Ref<WKPlayerInfo> player = WKPlayerInfo::create();
    player->setForces(100);
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
    const std::string reply = enterReply();

    using Clock = benchsupport::ThreadCpuClock;
    double slowestReload = 0;
    double firstLoad = 0;
    int reloads = 0;
    double frameSeconds = 0;
    long frames = 0;
    size_t markers = 0;
    for (auto _ : state) {
        engine::Ref<WKVWarMapScene> map = WKVWarMapScene::create();
        harness.scene()->addChild(map.get());
        for (int reload = 0; reload < 5; ++reload) {
            const Clock::time_point start = Clock::now();
            XmlParser parser;
            parser.parse(reply);
            map->requestDidFinish("enter", parser.getDictionary(), nullptr);
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            // The very first load also reads every picture from disk; reloads find them cached.
            if (reloads++ == 0) firstLoad = took;
            else slowestReload = std::max(slowestReload, took);
        }
        markers = map->getArmyViews()->count();
        const Clock::time_point start = Clock::now();
        for (int f = 0; f < kFrames; ++f) harness.stepFrame(kFrame);
        frameSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        frames += kFrames;
        map->removeFromParent();
        map = nullptr;
        harness.drain();
    }
    state.counters["markers"] = static_cast<double>(markers);
    state.counters["first_load_ms"] = firstLoad * 1000;
    state.counters["slowest_reload_ms"] = slowestReload * 1000;
    state.counters["frame_share_of_1_60_s"] = frames > 0 ? frameSeconds / frames / kFrame : 0;
}

BENCHMARK(BM_WarMapReloadAndFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
