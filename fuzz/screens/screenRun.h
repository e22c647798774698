// The runs of a screen fuzz target: one director, main scene and scripted transport for the process,
// reset after each input, the screens' layouts from the test fixtures (compiled once), and the input
// converted from XML by the data core's parser, as a reply would be.
#pragma once

#include "screens/inputBalance.h"
#include "support/Harness.h"
#include "support/LayoutFixture.h"
#include "support/mainSceneTestSupport.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKResourceManager.h"
#include "core/WKWebServiceClient.h"
#include "core/XmlParser.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "app/loaderRegistration.h"
#include "framework/WKPanelPage.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransport.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/Random.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace fuzzing {

// What every input of a process shares: the harness, the main scene and the compiled layouts.
// Built at the first input (a whole harness and main scene cost more than most inputs) and kept
// until the process ends.
class ScreenHost {
    class Unanswered : public engine::HttpTransport {
    public:
        void perform(const engine::HttpTransfer&, Completion) override {}
    };

public:
    static ScreenHost& shared()
    {
        static ScreenHost host;
        return host;
    }

    ~ScreenHost()
    {
        if (main_) main_->getPanelLayer()->removeAllChildren();
        TarvoMainScene::killInstance();
        std::error_code error;
        if (scratch_.compare(0, 9, "/dev/shm/") == 0) std::filesystem::remove_all(scratch_, error);
    }

    // A folder for the files the runs write (data files, stand-ins), ending in "/": in memory where
    // the machine has /dev/shm, since every input writes its data file anew.
    const std::string& scratch() const { return scratch_; }

    ScreenHost(const ScreenHost&) = delete;
    ScreenHost& operator=(const ScreenHost&) = delete;

    support::Harness& harness() { return harness_; }
    TarvoMainScene* main() const { return main_; }

    // A run begins on a reset host: the last run's end already reset it, so a run that follows
    // another within an input starts without a second reset.
    void begin()
    {
        if (!clean_) reset();
        clean_ = false;
    }

    // Whether the layout is compiled already.
    bool hasLayout(const std::string& name) const { return written_.count(name) > 0; }

    // Compiles a layout once: later inputs find the ".ccbi" file where the first one wrote it.
    bool writeLayout(const std::string& name, const std::string& json)
    {
        if (written_.count(name)) return true;
        if (!layouts_.write(name, json)) return false;
        written_.insert(name);
        return true;
    }

    // Every picture and sprite sheet the last input asked for and did not find gets a stand-in (the
    // fixtures' sample PNG, a sheet without frames) in a folder searched first. A missing file costs
    // one look-up per search path at each request, and the screens ask for hundreds per input; a
    // found picture is looked up once.
    void standInMissingPictures()
    {
        static const std::string kSheet =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict/>"
            "<key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>";
        for (const std::string& line : harness_.logLines()) {
            std::string name = quotedAfter(line, "textures: \"", "\" is missing");
            const std::string* content = &standInPicture_;
            if (name.empty()) {
                name = quotedAfter(line, "plist: cannot read \"", "\"");
                content = &kSheet;
            }
            if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) continue;
            if (!standInNames_.insert(name).second) continue;
            const std::filesystem::path path = standIns_ + name;
            std::error_code error;
            std::filesystem::create_directories(path.parent_path(), error);
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(content->data(), static_cast<std::streamsize>(content->size()));
        }
    }

    // No panel, an empty log, drained autoreleased objects and no request left over. The search
    // paths stay: the folders the runs added are the same for every input, and a change would
    // empty the picture caches.
    void reset()
    {
        clean_ = true;
        holdSpritePacksInUse();  // before the screens let go of them
        if (main_) {
            for (WKPanelLayer* layer : {main_->getPanelLayer(), main_->getAlertLayer()}) {
                layer->removeAllChildren();
                // The stack holds each panel shown: taken off the layer by hand, they leave it too.
                if (engine::Array* stacked = layer->getPanels()) stacked->removeAllObjects();
            }
        }
        removeNewcomers();
        harness_.drain();
        forgetRequests();
        forgetRecords();
        idleBusyIndicator();
        engine::Random::seed(1);  // each input draws what the first one drew: the same pictures, cached
        standInMissingPictures();
        harness_.clearLog();
    }

