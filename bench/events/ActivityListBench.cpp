// The activity centre list: its creation from the layout with sixteen buttons in six rows (the
// table built and its first rows filled), then a scroll through every row and back. Target: at
// most 2 ms; the counter "list_ms" (this thread's CPU time of the creation and scroll alone)
// reports against it. The bare floor beside it builds the same sixteen cells without the list.
#include "bench/benchClock.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "events/WKActivityCell.h"
#include "events/WKActivityPanel.h"
#include "framework/WKPanelLayer.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/mainSceneTestSupport.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonConverter.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/FileUtils.h"
#include "engine/ui/TableView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

const char* const kSixteen[] = {"25", "26", "1", "2", "5", "6", "19", "7", "18", "8", "10", "11", "23", "22", "21", "186"};

support::HarnessOptions benchOptions()
{
    support::HarnessOptions options;
    options.checkLeaks = false;
    return options;
}

// Every flag the record can raise (fifteen buttons; the sixteenth, the other sale, comes with the
// entries set directly).
void flagEverything(WKPlayerInfo* player)
{
    player->setPlayerlevel(130);
    player->setGoldgifteventtime(1);
    player->setXinshou(1);
    player->setBingQi(1);
    player->setWuJiang(1);
    player->setInplayeranswer(1);
    player->setGifteventcopper(1);
    player->setGiftevent(1);
    player->setKaoGu(1);
    player->setEventtime(1);
    player->setHasprestigereward(1);
    player->setGifteventbaoshi4(1);
    player->setDumpevent(1);
    player->setYear(184);
}

struct BenchScene {
    support::Harness harness{benchOptions()};
    support::LayoutFixture layouts{harness};
    TarvoMainScene* main = nullptr;

    bool start()
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath(support::Harness::fixtureRoot() + "events/activity");
        main = coretest::enterMainScene(harness);
        WKPlayerInfo* player = WKPlayerInfo::create();
        flagEverything(player);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
        return layouts.write("ui/huodongliebiao",
                             support::readFile(support::Harness::fixtureRoot() + "events/activity/huodongliebiao.json"));
    }
};

void BM_ActivityListCreateAndScroll(benchmark::State& state)
{
    BenchScene scene;
    if (!scene.start()) {
        state.SkipWithError("the list layout did not load");
        return;
    }
    engine::Dictionary* answer = engine::JsonConverter::sharedConverter()->dictionaryFrom(R"({"opened":"1","gold":"100"})");
    engine::Ref<engine::Dictionary> keptAnswer(answer);
    engine::Ref<engine::Array> sixteen(engine::Array::create());
    for (const char* type : kSixteen) sixteen->addObject(engine::String::create(type));
    double seconds = 0;
    for (auto _ : state) {
        const auto start = benchsupport::ThreadCpuClock::now();
        engine::Ref<WKActivityPanel> list(WKActivityPanel::create("ui/huodongliebiao", answer));
        if (!list) {
            state.SkipWithError("the list did not build");
            return;
        }
        list->setActivitysArray(sixteen);
        engine::TableView* table = list->getTable();
        table->reloadData();
        const unsigned rows = list->numberOfCellsInTableView(table);
        const float top = 320 - 120.0f * rows;
        for (unsigned row = 0; row <= rows; ++row) table->setContentOffset(engine::Point(0, top + 120.0f * row));
        table->setContentOffset(engine::Point(0, top));
        benchmark::DoNotOptimize(table->cellAtIndex(0));
        list = nullptr;
        seconds += std::chrono::duration<double>(benchsupport::ThreadCpuClock::now() - start).count();
        state.PauseTiming();
        scene.harness.drain();
        scene.harness.clearLog();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 16);
    state.counters["list_ms"] = state.iterations() ? seconds * 1000 / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_ActivityListCreateAndScroll);

// The floor: the sixteen cells alone, made, typed and let go.
void BM_ActivityListSixteenCellsAlone(benchmark::State& state)
{
    BenchScene scene;
    if (!scene.start()) {
        state.SkipWithError("the list layout did not load");
        return;
    }
    for (auto _ : state) {
        for (const char* type : kSixteen) {
            engine::Ref<WKActivityCell> cell(WKActivityCell::create(std::atoi(type)));
            if (cell) cell->updateInfo();
            benchmark::DoNotOptimize(cell.get());
        }
        state.PauseTiming();
        scene.harness.drain();
        scene.harness.clearLog();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BM_ActivityListSixteenCellsAlone);

}  // namespace
