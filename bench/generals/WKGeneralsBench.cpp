// The general strip's reload with 300 generals (the sort by id and the tiles) and the formation
// page's reload with eight formations, the arrangement and its generals, each on its page of the
// running main scene. Target for each: at most 2 ms; the counter "reload_ms" (this thread's CPU
// time of the reload alone) reports against it.
#include "bench/benchClock.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "framework/WKPanelLayer.h"
#include "app/loaderRegistration.h"
#include "framework/WKPanelPage.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/ScriptedHttp.h"
#include "support/mainSceneTestSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

support::HarnessOptions benchOptions()
{
    support::HarnessOptions options;
    options.checkLeaks = false;
    return options;
}

// 300 generals in a shuffled id order, every one named, as the strip's page data.
std::string threeHundredGenerals()
{
    const char* pictures[] = {"guanyu", "zhangfei", "zhaoyun", "liubei"};
    std::string xml = "<results><state>1</state>";
    for (int i = 0; i < 300; ++i) {
        const int id = 1000 + (i * 7919) % 300;  // a fixed shuffle of 1000 to 1299
        xml += "<general><generalid>" + std::to_string(id) + "</generalid><generalname>武将" + std::to_string(id) +
               "</generalname><generallevel>" + std::to_string(1 + i % 80) + "</generallevel><pic>" +
               pictures[i % 4] + "</pic><in_formation>" + std::to_string(i % 5 == 0) +
               "</in_formation><trainflag>0</trainflag></general>";
    }
    return xml + "</results>";
}

// The page of a test fixture layout on the panel layer of a running main scene.
class PageRun {
public:
    PageRun(const std::string& folder, const std::string& layout) : harness_(benchOptions()), layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath(folder);
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/strip");
        engine::FileUtils::sharedFileUtils()->addSearchPath("generals/formgrid");
        registerLayoutLoaders();
        main_ = coretest::enterMainScene(harness_);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        const std::string json = support::readFile(support::Harness::fixtureRoot() + folder + "/" + layout + ".json");
        if (!json.empty() && layouts_.write("ui/" + layout, json)) page_ = WKPanelPage::create("ui/" + layout);
        if (page_) main_->getPanelLayer()->addChild(page_);
        harness_.clearLog();
    }

    WKPanelPage* page() const { return page_.get(); }

    // Each request whose URL holds `urlPart` is answered with `xml`, as the server would; a
    // request left unanswered would put an alert and the trouble panel up in every frame.
    void answerEach(const std::string& urlPart, const std::string& xml)
    {
        answerPart_ = urlPart;
        answerBody_ = support::gzipReply(xml);
    }

    // Reloads the page with fresh copies of `reply` until the state ends; reports the mean CPU
    // time of the reload alone.
    void measure(benchmark::State& state, const std::string& reply)
    {
        if (!page_) {
            state.SkipWithError("the page did not load");
            return;
        }
        double seconds = 0;
        for (auto _ : state) {
            state.PauseTiming();
            XmlParser parser;
            parser.parse(reply);
            engine::Ref<engine::Dictionary> data(parser.getDictionary());
            if (!answerPart_.empty()) harness_.http().queueReply(answerPart_, support::ScriptedReply::ok(answerBody_));
            state.ResumeTiming();
            const auto start = benchsupport::ThreadCpuClock::now();
            page_->reloadControls(data);
            seconds += std::chrono::duration<double>(benchsupport::ThreadCpuClock::now() - start).count();
            state.PauseTiming();
            harness_.stepFrame(1.0f / 60);  // the strip's delayed selection and the drain
            harness_.clearLog();
            state.ResumeTiming();
        }
        state.counters["reload_ms"] = state.iterations() ? seconds * 1000 / static_cast<double>(state.iterations()) : 0;
    }

private:
    support::Harness harness_;
    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    engine::Ref<WKPanelPage> page_;
    std::string answerPart_;
    std::string answerBody_;
};

void BM_GeneralStripReloadsThreeHundredGenerals(benchmark::State& state)
{
    PageRun run("generals/strip", "wujiangstrip");
    run.answerEach("getGeneralDetail",
                   support::readFile(support::Harness::fixtureRoot() + "generals/strip/replies/detail.xml"));
    run.measure(state, threeHundredGenerals());
}
BENCHMARK(BM_GeneralStripReloadsThreeHundredGenerals)->Unit(benchmark::kMicrosecond);

void BM_FormationPageReloads(benchmark::State& state)
{
    PageRun run("generals/formlist", "wujiangbuzhen");
    run.measure(state, support::readFile(support::Harness::fixtureRoot() + "generals/formlist/eight-formations.xml"));
}
BENCHMARK(BM_FormationPageReloads)->Unit(benchmark::kMicrosecond);

}  // namespace
