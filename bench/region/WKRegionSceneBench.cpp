// The region map with every fixture slot shown (tests/fixtures/region), laid over the new world
// map (its fixture area list applied, tests/fixtures/worldmap) whose content scrolls by a point
// each frame, with a paging reply applied every 30 frames; and a paging reply alone. Targets:
// the frame step within 5 % of a 60th of a second (0.83 ms), a paging reply within 0.5 ms;
// "share_of_a_60th" and "reply_ms" report against them, in this thread's CPU time. "drawn" is
// the nodes drawn in the last frame, "region_drawn" those of the region map, which stay within
// "region_built", the region map's nodes once built with its "slots" city nodes; "nodes_made" is
// the region map's nodes made since then, which paging must leave at 0. The maps' own requests
// stay unanswered: the replies are what the bench applies.
#include "bench/benchClock.h"
#include "bench/benchHarness.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "core/TarvoMainScene.h"
#include "region/WKRegionScene.h"
#include "worldmap/WKNewWorldScene.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = benchsupport::ThreadCpuClock;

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

// The nodes of the region map's tree, the map itself included.
unsigned long nodesBelow(const engine::Node* node)
{
    unsigned long count = 1;
    for (const engine::Node* child : node->getChildren()) count += nodesBelow(child);
    return count;
}

// The nodes of the last frame drawn that belong to the region map.
unsigned long drawnBelow(const engine::HeadlessRenderer& renderer, const engine::Node* root)
{
    unsigned long count = 0;
    for (const engine::Node* node : renderer.drawnNodes()) {
        for (const engine::Node* up = node; up; up = up->getParent()) {
            if (up == root) {
                ++count;
                break;
            }
        }
    }
    return count;
}

// The main scene showing the new world map with the region map over it, every slot shown.
class RegionOverMap {
public:
    RegionOverMap() : harness_(benchsupport::untrackedOptions())
    {
        harness_.http().queueReply("version.php", support::ScriptedReply::ok(""));
        engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
        harness_.http().waitForAnswers(1);
        harness_.stepFrame();
        harness_.http().setHolding(true);
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        std::vector<std::string> paths = files->getSearchPaths();
        paths.insert(paths.begin(), "worldmap");
        paths.insert(paths.begin(), "region");
        files->setSearchPaths(paths);
        main_ = TarvoMainScene::currentMainScene();
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setPlayerid(7);
        player->setNation(1);
        player->setAreaid(1);
        player->setInnewarea(1);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
        main_->showNewWorld();
        world_ = dynamic_cast<WKNewWorldScene*>(main_->getCurrentScene());
        if (!world_) return;
        XmlParser parser;
        const std::string areas = support::readFile(support::Harness::fixtureRoot() + "worldmap/replies/getNewArea.xml");
        if (parser.parse(areas)) world_->requestDidFinish("getNewArea", parser.getDictionary(), nullptr);
        main_->showRegion(1, 1, 0, 0);
        region_ = dynamic_cast<WKRegionScene*>(world_->getChildByTag(98));
        if (!region_) return;
        region_->setScopeId(2);
        reply_ = everySlot();
        region_->requestDidFinish("getAllCity", reply_, nullptr);
        harness_.stepFrames(3, 1.0f / 60);
        harness_.clearLog();
    }

    ~RegionOverMap() { harness_.http().setHolding(false); }

    support::Harness& harness() { return harness_; }
    WKNewWorldScene* map() const { return world_; }
    WKRegionScene* region() const { return region_; }
    engine::Dictionary* reply() const { return reply_; }

private:
    support::Harness harness_;
    TarvoMainScene* main_ = nullptr;
    WKNewWorldScene* world_ = nullptr;
    WKRegionScene* region_ = nullptr;
    engine::Ref<engine::Dictionary> reply_;
};

void BM_RegionFrameStepOverTheNewWorldMap(benchmark::State& state)
{
    RegionOverMap scene;
    engine::ScrollView* view = scene.map() ? scene.map()->getScaledContentView() : nullptr;
    auto* renderer = dynamic_cast<engine::HeadlessRenderer*>(engine::Director::getInstance()->getRenderer());
    if (!scene.region() || scene.region()->getCityDict()->count() < 16 || !renderer) {
        state.SkipWithError("the region map did not come up");
        return;
    }
    const unsigned long built = nodesBelow(scene.region());
    float step = -1;
    double seconds = 0;
    unsigned long frames = 0;
    size_t drawn = 0;
    unsigned long regionDrawn = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (view) {
            engine::Point offset = view->getContentOffset();
            if (offset.x + step < view->minContainerOffset().x || offset.x + step > view->maxContainerOffset().x)
                step = -step;
            offset.x += step;
            view->setContentOffset(offset, false);
        }
        if (++frames % 30 == 0) scene.region()->requestDidFinish("getAllCity", scene.reply(), nullptr);
        scene.harness().stepFrame(1.0f / 60);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        scene.harness().clearLog();
    }
    drawn = renderer->drawnNodes().size();
    regionDrawn = drawnBelow(*renderer, scene.region());
    const double perFrame = state.iterations() ? seconds / static_cast<double>(state.iterations()) : 0;
    state.counters["share_of_a_60th"] = perFrame * 60;
    state.counters["drawn"] = static_cast<double>(drawn);
    state.counters["region_drawn"] = static_cast<double>(regionDrawn);
    state.counters["region_built"] = static_cast<double>(built);
    state.counters["slots"] = static_cast<double>(scene.region()->getCityDict()->count());
    state.counters["nodes_made"] = static_cast<double>(nodesBelow(scene.region())) - static_cast<double>(built);
}
BENCHMARK(BM_RegionFrameStepOverTheNewWorldMap)->Unit(benchmark::kMicrosecond);

void BM_RegionAppliesAPagingReply(benchmark::State& state)
{
    RegionOverMap scene;
    if (!scene.region()) {
        state.SkipWithError("the region map did not come up");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.region()->requestDidFinish("getAllCity", scene.reply(), nullptr);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["reply_ms"] = state.iterations() ? seconds * 1000 / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_RegionAppliesAPagingReply)->Unit(benchmark::kMicrosecond);

}  // namespace
