// The main-line page's reload from a "task" reply of 100 rows against a data file of 300 entries
// (the page reads the file anew on every reload), and the daily list's reload of four offers
// (each offer's cell read from its layout). Target for each: at most 2 ms; the counter
// "reload_ms" (this thread's CPU time of the reload alone) reports against it.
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
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

support::HarnessOptions benchOptions()
{
    support::HarnessOptions options;
    options.checkLeaks = false;
    return options;
}

// The main-line data file with 300 entries, ids 1 to 300.
std::string threeHundredEntries()
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><results>";
    for (int id = 1; id <= 300; ++id) {
        const std::string n = std::to_string(id);
        xml += "<zhuxian><id>" + n + "</id><shuoming>第" + n + "个主线任务的说明。</shuoming><miaoshu>将官府升到" + n +
               "级</miaoshu><yinbi>" + std::to_string(id * 100) + "</yinbi><jungong>" + std::to_string(id * 2) +
               "</jungong><nandu>" + std::to_string(1 + id % 5) + "</nandu><jiangli>银币" + std::to_string(id * 100) +
               "</jiangli></zhuxian>";
    }
    return xml + "</results>";
}

// A "task" reply of 100 rows, each naming an entry of the data file (every third one), some done.
std::string hundredTasks()
{
    std::string xml = "<results><state>1</state>";
    for (int i = 0; i < 100; ++i) {
        xml += "<taskbasedto><id>" + std::to_string(1 + i * 3) + "</id><status>" + std::to_string(i % 3) +
               "</status></taskbasedto>";
    }
    return xml + "</results>";
}

// A page of the test fixture layouts, with the further layouts it reads, on the panel layer of a
// running main scene.
class PageRun {
public:
    PageRun(const std::string& folder, const std::string& layout, std::initializer_list<const char*> further)
        : harness_(benchOptions()), layouts_(harness_)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath(folder);
        registerLayoutLoaders();
        main_ = coretest::enterMainScene(harness_);
        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setPlayerlevel(45);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
        for (const char* name : further) install(folder, name);
        if (install(folder, layout)) page_ = WKPanelPage::create("ui/" + layout);
        if (page_) main_->getPanelLayer()->addChild(page_);
        harness_.clearLog();
    }

    WKPanelPage* page() const { return page_.get(); }

    // `content` as the data file `name`, in a folder searched before every other.
    void writeDataFile(const std::string& name, const std::string& content)
    {
        const std::string folder = dataFolder();
        std::filesystem::create_directories(folder);
        std::ofstream(folder + name, std::ios::binary | std::ios::trunc) << content;
        searchFirst(folder);
    }

    // Reloads the page with fresh copies of `reply` until the state ends; reports the mean CPU
    // time of the reload alone.
    void measure(benchmark::State& state, const std::string& reply)
    {
        if (!page_) {
            state.SkipWithError("the page did not load");
            return;
        }
        standInMissingPictures(reply);
        double seconds = 0;
        for (auto _ : state) {
            state.PauseTiming();
            XmlParser parser;
            parser.parse(reply);
            engine::Ref<engine::Dictionary> data(parser.getDictionary());
            state.ResumeTiming();
            const auto start = benchsupport::ThreadCpuClock::now();
            page_->reloadControls(data);
            seconds += std::chrono::duration<double>(benchsupport::ThreadCpuClock::now() - start).count();
            state.PauseTiming();
            harness_.stepFrame(1.0f / 60);
            harness_.clearLog();
            state.ResumeTiming();
        }
        state.counters["reload_ms"] = state.iterations() ? seconds * 1000 / static_cast<double>(state.iterations()) : 0;
    }

private:
    // The fixtures leave out pictures the shipped game has; a missing one would cost a look-up in
    // every search path at every reload. One reload names them, and each gets the fixtures' sample
    // picture as a stand-in in the folder searched first.
    void standInMissingPictures(const std::string& reply)
    {
        XmlParser parser;
        parser.parse(reply);
        engine::Ref<engine::Dictionary> data(parser.getDictionary());
        page_->reloadControls(data);
        harness_.stepFrame(1.0f / 60);
        const std::string picture = support::readFile(support::Harness::fixtureRoot() + "pictures/sample.png");
        const std::string prefix = "textures: \"";
        const std::string suffix = "\" is missing";
        for (const std::string& line : harness_.logLines()) {
            if (line.size() <= prefix.size() + suffix.size() || line.compare(0, prefix.size(), prefix) != 0) continue;
            if (line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
            const std::string name = line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
            if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) continue;
            const std::filesystem::path path = dataFolder() + name;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary | std::ios::trunc) << picture;
        }
        searchFirst(dataFolder());
        harness_.clearLog();
    }

    std::string dataFolder() const { return harness_.writablePath() + "benchdata/"; }

    static void searchFirst(const std::string& folder)
    {
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        if (!files->getSearchPaths().empty() && files->getSearchPaths().front() == folder) return;
        std::vector<std::string> paths = {folder};
        paths.insert(paths.end(), files->getSearchPaths().begin(), files->getSearchPaths().end());
        files->setSearchPaths(paths);
    }

    bool install(const std::string& folder, const std::string& name)
    {
        const std::string json = support::readFile(support::Harness::fixtureRoot() + folder + "/" + name + ".json");
        return !json.empty() && layouts_.write("ui/" + name, json);
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    engine::Ref<WKPanelPage> page_;
};

void BM_MainTaskPageReloadsHundredTasks(benchmark::State& state)
{
    PageRun run("tasks", "zhuxianrenwu", {"huodongfangkuai", "zhuxianfangkuai_daibiaoti", "zhuxianfangkuai"});
    run.writeDataFile("zhuxianrenwu.xml", threeHundredEntries());
    run.measure(state, hundredTasks());
}
BENCHMARK(BM_MainTaskPageReloadsHundredTasks);

void BM_DailyListReloadsFourOffers(benchmark::State& state)
{
    PageRun run("tasks/list", "meirirenwu", {"meirirenwu_neirong1", "meirirenwu_neirong2", "meirirenwu_anniukongjian"});
    run.measure(state, support::readFile(support::Harness::fixtureRoot() + "tasks/replies/dailyOffers.xml"));
}
BENCHMARK(BM_DailyListReloadsFourOffers);

}  // namespace
