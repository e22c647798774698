// One minute of the silver-mine battle at 1/60 s frames on a full board: 49 cells of the three
// nations, every mark drawn (flags, swords, decoys, the double-mining mark, footprints every
// other refresh, detection counts fading), the army gliding to a new cell, and the action,
// mining and inspiration countdowns running; a stand-in refresh every 5 s, parsed and handled as
// the poll's answer would be. Reports the CPU time of the frames and refreshes as a share of the
// game time (target: at most 0.5 %), beside its floor, the same frames over an empty scene, and
// the slowest refresh, parsed and handled (target: at most 1 ms).
#include "bench/benchClock.h"
#include "bench/benchHarness.h"
#include "support/shellHooks.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "resources/WKSilverBattleView.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 7;
constexpr float kFrame = 1.0f / 60;
constexpr int kGameSeconds = 60;
constexpr int kRefreshSeconds = 5;
constexpr int kFramesPerRefresh = 300;  // 5 s of 1/60 s frames

// The army of Wei (1), allied with Wu (3), stands on the middle ring of the board and moves one
// cell on at every refresh; the cells' nations turn with the refresh, so flags and swords change.
struct ArmyCell {
    int row;
    int column;
};
const ArmyCell kWalk[] = {{3, 3}, {3, 4}, {4, 4}, {4, 3}, {3, 2}, {2, 2}, {2, 3}};

std::string refreshReply(int refresh)
{
    const ArmyCell army = kWalk[refresh % 7];
    std::string xml = "<results><state>1</state>";
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const bool own = row == army.row && column == army.column;
            const int nation = own ? 1 : (row * 3 + column + refresh) % 4;
            xml += "<silver><x>" + std::to_string(row) + "</x><y>" + std::to_string(column) + "</y><nation>" +
                   std::to_string(nation) + "</nation><desc>矿" + std::to_string(row) + std::to_string(column) +
                   "</desc></silver>";
        }
    }
    // The action countdown runs on every other refresh; footprints show on the others.
    xml += "<self><x>" + std::to_string(army.row) + "</x><y>" + std::to_string(army.column) + "</y><actioncd>" +
           std::to_string(refresh % 2 ? 3000 : 0) + "</actioncd><miningcd>" + std::to_string(60000 - refresh * 1000) +
           "</miningcd><mnation>3</mnation><defnum>" + std::to_string(refresh) +
           "</defnum><mininginfo>采矿收益加倍</mininginfo><nation>1</nation><cancreateshadow>1</cancreateshadow>"
           "<token1>2</token1><token2>1</token2><token3>1</token3><token4>3</token4><copper>180</copper></self>";
    for (int s = 0; s < 6; ++s)
        xml += "<shadow><x>" + std::to_string((s + refresh) % kSide) + "</x><y>" + std::to_string(s) + "</y></shadow>";
    xml += "<buf><x>" + std::to_string(refresh % kSide) + "</x><y>" + std::to_string((refresh * 3) % kSide) + "</y></buf>";
    for (int nation = 1; nation <= 3; ++nation)
        xml += "<nations><nation>" + std::to_string(nation) + "</nation><effect>" +
               std::to_string((nation + refresh) % 4) + "</effect></nations>";
    xml += "<inspiredto><ability>1,3</ability><deflv>1</deflv><attlv>2</attlv><succ>0</succ><cdflag>1</cdflag>"
           "<inspirecd>" + std::to_string(120000 - refresh * 1000) +
           "</inspirecd><gold>20</gold><jungong>100</jungong></inspiredto><message>战斗中</message></results>";
    return xml;
}

// The counts of a detection around the army, shown with each refresh so that some always fade.
std::string detectReply(int refresh)
{
    const ArmyCell army = kWalk[refresh % 7];
    std::string xml = "<results><state>1</state><cost>96</cost>";
    const int around[6][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}};
    for (const auto& step : around)
        xml += "<silver><x>" + std::to_string(army.row + step[0]) + "</x><y>" + std::to_string(army.column + step[1]) +
               "</y><count>" + std::to_string(refresh + step[0] + 2) + "</count></silver>";
    return xml + "</results>";
}

engine::Dictionary* convert(const std::string& xml)
{
    XmlParser parser;
    parser.parse(xml);
    return parser.getDictionary();
}

double seconds(benchsupport::ThreadCpuClock::duration took)
{
    return std::chrono::duration<double>(took).count();
}

void BM_SilverBattleMinute(benchmark::State& state)
{
    support::Harness harness(benchsupport::untrackedOptions());
    support::installShellHooks();
    engine::Ref<WKPlayerInfo> player = WKPlayerInfo::create();
    player->setForces(300);
    player->setMaxForces(500);
    player->setVip(5);
    WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
    const int refreshes = kGameSeconds / kRefreshSeconds;
    std::vector<std::string> replies;
    std::vector<std::string> detections;
    for (int refresh = 0; refresh <= refreshes; ++refresh) {
        replies.push_back(refreshReply(refresh));
        detections.push_back(detectReply(refresh));
    }

    using Clock = benchsupport::ThreadCpuClock;
    double viewSeconds = 0;
    double floorSeconds = 0;
    double gameSeconds = 0;
    double slowestRefresh = 0;
    size_t cells = 0;
    size_t flags = 0;
    for (auto _ : state) {
        // The floor: the same frames over the scene without the battle.
        const Clock::time_point floorStart = Clock::now();
        for (int f = 0; f < refreshes * kFramesPerRefresh; ++f) harness.stepFrame(kFrame);
        floorSeconds += seconds(Clock::now() - floorStart);

        const engine::Size window = engine::Director::getInstance()->getWinSize();
        engine::Ref<WKSilverBattleView> view(WKSilverBattleView::create(
            window, engine::Size(WKSilverBattleView::kDesignWidth, WKSilverBattleView::kDesignHeight)));
        harness.scene()->addChild(view.get());
        // Its own poll would ask the server; here the answers come at the same pace.
        view->unschedule(engine::selector<engine::ScheduleSelector>(&WKSilverBattleView::refreshSilver));
        view->requestDidFinish("silver_init", convert(replies[0]), nullptr);
        cells = view->getSilverUnits()->count();
        for (int refresh = 1; refresh <= refreshes; ++refresh) {
            const Clock::time_point framesStart = Clock::now();
            for (int f = 0; f < kFramesPerRefresh; ++f) harness.stepFrame(kFrame);
            const Clock::time_point refreshStart = Clock::now();
            view->requestDidFinish("silver_update", convert(replies[static_cast<size_t>(refresh)]), nullptr);
            const Clock::time_point refreshEnd = Clock::now();
            view->requestDidFinish("silver_detect", convert(detections[static_cast<size_t>(refresh)]), nullptr);
            viewSeconds += seconds(Clock::now() - framesStart);
            slowestRefresh = std::max(slowestRefresh, seconds(refreshEnd - refreshStart));
            gameSeconds += kFramesPerRefresh * kFrame;
        }
        flags = view->getFlagArray()->count();
        view->removeFromParent();
        view = nullptr;
        harness.drain();
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["flags"] = static_cast<double>(flags);
    state.counters["cpu_share_of_game_time"] = gameSeconds > 0 ? viewSeconds / gameSeconds : 0;
    state.counters["floor_share_of_game_time"] = gameSeconds > 0 ? floorSeconds / gameSeconds : 0;
    state.counters["slowest_refresh_ms"] = slowestRefresh * 1000;
}
BENCHMARK(BM_SilverBattleMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
