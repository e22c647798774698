// The main scene of a screen fuzz target built once for the whole run and reset per input, so
// that a target spends its time on the input, not on starting the game: a quiet harness whose
// transport never answers (nothing leaves the process), the main scene entered, the layout loaders
// registered, a player record of level 60 and stand-ins for the pictures the fixtures lack
// (see `standInMissingPictures`). `reset` empties the layers the screens fill, puts
// a fresh player record in place, drops every request in flight and starts fresh clients.
#pragma once

#include "screens/inputBalance.h"
#include "screens/standInNames.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/ReplyBuilder.h"
#include "support/mainSceneTestSupport.h"

#include "app/loaderRegistration.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "framework/WKPanelLayer.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransport.h"
#include "engine/platform/CredentialStore.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/UserDefault.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fuzzing {

class KeptScene {
public:
    // The one kept scene, made on first use and never destroyed (it stays reachable, so a leak
    // check at exit does not count it).
    static KeptScene& get()
    {
        static KeptScene* kept = new KeptScene();
        return *kept;
    }

    support::Harness& harness() { return harness_; }
    TarvoMainScene* main() const { return main_; }
    WKPlayerInfo* player() const { return player_.get(); }

    void reset()
    {
        holdSpritePacksInUse();  // before the screens let go of them
        // Requests never come back (their replies are what the target feeds), so no reply
        // outlives its screen or the client; the HTTP client, which keeps them, is made afresh
        // after every input that sent one. (Kept for longer, the requests it holds would make
        // every input end with more allocations than it freed, and libFuzzer runs each such
        // input a second time with a full leak scan of the heap: far more than the worker
        // thread's stop costs.)
        if (engine::HttpClient::getInstance()->getSentCount() > 0) {
            engine::HttpClient::destroyInstance();
            engine::HttpClient::getInstance()->setTransport(silent_);
        }
        dropBanners();
        for (WKPanelLayer* layer : {main_->getPanelLayer(), main_->getAlertLayer()}) {
            layer->removeAllChildren();
            // The stack holds each panel shown: taken off the layer by hand, they leave it too.
            if (engine::Array* stacked = layer->getPanels()) stacked->removeAllObjects();
        }
        const std::vector<engine::Node*> screens = main_->getTopLayer()->getChildren();  // a copy: removal changes the list
        for (engine::Node* screen : screens) {
            if (screen != WKActivityIndicator::sharedIndicator()) screen->removeFromParent();
        }
        player_ = WKPlayerInfo::create();
        player_->setPlayerlevel(60);
        player_->setNation(1);
        player_->setVip(5);
        player_->setPlayername(engine::String::create("曹操"));
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_.get());
        // Twice: what the first clear's destructors autorelease goes with the second.
        engine::AutoreleasePool::current()->clear();
        engine::AutoreleasePool::current()->clear();
        // A fresh command client: no re-login chain or remembered request carries over.
        WKWebServiceClient::killInstance();
        forgetRecords();
        idleBusyIndicator();
        engine::Random::seed(1);  // each input draws what the first one drew: the same pictures, cached
        standInMissingPictures();
        harness_.clearLog();
    }

    // tests/fixtures/<folder>/<name>.json as the layout "ui/<name>", written once; the folder
    // joins the search paths for the pictures the layout names.
    bool installLayout(const std::string& folder, const std::string& name)
    {
        const std::string key = folder + "/" + name;
        if (installed_.count(key)) return true;
        const std::string json = support::readFile(support::Harness::fixtureRoot() + key + ".json");
        if (json.empty() || !layouts_.write("ui/" + name, json)) return false;
        installed_.insert(key);
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        std::vector<std::string> paths = files->getSearchPaths();
        const std::string searched = folder + "/";
        for (const std::string& path : paths) {
            if (path == searched) return true;
        }
        paths.push_back(searched);
        files->setSearchPaths(paths);
        return true;
    }

    // A folder searched before the resource folders (after the picture stand-ins), for data
    // files an input is written as; in memory with the rest of the writes.
    std::string dataFolder()
    {
        const std::string folder = engine::FileUtils::sharedFileUtils()->getWritablePath() + "fuzzdata/";
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        std::vector<std::string> paths = files->getSearchPaths();
        for (const std::string& path : paths) {
            if (path == folder) return folder;
        }
        const bool standInsFirst = !paths.empty() && paths.front() == standInFolder();
        paths.insert(paths.begin() + (standInsFirst ? 1 : 0), folder);
        files->setSearchPaths(paths);
        return folder;
    }

    // A few frames' time, so that scheduled steps and actions of the screens run too: `frames`
    // thirtieths of a second in frames of up to a tenth (timers and actions catch up within a
    // frame, and each frame draws the whole scene).
    void settle(int frames = 2)
    {
        const int steps = (frames + 2) / 3;
        if (steps > 0) harness_.stepFrames(steps, static_cast<float>(frames) / 30 / static_cast<float>(steps));
        holdSpritePacksInUse();
        standInMissingPictures();
        harness_.clearLog();
    }

    // The bytes converted by the reply rules; an empty dictionary when they do not parse.
    static engine::Dictionary* reply(const uint8_t* data, size_t size)
    {
        XmlParser parser;
        if (!data || !parser.parse(reinterpret_cast<const char*>(data), size)) return engine::Dictionary::create();
        engine::Dictionary* converted = parser.getDictionary();
        return converted ? converted : engine::Dictionary::create();
    }

