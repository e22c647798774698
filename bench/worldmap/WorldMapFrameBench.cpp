// Each world map's frame step with every area of its fixture reply on it (the old world's hand
// and carriage, the new world's task markers and a blinking selection) while the map scrolls
// every frame and a full reply is applied every 60 frames, next to a bare walk over the same
// nodes; and the apply of one full reply alone. Targets: a frame step at most 5 % of 1/60 s, a
// full reply in at most 1 ms. The nodes drawn per frame are reported at the first and the last
// frame and must not grow. They are the map scene's own: the busy indicator and the timeout
// panel of the requests the bench leaves unanswered belong to the main scene's layers, and the
// new world's drifting clouds come and go on their own clock, so they are left out of the count.
#include "core/XmlParser.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "support/Harness.h"
#include "support/ScriptedHttp.h"
#include "worldmap/WKFloatCloudsView.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/WKWorldScene.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kReloadEvery = 60;

std::string fixture(const std::string& name)
{
    return support::readFile(support::Harness::fixtureRoot() + "worldmap/replies/" + name);
}

// The reply as the client hands it over; retained by the caller's Ref.
engine::Dictionary* parsed(const std::string& xml)
{
    XmlParser parser;
    return parser.parse(xml) ? parser.getDictionary() : nullptr;
}

// A running main scene over the world map fixtures, as a player of Wei in area 3 (old) or 1 (new).
class MapBench {
public:
    MapBench()
    {
        harness_.http().queueReply("version.php", support::ScriptedReply::ok(""));
        engine::Director::getInstance()->replaceScene(TarvoMainScene::scene());
        harness_.http().waitForAnswers(1);
        harness_.stepFrame();
        // The maps' own requests stay unanswered: the replies are what the bench applies.
        harness_.http().setHolding(true);
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        std::vector<std::string> paths = files->getSearchPaths();
        paths.insert(paths.begin(), "worldmap");
        files->setSearchPaths(paths);
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setNation(1);
        player->setArealevel(25);
        player->setPlayerlevel(40);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
    }

    TarvoMainScene* main() const { return TarvoMainScene::currentMainScene(); }
    support::Harness& harness() { return harness_; }

private:
    support::Harness harness_{support::HarnessOptions{960, 640, 160, false}};
};

// The visible nodes under `node`, `skipped` and its subtree left out.
long visibleNodes(const engine::Node* node, const engine::Node* skipped = nullptr)
{
    if (!node->isVisible() || node == skipped) return 0;
    long seen = 1;
    for (const engine::Node* child : node->getChildren()) seen += visibleNodes(child, skipped);
    return seen;
}

long bareWalk(const engine::Node* node)
{
    long seen = node->isVisible() ? 1 : 0;
    for (const engine::Node* child : node->getChildren()) seen += bareWalk(child);
    return seen;
}

// Scrolls the map a little each frame, back and forth.
void scroll(engine::ScrollView* view, long frame)
{
    const float x = -static_cast<float>(frame % 120);
    view->setContentOffset(engine::Point(x, -static_cast<float>(frame % 40)), false);
}

WKWorldScene* oldWorld(MapBench& bench, engine::Ref<engine::Dictionary>& reply)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setAreaid(3);
    reply = parsed(fixture("getArea.xml"));
    bench.main()->showWorld();
    auto* world = dynamic_cast<WKWorldScene*>(bench.main()->getCurrentScene());
    world->requestDidFinish("getArea", reply.get(), nullptr);
    bench.harness().stepFrame(kDt);
    return world;
}

WKNewWorldScene* newWorld(MapBench& bench, engine::Ref<engine::Dictionary>& reply)
{
    WKPlayerDataManager::sharedInstance()->getPlayerInfo()->setAreaid(1);
    reply = parsed(fixture("getNewArea.xml"));
    bench.main()->showNewWorld();
    auto* world = dynamic_cast<WKNewWorldScene*>(bench.main()->getCurrentScene());
    world->requestDidFinish("getNewArea", reply.get(), nullptr);
    world->selectCity(2);
    bench.harness().stepFrame(kDt);
    return world;
}

