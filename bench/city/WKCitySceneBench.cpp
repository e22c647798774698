// The main city with every building of the full fixture city (tests/fixtures/city/full): one
// frame step with the clouds drifting and the map scrolled by a point each frame, and applying the
// full "mainCity" reply. Targets: the frame step within 5 % of a 60th of a second (0.83 ms),
// the reply within 2 ms; the counters "share_of_a_60th" and "reply_ms" report against them.
#include "bench/benchClock.h"
#include "city/WKCityScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "support/Harness.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "support/mainSceneTestSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"
#include "engine/ui/ScrollView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

const std::string kFullCity = "city/full/";

support::HarnessOptions benchOptions()
{
    support::HarnessOptions options;
    options.checkLeaks = false;
    return options;
}

// The main scene showing the full city, its first city reply handled.
class FullCity {
public:
    // The steps depend on their order. The search paths are set before the scene is entered, the
    // player record exists before the city shows, and the reply is queued before showCity() sends
    // the request that takes it.
    FullCity() : harness_(benchOptions())
    {
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        // The full city's directories go ahead of the paths already set, which keep their own
        // order behind them.
        std::vector<std::string> paths = {"city/full", "city/city", "framework"};
        for (const std::string& path : files->getSearchPaths()) paths.push_back(path);
        paths.push_back("");
        files->setSearchPaths(paths);
        main_ = coretest::enterMainScene(harness_);
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setPlayerlevel(30);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
        // Entering the main scene may already have sent requests, so the wait below counts from
        // here: with 3 sent before, it waits for the fourth answer.
        const size_t before = harness_.http().requests().size();
        harness_.http().queueReply("root/mainCity.action", support::ScriptedReply::ok(support::gzipReply(replyText())));
        main_->showCity();
        harness_.http().waitForAnswers(before + 1);
        harness_.stepFrames(2);
        harness_.stepFrames(120, 1.0f / 60);  // past the start picture and the scroll to the hall
        harness_.clearLog();
    }

    // Static, so the reply benchmark can parse the same text that the constructor served.
    static std::string replyText() { return support::readFile(support::Harness::fixtureRoot() + kFullCity + "mainCity.xml"); }

    // Null when the current scene is not a city; both benchmarks check for that before they
    // measure.
    WKCityScene* city() const { return dynamic_cast<WKCityScene*>(main_->getCurrentScene()); }
    support::Harness& harness() { return harness_; }

private:
    support::Harness harness_;
    TarvoMainScene* main_ = nullptr;
};

void BM_CityFrameStepWithCloudsAndAScroll(benchmark::State& state)
{
    FullCity full;
    WKCityScene* city = full.city();
    engine::ScrollView* view = city ? city->getScaledContentView() : nullptr;
    // A city with fewer buildings would step faster and give a flattering figure, so the run is
    // reported as an error instead.
    if (!view || !city->getBuildingsDict() || city->getBuildingsDict()->count() < 27) {
        state.SkipWithError("the full city did not come up");
        return;
    }
    const float left = view->minContainerOffset().x;
    const float right = view->maxContainerOffset().x;
    float step = -1;
    double seconds = 0;
    for (auto _ : state) {
        engine::Point offset = view->getContentOffset();
        // The map turns round at either end. With left at -100 and the offset there too, a step of
        // -1 would reach -101, so the step becomes +1 and the offset -99.
        if (offset.x + step < left || offset.x + step > right) step = -step;
        offset.x += step;
        // This clock covers just the scroll and the frame step; picking the offset and clearing
        // the log stay out of the counter.
        const auto start = benchsupport::ThreadCpuClock::now();
        view->setContentOffset(offset, false);  // the parallax follows through the delegate
        full.harness().stepFrame(1.0f / 60);
        seconds += std::chrono::duration<double>(benchsupport::ThreadCpuClock::now() - start).count();
        full.harness().clearLog();
    }
    const double perFrame = state.iterations() ? seconds / static_cast<double>(state.iterations()) : 0;
    // Seconds per frame over a 60th of a second: 0.00083 s gives 0.05, the 5 % target.
    state.counters["share_of_a_60th"] = perFrame * 60;
    state.counters["buildings"] = city->getBuildingsDict()->count();
}
BENCHMARK(BM_CityFrameStepWithCloudsAndAScroll)->Unit(benchmark::kMicrosecond);

void BM_CityAppliesTheFullCityReply(benchmark::State& state)
{
    FullCity full;
    WKCityScene* city = full.city();
    if (!city) {
        state.SkipWithError("the full city did not come up");
        return;
    }
    const std::string text = FullCity::replyText();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Parsed anew for each iteration, because a reply's levels are converted when first read:
        // a dictionary used before would spare the city that work and make the later runs too
        // fast.
        XmlParser parser;
        parser.parse(text);
        engine::Ref<engine::Dictionary> reply(parser.getDictionary());
        state.ResumeTiming();
        const auto start = benchsupport::ThreadCpuClock::now();
        city->requestDidFinish("mainCity", reply, nullptr);
        seconds += std::chrono::duration<double>(benchsupport::ThreadCpuClock::now() - start).count();
        state.PauseTiming();
        // Drained outside both timings, so one iteration's leftovers are not charged to the next.
        // The parser and the dictionary reference go at the end of the loop body, which the
        // library's own time includes but `seconds` does not.
        full.harness().drain();
        full.harness().clearLog();
        state.ResumeTiming();
    }
    state.counters["reply_ms"] = state.iterations() ? seconds * 1000 / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_CityAppliesTheFullCityReply)->Unit(benchmark::kMicrosecond);

}  // namespace