private:
    KeptScene() : harness_(options()), layouts_(harness_)
    {
        keepWritesInMemory();
        main_ = coretest::enterMainScene(harness_);  // its start-up requests answered by the harness
        engine::HttpClient::getInstance()->setTransport(silent_);
        WKAlertPanel::setAlertLayer(main_->getAlertLayer());
        WKAlertPanel::setTopLayer(main_->getTopLayer());
        registerLayoutLoaders();
        keepFoldersThatExist();
        for (engine::Node* child : main_->getChildren()) lasting_.insert(child);
        reset();
    }

    // The floating messages an input posted, drawn or waiting, with their banners: a banner
    // lives longer than an input's frames, so it would otherwise be drawn and removed during the
    // inputs that follow.
    void dropBanners()
    {
        main_->setMessageArr(engine::Array::create());
        const std::vector<engine::Node*> children = main_->getChildren();  // a copy: removal changes the list
        for (engine::Node* child : children) {
            if (!lasting_.count(child)) child->removeFromParent();
        }
    }

    // Every picture a screen asks for is looked up in each search path: the main scene's
    // folders that the fixtures do not have would only make every lookup of a missing picture
    // slower, never find one.
    void keepFoldersThatExist()
    {
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        std::vector<std::string> kept;
        for (const std::string& path : files->getSearchPaths()) {
            std::error_code ignored;
            const std::string full = std::filesystem::path(path).is_absolute() ? path : files->getResourceRoot() + path;
            if (std::filesystem::is_directory(full, ignored)) kept.push_back(path);
        }
        files->setSearchPaths(kept);
    }

    // The fixtures lack most of the game's pictures, and a missing one is looked for in every
    // search path each time a screen asks for it. Each picture the log names as missing is
    // written once as a 1 x 1 stand-in into a folder searched first, so from the next input on
    // the texture cache answers for it, as with the game's own assets. Only plain relative
    // names (letters, digits, "_", "-", ".", "/", no "..") and at most `kMaxStandIns` of them,
    // so that names taken from inputs can neither leave the folder nor fill the disk.
    void standInMissingPictures()
    {
        static const char kMissing[] = "textures: \"";
        static const unsigned char kPng[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
            0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00,
            0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00,
            0x01, 0x7a, 0x5e, 0xab, 0x3f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        bool wrote = false;
        for (const std::string& line : harness_.logLines()) {
            if (standIns_.size() >= kMaxStandIns) break;
            const size_t start = line.find(kMissing);
            if (start == std::string::npos || line.find("\" is missing", start) == std::string::npos) continue;
            const size_t from = start + sizeof kMissing - 1;
            const std::string name = line.substr(from, line.find('"', from) - from);
            if (!isPlainStandInName(name) || !standIns_.insert(name).second) continue;
            const std::filesystem::path path = std::filesystem::path(standInFolder()) / name;
            std::error_code ignored;
            std::filesystem::create_directories(path.parent_path(), ignored);
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kPng), sizeof kPng);
            wrote = true;
        }
        if (!wrote) return;
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        std::vector<std::string> paths = files->getSearchPaths();
        if (!paths.empty() && paths.front() == standInFolder()) return;
        paths.insert(paths.begin(), standInFolder());
        files->setSearchPaths(paths);
    }

    // The login replies store the account and the settings, each write synced to its disk: the
    // game's writable folder goes to memory (/dev/shm, where there is one) for the run, and is
    // removed at exit.
    // (The harness's own folder goes at exit too: the kept scene, and with it the harness, is
    // never destroyed.)
    void keepWritesInMemory()
    {
        harnessFolder() = harness_.writablePath();
        memoryFolder().clear();  // both made before the handler, so they outlive it
        std::atexit([] {
            std::error_code ignored;
            if (!memoryFolder().empty()) std::filesystem::remove_all(memoryFolder(), ignored);
            if (harnessFolder().rfind("/tmp/tarvo-test-", 0) == 0) std::filesystem::remove_all(harnessFolder(), ignored);
        });
        char folder[] = "/dev/shm/tarvo-fuzz-XXXXXX";
        if (!::mkdtemp(folder)) return;
        memoryFolder() = folder;
        engine::FileUtils::sharedFileUtils()->setWritablePath(memoryFolder() + "/");
        engine::CredentialStore::purgeSharedCredentialStore();
        engine::UserDefault::purgeSharedUserDefault();
    }

    static std::string& memoryFolder()
    {
        static std::string folder;
        return folder;
    }
    static std::string& harnessFolder()
    {
        static std::string folder;
        return folder;
    }

    std::string standInFolder() const { return harness_.writablePath() + "standin-pictures/"; }

    static constexpr size_t kMaxStandIns = 4096;

    static support::HarnessOptions options()
    {
        support::HarnessOptions chosen;
        chosen.checkLeaks = false;  // a fuzz run reports crashes and sanitizer findings only
        return chosen;
    }

    // Takes every transfer and never answers it.
    class SilentTransport : public engine::HttpTransport {
    public:
        void perform(const engine::HttpTransfer&, Completion) override {}
    };

    support::Harness harness_;
    std::shared_ptr<SilentTransport> silent_ = std::make_shared<SilentTransport>();
    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    engine::Ref<WKPlayerInfo> player_;
    std::set<std::string> installed_;
    std::set<std::string> standIns_;
    std::set<engine::Node*> lasting_;  // the main scene's own children (its layers), kept
};

