// Feeds bytes as a tutorial script: loaded as the script file it would be, then run line by line
// on a main scene with the HUD, the city and a panel of named controls; each step is tapped on
// its first mark, or continued when it marks nothing.
#include "screens/inputBalance.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "app/TarvoMainSceneShell.h"
#include "core/TarvoMainScene.h"
#include "framework/WKPanelLayer.h"
#include "framework/WKButton.h"
#include "framework/WKPanel.h"
#include "tutorial/WKGuideManager.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"
#include "engine/runtime/GLView.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The name of the fuzzed script; the file goes away once loaded, so a script that jumps to
// itself finds nothing.
constexpr const char* kScript = "fuzzed";

// A panel whose controls answer to the names scripts use.
class NamedControlsPanel : public WKPanel {
public:
    static NamedControlsPanel* create()
    {
        auto* panel = new NamedControlsPanel();
        panel->init(engine::Rect(0, 0, 600, 400));
        panel->autorelease();
        for (int i = 0; i < 3; ++i) {
            WKButton* button = WKButton::create();
            button->setContentSize(engine::Size(100, 40));
            button->setPosition(engine::Point(100.0f + 150 * i, 200));
            panel->addChild(button, 0, i);
        }
        return panel;
    }
    engine::Node* getChildByName(const std::string& name, int index) override
    {
        if (name == "btn" || name == "list") return getChildByTag(0);
        if (name == "upgrade") return getChildByTag(1);
        if (name == "close" && index < 1) return getChildByTag(2);
        return nullptr;
    }
};

struct Screen {
    std::string root;
    TarvoMainScene* main = nullptr;
};

Screen& screen()
{
    static Screen made = [] {
        Screen s;
        char pattern[] = "/tmp/tarvo-guide-fuzz-XXXXXX";
        const char* dir = mkdtemp(pattern);
        s.root = dir ? std::string(dir) + "/" : std::string("/tmp/");
        std::filesystem::create_directories(s.root + "scripts");
        std::filesystem::create_directories(s.root + "writable");
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        files->setResourceRoot(s.root);
        files->setWritablePath(s.root + "writable/");

        engine::GLView* view = engine::GLView::sharedOpenGLView();
        view->setFrameSize(960, 640);
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(view);
        director->setAnimationInterval(1.0 / 30);
        installTarvoMainSceneMaker();
        director->runWithScene(TarvoMainScene::scene());
        director->stepFrame(1.0f / 30);
        s.main = TarvoMainScene::currentMainScene();

        WKPlayerInfo* player = WKPlayerInfo::create();
        player->setPlayerid(7);
        player->setPlayerlevel(21);
        player->setNation(1);
        WKPlayerDataManager::sharedInstance()->setPlayerInfo(player);
        if (s.main) {
            s.main->showMainUIView();
            s.main->showCity();
        }
        director->stepFrame(1.0f / 30);
        return s;
    }();
    return made;
}

void steps(int count, float dt)
{
    for (int i = 0; i < count; ++i) engine::Director::getInstance()->stepFrame(dt);
}

void writeScript(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (size) out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool silenced = (engine::setLogSink([](const std::string&) {}), true);
    (void)silenced;
    Screen& s = screen();
    if (!s.main) return 0;
    const std::string path = s.root + "scripts/" + kScript + ".txt";
    writeScript(path, data, size);
    NamedControlsPanel::create()->show(s.main->getPanelLayer());
    steps(8, 1.0f / 30);

    WKGuideManager* guide = WKGuideManager::sharedInstance();
    const bool loaded = guide->loadGuideFile(kScript);
    std::filesystem::remove(path);
    if (loaded) {
        guide->runCurGuide();
        // A script's lines, each ended as a player or the game would end it.
        for (int step = 0; step < 64; ++step) {
            engine::Array* lines = guide->getCommandList();
            if (!lines || static_cast<unsigned>(guide->getCurLineIndex()) >= lines->count()) break;
            steps(2, 0.25f);
            engine::Array* marks = guide->getCurGuideNodes();
            if (marks && marks->count() > 0) {
                engine::Ref<engine::Node> first(dynamic_cast<engine::Node*>(marks->objectAtIndex(0)));
                guide->processNode(first.get());
            } else {
                guide->setIsGuideRun(false);
                guide->continueGuide();
            }
        }
    }
    guide->clearGuide();
    guide->closePanels();
    guide->closeAlerts();
    steps(8, 1.0f / 30);
    fuzzing::forgetRecords();  // the music and effects it played
    engine::AutoreleasePool::current()->clear();
    return 0;
}