private:
    // Requests are never answered, so the command client would list every request of every input
    // (and search that list each time a screen withdraws its own), and the HTTP client would hold
    // each request with its client: both are made afresh, the HTTP client after every input that
    // sent a request. (Kept for longer, the requests it holds would make every input end with more
    // allocations than it freed, and libFuzzer runs each such input a second time with a full leak
    // scan of the heap: far more than the worker thread's stop costs.)
    void forgetRequests()
    {
        WKWebServiceClient::killInstance();
        if (engine::HttpClient::getInstance()->getSentCount() > 0) {
            engine::HttpClient::destroyInstance();
            engine::HttpClient::getInstance()->setTransport(std::make_shared<Unanswered>());
        }
        harness_.drain();  // what the client's requests let go of
    }

    ScreenHost() : harness_(options()), layouts_(harness_)
    {
        main_ = coretest::enterMainScene(harness_);
        registerLayoutLoaders();
        // From here on no request is answered: the inputs are the replies, and a failure answer per
        // request would build the trouble panels for every input.
        engine::HttpClient::getInstance()->setTransport(std::make_shared<Unanswered>());
        if (main_) {
            for (engine::Node* child : main_->getChildren()) lasting_.insert(child);
        }
        if (main_ && main_->getTopLayer()) {
            for (engine::Node* child : main_->getTopLayer()->getChildren()) lasting_.insert(child);
        }
        standInPicture_ = support::readFile(support::Harness::fixtureRoot() + "pictures/sample.png");
        scratch_ = scratchFolder();
        standIns_ = scratch_ + "standins/";
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        std::vector<std::string> paths = {standIns_};
        paths.insert(paths.end(), files->getSearchPaths().begin(), files->getSearchPaths().end());
        files->setSearchPaths(paths);
        harness_.clearLog();
    }

    // What an input put on the main scene's top layer (battle replays, result layers) goes; the
    // scene shown stays, as the main scene keeps it. So do the floating messages an input posted,
    // drawn or waiting, with their banners on the main scene itself: a banner lives longer than an
    // input's frames, so it would otherwise be drawn and removed during the inputs that follow.
    void removeNewcomers()
    {
        if (!main_) return;
        main_->setMessageArr(engine::Array::create());
        std::vector<engine::Node*> newcomers;
        for (engine::Node* child : main_->getChildren()) {
            if (!lasting_.count(child)) newcomers.push_back(child);
        }
        if (main_->getTopLayer()) {
            for (engine::Node* child : main_->getTopLayer()->getChildren()) {
                if (!lasting_.count(child)) newcomers.push_back(child);
            }
        }
        for (engine::Node* child : newcomers) child->removeFromParent();
    }

    std::string scratchFolder() const
    {
        std::error_code error;
        if (std::filesystem::is_directory("/dev/shm", error)) {
            const std::string folder = "/dev/shm/tarvo-fuzz-" + std::to_string(::getpid()) + "/";
            if (std::filesystem::create_directories(folder, error) || std::filesystem::is_directory(folder, error))
                return folder;
        }
        return harness_.writablePath();
    }

    // The text between `prefix` at the start of `line` and `suffix` at its end; empty otherwise.
    static std::string quotedAfter(const std::string& line, const std::string& prefix, const std::string& suffix)
    {
        if (line.size() < prefix.size() + suffix.size() || line.compare(0, prefix.size(), prefix) != 0) return "";
        if (line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0) return "";
        return line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
    }

    static support::HarnessOptions options()
    {
        support::HarnessOptions chosen;
        chosen.checkLeaks = false;  // a fuzz run reports crashes and sanitizer findings only
        return chosen;
    }

    support::Harness harness_;
    support::LayoutFixture layouts_;
    TarvoMainScene* main_ = nullptr;
    std::set<std::string> written_;
    std::string standInPicture_;
    std::string scratch_;
    std::string standIns_;
    std::set<std::string> standInNames_;
    std::set<engine::Node*> lasting_;  // the main scene's and its top layer's nodes after the start, kept
    bool clean_ = false;  // reset and no run since
};

// One run of a screen over one input, on the shared host: a fresh player (level 60, nation 1,
// VIP 5) at the start, and at the end the host reset, so nothing the screens built carries over.
class ScreenRun {
public:
    ScreenRun() : host_(ScreenHost::shared())
    {
        host_.begin();
        player_ = WKPlayerInfo::create();
        player_->setPlayerlevel(60);
        player_->setNation(1);
        player_->setVip(5);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player_);
    }

    ~ScreenRun() { host_.reset(); }

    ScreenRun(const ScreenRun&) = delete;
    ScreenRun& operator=(const ScreenRun&) = delete;

    support::Harness& harness() { return host_.harness(); }
    TarvoMainScene* main() const { return host_.main(); }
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
        addSearchPath(folder);
        const std::string key = "ui/" + name;
        if (host_.hasLayout(key)) return true;  // its fixture is read only for the first input
        const std::string json = support::readFile(support::Harness::fixtureRoot() + folder + "/" + name + ".json");
        return !json.empty() && host_.writeLayout(key, json);
    }

    // The page of that layout on the main scene's panel layer, or null.
    WKPanelPage* openPage(const std::string& folder, const std::string& name)
    {
        if (!installLayout(folder, name)) return nullptr;
        WKPanelPage* page = WKPanelPage::create("ui/" + name);
        if (page) main()->getPanelLayer()->addChild(page);
        return page;
    }

    // A few frames' time, so that scheduled steps and actions of the screens run too: `frames`
    // thirtieths of a second in frames of up to a tenth (timers and actions catch up within a
    // frame, and each frame draws the whole scene).
    void settle(int frames = 3)
    {
        const int steps = (frames + 2) / 3;
        if (steps > 0) harness().stepFrames(steps, static_cast<float>(frames) / 30 / static_cast<float>(steps));
        holdSpritePacksInUse();
        host_.standInMissingPictures();
        harness().clearLog();
    }

    // Writes `bytes` as the file `name` of a folder searched before every other.
    void writeDataFile(const std::string& name, const uint8_t* data, size_t size)
    {
        const std::string folder = host_.scratch() + "fuzzdata/";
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

    // A folder searched for pictures, once: each repeat would cost every missing picture one more
    // file look-up.
    static void addSearchPath(const std::string& folder)
    {
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        const std::string wanted = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        for (const std::string& searched : files->getSearchPaths()) {
            if (searched == wanted) return;
        }
        files->addSearchPath(folder);
    }

private:
    ScreenHost& host_;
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
