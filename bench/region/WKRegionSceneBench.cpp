// The region map with every fixture slot shown (tests/fixtures/region), laid over a map whose
// content scrolls by a point each frame, with a paging reply applied every 30 frames; and a
// paging reply alone. Targets: the frame step within 5 % of a 60th of a second (0.83 ms), a
// paging reply within 0.5 ms; "share_of_a_60th" and "reply_ms" report against them. "drawn"
// is the nodes drawn per frame and "nodes_made" the nodes made since the scene was built, which
// paging must leave at 0.
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "core/app/WKBaseScene.h"
#include "region/WKRegionScene.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "support/mainSceneTestSupport.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/ScrollView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

support::HarnessOptions benchOptions()
{
    support::HarnessOptions options;
    options.checkLeaks = false;
    return options;
}

// A city list naming every slot 1 to 16 of the fixture slot file.
engine::Dictionary* everySlot()
{
    engine::Array* cities = engine::Array::create();
    for (int id = 1; id <= 16; ++id) {
        engine::Dictionary* city = engine::Dictionary::create();
        const std::string text = std::to_string(id);
        for (const char* key : {"cityid", "playerid", "cityhp"}) city->setObject(engine::String::create(text), key);
        city->setObject(engine::String::create("玩家" + text), "playername");
        city->setObject(engine::String::create(std::to_string(id % 10)), "hostility");
        city->setObject(engine::String::create(id % 3 ? "0" : "1"), "attackedbyyou");
        city->setObject(engine::String::create(id % 2 ? "0" : "60"), "protectcd");
        cities->addObject(city);
    }
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(cities, "city");
    reply->setObject(engine::String::create("5"), "scopecount");
    reply->setObject(engine::String::create("襄阳"), "areaname");
    return reply;
}

unsigned long nodesAlive()
{
    unsigned long count = 0;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        ++count;
        for (engine::Node* child : node->getChildren()) walk(child);
    };
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) walk(scene);
    return count;
}

// The main scene showing a scrolling map with the region map over it, every slot shown.
class RegionOverMap {
public:
    RegionOverMap() : harness_(benchOptions())
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath("region");
        main_ = coretest::enterMainScene(harness_);
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setPlayerid(7);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
        map_ = new WKBaseScene();
        map_->init(engine::Director::getInstance()->getWinSize(), engine::Size(2000, 1200));
        map_->autorelease();
        main_->showScene(map_);
        region_ = WKRegionScene::create();
        map_->addChild(region_, 98, 98);
        region_->setScopeId(2);
        reply_ = everySlot();
        region_->requestDidFinish("getAllCity", reply_, nullptr);
        harness_.stepFrames(3, 1.0f / 60);
        harness_.clearLog();
    }

    support::Harness& harness() { return harness_; }
    WKBaseScene* map() const { return map_; }
    WKRegionScene* region() const { return region_; }
    engine::Dictionary* reply() const { return reply_; }

private:
    support::Harness harness_;
    TarvoMainScene* main_ = nullptr;
    WKBaseScene* map_ = nullptr;
    WKRegionScene* region_ = nullptr;
    engine::Ref<engine::Dictionary> reply_;
};

void BM_RegionFrameStepOverAScrollingMap(benchmark::State& state)
{
    RegionOverMap scene;
    engine::ScrollView* view = scene.map()->getScaledContentView();
    auto* renderer = dynamic_cast<engine::HeadlessRenderer*>(engine::Director::getInstance()->getRenderer());
    if (!scene.region() || scene.region()->getCityDict()->count() < 16 || !renderer) {
        state.SkipWithError("the region map did not come up");
        return;
    }
    const unsigned long built = nodesAlive();
    float step = -1;
    double seconds = 0;
    unsigned long frames = 0;
    size_t drawn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (view) {
            engine::Point offset = view->getContentOffset();
            if (offset.x + step < view->minContainerOffset().x || offset.x + step > view->maxContainerOffset().x)
                step = -step;
            offset.x += step;
            view->setContentOffset(offset, false);
        }
        if (++frames % 30 == 0) scene.region()->requestDidFinish("getAllCity", scene.reply(), nullptr);
        scene.harness().stepFrame(1.0f / 60);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        drawn = renderer->drawnNodes().size();
        scene.harness().clearLog();
    }
    const double perFrame = state.iterations() ? seconds / static_cast<double>(state.iterations()) : 0;
    state.counters["share_of_a_60th"] = perFrame * 60;
    state.counters["drawn"] = static_cast<double>(drawn);
    state.counters["nodes_made"] = static_cast<double>(nodesAlive()) - static_cast<double>(built);
}
BENCHMARK(BM_RegionFrameStepOverAScrollingMap)->Unit(benchmark::kMicrosecond);

void BM_RegionAppliesAPagingReply(benchmark::State& state)
{
    RegionOverMap scene;
    if (!scene.region()) {
        state.SkipWithError("the region map did not come up");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.region()->requestDidFinish("getAllCity", scene.reply(), nullptr);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["reply_ms"] = state.iterations() ? seconds * 1000 / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_RegionAppliesAPagingReply)->Unit(benchmark::kMicrosecond);

}  // namespace
