// Half a minute of the legion-battle replay on the largest field a report can hold: five lanes,
// both current troops of each on the lane with nine armies of nine soldiers (810 animated
// figures), an attack with its floating number on every lane at every step, a withdrawal and a
// lane change in flight near the start. Frames are the replay's own 0.04 s ticks. Reports the
// CPU seconds of the frames per second of game time (target: at most 0.02) beside its floor,
// the same frame steps over the scene with nothing scheduled.
#include "bench/benchClock.h"
#include "bench/benchHarness.h"

#include "core/WKResourceManager.h"
#include "core/XmlParser.h"
#include "legionbattle/WKLegioBattleArmy.h"
#include "legionbattle/WKLegioBattleFront.h"
#include "legionbattle/WKLegioBattleTroop.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kLanes = 5;
constexpr float kTick = 0.04f;
constexpr int kEntranceTicks = 52;  // the view's entrance, 2 s, before the replay starts
constexpr int kWarmTicks = 60;      // the enters (2 s) and the first lane shifts
constexpr int kTimedTicks = 750;  // 30 s of game time
constexpr int kAttacks = 1200;    // more than the lanes play in the time

std::string troopLine(const char* side, int index)
{
    std::string line = std::string(side) + "|" + std::to_string(index) + "|将" + std::to_string(index) + "|旗|guanyu|0|0";
    for (int a = 0; a < 9; ++a) line += "|" + std::to_string(1 + (a % 3 == 1 ? 2 : a % 3 == 2 ? 3 : 0)) + "|90000|90000";
    return line + ";";
}

// Every army type here has nine soldiers (foot, archers, mages), so each troop shows 81.
std::string reportReply()
{
    std::string init;
    for (int i = 1; i <= kLanes + 1; ++i) init += troopLine("攻方", i) + troopLine("守方", i);
    std::string body = "<results><state>1</state><sceneevent><battlereport><init>" + init + "</init><report>";
    for (int lane = 0; lane < kLanes; ++lane) {
        std::string actions = "上阵|攻方|" + std::to_string(lane + 1) + "|100;上阵|守方|" + std::to_string(lane + 1) + "|100;";
        for (int k = 0; k < kAttacks; ++k) {
            if (lane == 1 && k == 2) actions += "连胜|攻方;上阵|攻方|6|100;";
            if (lane == 2 && k == 2) actions += "换路|守方|4|100|1;";
            const int army = (k % 2 ? 11 : 21) + k % 9;
            actions += "攻击|" + std::to_string(army) + "|伤害|1|" + std::to_string(95 + k % 10) + ";";
        }
        body += "<fieldreport><abstractreport>" + actions + "</abstractreport><detailreport>第" +
                std::to_string(lane + 1) + "路</detailreport></fieldreport>";
    }
    return body + "</report></battlereport></sceneevent></results>";
}

size_t figuresOnLanes(WKLegioBattleView* view)
{
    size_t figures = 0;
    for (engine::Object* laneObject : *view->getBattleFronts()) {
        for (engine::Node* child : static_cast<engine::Node*>(laneObject)->getChildren()) {
            auto* troop = dynamic_cast<WKLegioBattleTroop*>(child);
            if (!troop) continue;
            for (engine::Object* army : *troop->getArmys())
                figures += static_cast<WKLegioBattleArmy*>(army)->getSoldiers()->count();
        }
    }
    return figures;
}

double seconds(benchsupport::ThreadCpuClock::duration took)
{
    return std::chrono::duration<double>(took).count();
}

void BM_LegionReplayFullField(benchmark::State& state)
{
    support::Harness harness(benchsupport::untrackedOptions());
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    std::vector<std::string> paths = {"legionbattle/replay"};
    for (const std::string& path : files->getSearchPaths()) paths.push_back(path);
    files->setSearchPaths(paths);
    WKResourceManager::sharedInstance()->addSpriteFramesWithFile("battle/legiobattle/replayPak.plist", nullptr);
    const std::string reply = reportReply();

    using Clock = benchsupport::ThreadCpuClock;
    double replaySeconds = 0;
    double floorSeconds = 0;
    double gameSeconds = 0;
    size_t figures = 0;
    for (auto _ : state) {
        const Clock::time_point floorStart = Clock::now();
        for (int t = 0; t < kTimedTicks; ++t) harness.stepFrame(kTick);
        floorSeconds += seconds(Clock::now() - floorStart);

        XmlParser parser;
        parser.parse(reply);
        WKLegioBattleXmlInfo::fetchDataFromXmlDict(parser.getDictionary());
        engine::Ref<WKLegioBattleView> view(WKLegioBattleView::create(
            engine::Director::getInstance()->getWinSize(), engine::Size(1024, 768), LegioBattleTypeReplay));
        harness.scene()->addChild(view.get());
        // The entrance (2 s), then the enters and the first lane shifts.
        for (int t = 0; t < kEntranceTicks + kWarmTicks; ++t) harness.stepFrame(kTick);
        figures = figuresOnLanes(view.get());

        const Clock::time_point start = Clock::now();
        for (int t = 0; t < kTimedTicks; ++t) harness.stepFrame(kTick);
        replaySeconds += seconds(Clock::now() - start);
        gameSeconds += kTimedTicks * kTick;

        view->removeFromParent();
        view = nullptr;
        harness.drain();
    }
    state.counters["figures"] = static_cast<double>(figures);
    state.counters["cpu_s_per_game_s"] = gameSeconds > 0 ? replaySeconds / gameSeconds : 0;
    state.counters["floor_s_per_game_s"] = gameSeconds > 0 ? floorSeconds / gameSeconds : 0;
}
BENCHMARK(BM_LegionReplayFullField)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
