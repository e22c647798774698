// Feeds bytes as the intro film's two data files, the configuration and then (after the first
// NUL byte) the word positions, and plays the film through on the manual clock.
#include "screens/inputBalance.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "tutorial/WKGuideFilmView.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/GLView.h"
#include "engine/scene/Scene.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A scratch folder, in memory where the machine has /dev/shm: every input writes both data files
// anew, and on a disk the close after each truncating write costs a flush.
std::string scratchFolder()
{
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) {
        char pattern[] = "/dev/shm/tarvo-film-fuzz-XXXXXX";
        if (const char* dir = mkdtemp(pattern)) {
            static const std::string made = dir;
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(made, ignored);
            });
            return made + "/";
        }
    }
    char pattern[] = "/tmp/tarvo-film-fuzz-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? std::string(dir) + "/" : std::string("/tmp/");
}

std::string& root()
{
    static std::string made = [] {
        std::string path = scratchFolder();
        std::filesystem::create_directories(path + "datafiles");
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        files->setResourceRoot(path);
        files->setWritablePath(path);
        engine::GLView* view = engine::GLView::sharedOpenGLView();
        view->setFrameSize(960, 640);
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(view);
        director->setAnimationInterval(1.0 / 30);
        director->runWithScene(engine::Scene::create());
        director->stepFrame(1.0f / 30);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(WKPlayerInfo::create());
        return path;
    }();
    return made;
}

constexpr const char* kAnalysisOverKey = "guide_analyzeGeneralInfo_over";

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    const std::string& dir = root();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\0');
    writeFile(dir + "datafiles/guideMovieConfig.plist", bytes.substr(0, split));
    writeFile(dir + "datafiles/guideMovieWordPos.plist", split == std::string::npos ? "" : bytes.substr(split + 1));

    engine::Director* director = engine::Director::getInstance();
    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    {
        engine::Ref<WKGuideFilmView> film = WKGuideFilmView::create();
        if (film) {
            director->getRunningScene()->addChild(film);
            // Every step of the fixture timings fits in a minute of game time, stepped in half
            // seconds (the scheduler and the actions catch up within a frame; each frame drawn
            // costs as much as the steps), up to the film's end: the loading picture shows while
            // the analysis runs, and the frames after it only fade that picture.
            for (int frame = 0; frame < 120 && !film->getChildByTag(WKGuideFilmView::kLoadingTag); ++frame) {
                director->stepFrame(0.5f);
            }
            // The analysis ends; the page's poll then brings the fight button.
            temp->setObject(engine::String::create("1"), kAnalysisOverKey);
            for (int frame = 0; frame < 12; ++frame) director->stepFrame(0.5f);
            film->fight();
        }
    }
    // The next input's film, as the first one's, ends waiting for the analysis. (Put back, not
    // removed: a removal and a new entry would leave the input with more allocations than frees,
    // and libFuzzer would run each input again with a full leak scan.)
    temp->setObject(engine::String::create("0"), kAnalysisOverKey);
    WKGuideFilmView::setState(WKGuideFilmView::kStateNotShown);
    fuzzing::forgetRecords();  // the music and effects it played
    engine::AutoreleasePool::current()->clear();
    return 0;
}
