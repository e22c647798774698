// One run of a screen fuzz target: a fresh director, main scene and scripted transport per input
// (nothing carries over), the screens' layouts from the test fixtures, and the input converted
// from XML by the data core's parser, as a reply would be.
#pragma once

#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "app/loaderRegistration.h"
#include "framework/WKPanelPage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/runtime/FileUtils.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace fuzzing {

class ScreenRun {
public:
    ScreenRun() : harness_(options()), layouts_(harness_)
    {
        main_ = coretest::enterMainScene(harness_);
        registerLayoutLoaders();
        player_ = WKPlayerInfo::create();
        player_->setPlayerlevel(60);
        player_->setNation(1);
        player_->setVip(5);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
        harness_.clearLog();
    }

    ~ScreenRun()
    {
        if (main_) main_->getPanelLayer()->removeAllChildren();
        TarvoMainScene::killInstance();
    }

    ScreenRun(const ScreenRun&) = delete;
    ScreenRun& operator=(const ScreenRun&) = delete;

    support::Harness& harness() { return harness_; }
    TarvoMainScene* main() const { return main_; }
    WKPlayerInfo* player() const { return player_; }

    // The bytes converted by the reply rules; an empty dictionary when they do not parse, so that
    // every screen also meets a reply without its keys.
    static engine::Dictionary* reply(const uint8_t* data, size_t size)
    {
        XmlParser parser;
        if (!data || !parser.parse(reinterpret_cast<const char*>(data), size)) return engine::Dictionary::create();
        engine::Dictionary* converted = parser.getDictionary();
        return converted ? converted : engine::Dictionary::create();
    }

    // tests/fixtures/<folder>/<name>.json as the layout "ui/<name>"; the folder joins the search
    // paths for the pictures the layout names.
    bool installLayout(const std::string& folder, const std::string& name)
    {
        engine::FileUtils::sharedFileUtils()->addSearchPath(folder);
        const std::string json = support::readFile(support::Harness::fixtureRoot() + folder + "/" + name + ".json");
        return !json.empty() && layouts_.write("ui/" + name, json);
    }

    // The page of that layout on the main scene's panel layer, or null.
    WKPanelPage* openPage(const std::string& folder, const std::string& name)
    {
        if (!installLayout(folder, name)) return nullptr;
        WKPanelPage* page = WKPanelPage::create("ui/" + name);
        if (page) main_->getPanelLayer()->addChild(page);
        return page;
    }

    // A few frames, so that scheduled steps and actions of the screens run too.
    void settle(int frames = 3)
    {
        harness_.stepFrames(frames);
        harness_.clearLog();
    }

    // Writes `bytes` as the file `name` of a folder searched before every other.
    void writeDataFile(const std::string& name, const uint8_t* data, size_t size)
    {
        const std::string folder = harness_.writablePath() + "fuzzdata/";
        const std::string path = folder + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (data && size) out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        const std::vector<std::string>& searched = files->getSearchPaths();
        if (!searched.empty() && searched.front() == folder) return;
        std::vector<std::string> paths = {folder};
        paths.insert(paths.end(), searched.begin(), searched.end());
        files->setSearchPaths(paths);
    }

private:
    static support::HarnessOptions options()
    {
        support::HarnessOptions chosen;
        chosen.checkLeaks = false;  // a fuzz run reports crashes and sanitizer findings only
        return chosen;
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    WKPlayerInfo* player_ = nullptr;
};

// A page of the test fixtures (with the further layouts it loads) given the bytes, converted as a
// reply, as its page data twice, then as an action's reply.
inline void replayPage(const uint8_t* data, size_t size, const std::string& folder, const std::string& layout,
                       std::initializer_list<const char*> furtherLayouts = {})
{
    ScreenRun run;
    for (const char* further : furtherLayouts) run.installLayout(folder, further);
    engine::Ref<WKPanelPage> page(run.openPage(folder, layout));
    if (!page) return;
    engine::Ref<engine::Dictionary> reply(ScreenRun::reply(data, size));  // held across frames
    page->requestDidFinish(WKPanelPage::kPageDataTag, reply, nullptr);
    run.settle();
    page->requestDidFinish(WKPanelPage::kPageDataTag, reply, nullptr);
    page->requestDidFinish("action", reply, nullptr);
    run.settle();
}

}  // namespace fuzzing