void report(benchmark::State& state, long first, long last)
{
    state.counters["nodesFirstFrame"] = static_cast<double>(first);
    state.counters["nodesLastFrame"] = static_cast<double>(last);
    state.counters["nodesGrew"] = first >= 0 && last > first ? 1 : 0;
}

void BM_OldWorldFrameStep(benchmark::State& state)
{
    MapBench bench;
    engine::Ref<engine::Dictionary> reply;
    WKWorldScene* world = oldWorld(bench, reply);
    engine::Director* director = engine::Director::getInstance();
    long first = -1;
    long frame = 0;
    for (auto _ : state) {
        // Counted once the first reload has put up everything a reload shows.
        if (frame == kReloadEvery) first = visibleNodes(world);
        if (frame % kReloadEvery == 0) {
            world->requestDidFinish("getArea", reply.get(), nullptr);
            // The carriage runs through every reload (its end asks for the list again).
            world->tranferAnimation(0.2f);
        }
        scroll(world->getScaledContentView(), frame++);
        director->stepFrame(kDt);
    }
    report(state, first, visibleNodes(world));
}
BENCHMARK(BM_OldWorldFrameStep)->Unit(benchmark::kMicrosecond);

void BM_OldWorldBareWalk(benchmark::State& state)
{
    MapBench bench;
    engine::Ref<engine::Dictionary> reply;
    oldWorld(bench, reply);
    for (auto _ : state) benchmark::DoNotOptimize(bareWalk(bench.main()));
}
BENCHMARK(BM_OldWorldBareWalk)->Unit(benchmark::kMicrosecond);

void BM_OldWorldReplyApply(benchmark::State& state)
{
    MapBench bench;
    engine::Ref<engine::Dictionary> reply;
    WKWorldScene* world = oldWorld(bench, reply);
    for (auto _ : state) world->requestDidFinish("getArea", reply.get(), nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OldWorldReplyApply)->Unit(benchmark::kMicrosecond);

void BM_NewWorldFrameStep(benchmark::State& state)
{
    MapBench bench;
    engine::Ref<engine::Dictionary> reply;
    WKNewWorldScene* world = newWorld(bench, reply);
    engine::Director* director = engine::Director::getInstance();
    long first = -1;
    long frame = 0;
    for (auto _ : state) {
        if (frame == kReloadEvery) first = visibleNodes(world, world->getCloudsView());
        if (frame % kReloadEvery == 0) {
            world->requestDidFinish("getNewArea", reply.get(), nullptr);
            // A new selection each reload: its blinking and its name picture replace the last.
            world->selectCity(2 + static_cast<int>((frame / kReloadEvery) % 3));
        }
        scroll(world->getScaledContentView(), frame++);
        director->stepFrame(kDt);
    }
    report(state, first, visibleNodes(world, world->getCloudsView()));
}
BENCHMARK(BM_NewWorldFrameStep)->Unit(benchmark::kMicrosecond);

void BM_NewWorldBareWalk(benchmark::State& state)
{
    MapBench bench;
    engine::Ref<engine::Dictionary> reply;
    newWorld(bench, reply);
    for (auto _ : state) benchmark::DoNotOptimize(bareWalk(bench.main()));
}
BENCHMARK(BM_NewWorldBareWalk)->Unit(benchmark::kMicrosecond);

void BM_NewWorldReplyApply(benchmark::State& state)
{
    MapBench bench;
    engine::Ref<engine::Dictionary> reply;
    WKNewWorldScene* world = newWorld(bench, reply);
    for (auto _ : state) world->requestDidFinish("getNewArea", reply.get(), nullptr);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewWorldReplyApply)->Unit(benchmark::kMicrosecond);

}  // namespace
