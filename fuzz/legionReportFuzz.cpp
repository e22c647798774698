// Feeds bytes, converted as a reply, to the legion-battle report store, then replays what was
// stored: up to five lanes built from it and stepped for a bounded number of ticks on the
// main scene's top layer, with the replay's figures loaded.
#include "screens/screenRun.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKResourceManager.h"
#include "core/TarvoMainScene.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// 40 s of replay: long enough for several steps of every kind on every lane.
constexpr int kTicks = 1000;

void loadFigures()
{
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    std::vector<std::string> paths = {std::string(TARVO_FIXTURE_DIR) + "/legionbattle/replay/"};
    for (const std::string& path : files->getSearchPaths()) paths.push_back(path);
    files->setSearchPaths(paths);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    loadFigures();
    WKResourceManager::sharedInstance()->addSpriteFramesWithFile("battle/legiobattle/replayPak.plist", nullptr);
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(nullptr);
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(fuzzing::ScreenRun::reply(data, size));
    if (!WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo()) return 0;
    engine::Ref<WKLegioBattleView> view(WKLegioBattleView::create(
        engine::Director::getInstance()->getWinSize(), engine::Size(1024, 768), LegioBattleTypeResWar));
    if (!view) return 0;
    run.main()->getTopLayer()->addChild(view.get());
    view->buildReplayBoard();
    view->runLegioBattle();
    for (int tick = 0; tick < kTicks; ++tick) run.harness().stepFrame(0.04f);
    view->removeFromParent();
    return 0;
}