// One of `count` choices, taken from the bytes (FNV-1a), so mutations move an input across them.
inline size_t pick(const uint8_t* data, size_t size, size_t count)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    return count ? hash % count : 0;
}

// The reply under each tag, as the pipeline delivers it. (Failures carry no input; the tests
// cover them.)
template <typename Requester>
void tellEach(Requester* requester, std::initializer_list<const char*> tags, engine::Dictionary* reply)
{
    if (!requester) return;
    for (const char* tag : tags) requester->requestDidFinish(tag, reply, nullptr);
}

// A panel of the fixtures' layout `folder`/`layout` (as "ui/<layout>"), opened with `opened` on
// the panel layer, given the reply under each tag, then a frame.
template <typename Panel>
void showPanel(KeptScene& kept, const char* folder, const char* layout, engine::Dictionary* opened,
               std::initializer_list<const char*> tags, engine::Dictionary* reply)
{
    if (!kept.installLayout(folder, layout)) return;
    engine::Ref<Panel> shown(Panel::create(std::string("ui/") + layout, opened));
    if (!shown) return;
    kept.main()->getPanelLayer()->addChild(shown.get());
    tellEach(shown.get(), tags, reply);
    kept.settle(1);
}

// The packs of the HUD and of the region map its world panels open, held for the run.
inline void holdHudPacks()
{
    holdSpritePacks({{"ui/ccbResources/zhandouui/zhandouuiPak0.plist", nullptr},
                     {"bg/xinshijie/icon/iconPak.plist", nullptr}});
}

}  // namespace fuzzing
