// What the world map fuzz targets share: a headless engine booted once over the world map
// fixtures (the area files, sheets and layouts), a transport that answers nothing, a main
// scene to show the maps, and the conversion of fuzz bytes into a reply dictionary.
#pragma once

#include "screens/inputBalance.h"
#include "screens/standInNames.h"
#include "core/XmlParser.h"
#include "core/TarvoMainScene.h"
#include "core/WKWebServiceClient.h"
#include "framework/WKPanelLayer.h"
#include "app/TarvoMainSceneShell.h"
#include "app/shellHooks.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutWriter.h"
#include "engine/layout/layoutJson.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransport.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/GLView.h"
#include "engine/scene/Scene.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <stdlib.h>

namespace worldfuzz {

// Requests go nowhere: the maps' replies are what the fuzzer hands over.
class SilentTransport : public engine::HttpTransport {
public:
    void perform(const engine::HttpTransfer&, Completion) override {}
};

// Every fixture layout compiled into the writable folder, where the reader finds "ui/<name>".
inline void compileLayouts(const std::string& fixtures, const std::string& writable)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(writable + "ui", error);
    for (const auto& entry : fs::directory_iterator(fixtures + "worldmap/ui", error)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::LayoutDocument document;
        if (!engine::layoutDocumentFromJson(json, &document)) continue;
        const std::vector<uint8_t> bytes = engine::LayoutWriter::write(document);
        std::ofstream out(writable + "ui/" + entry.path().stem().string() + ".ccbi", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

// A folder of this process's own (in memory where /dev/shm is), ending in "/", removed at exit;
// empty when none can be made. Targets run side by side under ctest, each writing its own files.
inline std::string processFolder(const char* what)
{
    std::string pattern = std::string("/dev/shm/tarvo-world-") + what + "-XXXXXX";
    std::vector<char> memory(pattern.begin(), pattern.end());
    memory.push_back('\0');
    const char* folder = ::mkdtemp(memory.data());
    if (!folder) {
        pattern = (std::filesystem::temp_directory_path() / (std::string("tarvo-world-") + what + "-XXXXXX")).string();
        memory.assign(pattern.begin(), pattern.end());
        memory.push_back('\0');
        folder = ::mkdtemp(memory.data());
    }
    if (!folder) return std::string();
    // Never destroyed: read at exit.
    static std::vector<std::string>* made = [] {
        auto* folders = new std::vector<std::string>();
        std::atexit([] {
            for (const std::string& path : *made) {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        });
        return folders;
    }();
    made->push_back(std::string(folder) + "/");
    return made->back();
}

// The fixtures lack most of the game's pictures, and a missing one costs file look-ups each time
// a map asks for it. Each picture the log names as missing gets a stand-in (the fixtures' sample
// picture) in a folder searched last, so from the next input on the texture cache answers for it,
// as with the game's own pictures. Only plain relative names (letters, digits, "_", "-", ".",
// "/", no "..") and at most `kMost` of them, since area files name pictures too: names taken from
// inputs can neither leave the folder nor fill the memory. The folder is in memory (/dev/shm,
// where there is one), one for each process, removed at exit.
class StandIns {
public:
    static StandIns& shared()
    {
        static StandIns* standIns = new StandIns();  // never destroyed: the log sink may outlive statics
        return *standIns;
    }

    // From the log sink, on any thread.
    void note(const std::string& line)
    {
        static const std::string kPrefix = "textures: \"";
        static const std::string kSuffix = "\" is missing";
        if (line.size() <= kPrefix.size() + kSuffix.size() || line.compare(0, kPrefix.size(), kPrefix) != 0) return;
        if (line.compare(line.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) return;
        std::lock_guard<std::mutex> lock(mutex_);
        noted_.push_back(line.substr(kPrefix.size(), line.size() - kPrefix.size() - kSuffix.size()));
    }

    // Writes the stand-ins of the pictures noted since the last call; on the main thread.
    void write()
    {
        std::vector<std::string> names;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            names.swap(noted_);
        }
        bool wrote = false;
        for (const std::string& name : names) {
            if (written_.size() >= kMost || !fuzzing::isPlainStandInName(name) || !written_.insert(name).second) continue;
            if (folder_.empty()) folder_ = makeFolder();
            const std::filesystem::path path = std::filesystem::path(folder_) / name;
            std::error_code ignored;
            std::filesystem::create_directories(path.parent_path(), ignored);
            std::ofstream(path, std::ios::binary).write(picture_.data(), static_cast<std::streamsize>(picture_.size()));
            wrote = true;
        }
        if (!wrote) return;
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        std::vector<std::string> paths = files->getSearchPaths();
        for (const std::string& path : paths) {
            if (path == folder_) return;
        }
        paths.push_back(folder_);
        files->setSearchPaths(paths);
    }

private:
    StandIns()
    {
        std::ifstream in(TARVO_FIXTURE_DIR "/pictures/sample.png", std::ios::binary);
        picture_.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    static std::string makeFolder()
    {
        const std::string folder = processFolder("standins");
        return folder.empty() ? (std::filesystem::temp_directory_path() / "tarvo-world-fuzz/standins/").string() : folder;
    }

    static constexpr size_t kMost = 4096;

    std::mutex mutex_;
    std::vector<std::string> noted_;
    std::set<std::string> written_;
    std::string folder_;
    std::string picture_;
};

// Boots once: silent log (but for the pictures it names as missing), director, fixtures, the main
// scene running.
inline TarvoMainScene* boot()
{
    static TarvoMainScene* main = [] {
        engine::setLogSink([](const std::string& line) { StandIns::shared().note(line); });
        const std::string fixtures = TARVO_FIXTURE_DIR "/";
        // The layouts compiled here: a folder of the process's own, as other world map targets
        // compile theirs at the same time.
        std::string writable = processFolder("writable");
        if (writable.empty()) writable = (std::filesystem::temp_directory_path() / "tarvo-world-fuzz/").string();
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        files->setResourceRoot(fixtures);
        files->setWritablePath(writable);
        compileLayouts(fixtures, writable);
        installShellHooks();
        installTarvoMainSceneMaker();
        engine::GLView* view = engine::GLView::sharedOpenGLView();
        view->setFrameSize(960, 640);
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(view);
        director->runWithScene(engine::Scene::create());
        engine::HttpClient::getInstance()->setTransport(std::make_shared<SilentTransport>());
        engine::Scene* scene = TarvoMainScene::scene();
        director->replaceScene(scene);
        director->stepFrame(1.0f / 30);
        files->setSearchPaths({"worldmap", writable, ""});
        return TarvoMainScene::currentMainScene();
    }();
    return main;
}

// What an input leaves behind goes: the panels it opened (off the layer and its stack), the
// requests it sent (never answered: the command client would list them all and search that list
// each time a panel withdraws its own, and the HTTP client would hold each with its client) and
// the autoreleased objects, with what the headless stand-ins recorded. The HTTP client is made
// afresh after every input that sent a request: stopping its worker thread costs less than the
// second run and full leak scan libFuzzer gives an input that ends holding more than it freed.
inline void endInput(TarvoMainScene* main)
{
    fuzzing::holdSpritePacksInUse();  // before the panels let go of them
    if (main) {
        main->setMessageArr(engine::Array::create());  // the floating messages the input posted
        WKPanelLayer* layer = main->getPanelLayer();
        layer->removeAllChildren();
        if (engine::Array* stacked = layer->getPanels()) stacked->removeAllObjects();
    }
    WKWebServiceClient::killInstance();
    if (engine::HttpClient::getInstance()->getSentCount() > 0) {
        engine::HttpClient::destroyInstance();
        engine::HttpClient::getInstance()->setTransport(std::make_shared<SilentTransport>());
    }
    // Twice: what the first pass frees may let go of objects of its own.
    fuzzing::forgetRecords();
    engine::AutoreleasePool::current()->clear();
    engine::AutoreleasePool::current()->clear();
    StandIns::shared().write();
}

// Retains an object for the whole run.
template <typename T>
T* keep(T* object)
{
    if (object) object->retain();
    return object;
}

// The bytes as a reply dictionary, or null when they are no XML.
inline engine::Dictionary* reply(const uint8_t* data, size_t size)
{
    XmlParser parser;
    if (!parser.parse(reinterpret_cast<const char*>(data), size)) return nullptr;
    return parser.getDictionary();
}

// A copy of a converted reply down to its texts, which no one can change and so are shared: each
// handler may change the dictionaries and lists it is given, and gets what a fresh conversion
// would give it, without the bytes being read again.
inline engine::Object* freshCopy(engine::Object* value)
{
    if (auto* dictionary = dynamic_cast<engine::Dictionary*>(value)) {
        engine::Dictionary* copied = engine::Dictionary::create();
        const bool integerKeys = dictionary->keyKind() == engine::Dictionary::KeyKind::Integer;
        for (const engine::DictElement& element : *dictionary) {
            if (integerKeys) {
                copied->setObject(freshCopy(element.getObject()), element.getIntKey());
            } else {
                copied->setObject(freshCopy(element.getObject()), element.getStrKey());
            }
        }
        return copied;
    }
    if (auto* list = dynamic_cast<engine::Array*>(value)) {
        engine::Array* copied = engine::Array::create();
        for (engine::Object* element : *list) copied->addObject(freshCopy(element));
        return copied;
    }
    return value;
}

// The reply converted once per input, handed to each handler as a fresh copy.
class Reply {
public:
    Reply(const uint8_t* data, size_t size) : converted_(reply(data, size)) {}
    // Null when the bytes are no XML.
    engine::Dictionary* fresh() const
    {
        return converted_ ? static_cast<engine::Dictionary*>(freshCopy(converted_.get())) : nullptr;
    }

private:
    engine::Ref<engine::Dictionary> converted_;
};

}  // namespace worldfuzz
