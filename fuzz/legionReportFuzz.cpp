// Feeds bytes, converted as a reply, to the legion-battle report store, then replays what was
// stored: up to five lanes built from it and stepped on the main scene's top layer, with the
// replay's figures loaded, until the replay has ended and what it left queued has run out (or
// for a bounded number of ticks, for a replay that does not end).
#include "screens/screenRun.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKResourceManager.h"
#include "core/TarvoMainScene.h"
#include "legionbattle/WKLegioBattleEndView.h"
#include "legionbattle/WKLegioBattleSoldier.h"
#include "legionbattle/WKLegioBattleTroop.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"

#include "engine/base/Ref.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/FileUtils.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// 40 s of replay: long enough for several steps of every kind on every lane. A tick of a tenth
// of a second: the lanes' steps and the timers catch up within a frame, and each frame moves and
// draws every troop.
constexpr float kTick = 0.1f;
constexpr int kTicks = 400;
// Once the end view is up nothing new starts, but what the lanes queued before it still runs:
// a lane's step up to 1.2 s behind the tick, a withdrawn troop's leaving 3 s on, a charge's
// words taken down 4 s on. The replay goes on until none of that is left, 6 s at most.
constexpr int kTicksAfterEnd = 60;

bool ended(WKLegioBattleView* view)
{
    for (engine::Node* child : view->getChildren()) {
        if (dynamic_cast<WKLegioBattleEndView*>(child)) return true;
    }
    return false;
}

// Whether a node at or below `node` still holds an action that may call into the replay. The
// soldiers' animations only show frames and the troops' marches only move them, so those do not
// count.
bool callsPending(engine::Node* node)
{
    if (dynamic_cast<WKLegioBattleSoldier*>(node)) return false;
    if (!dynamic_cast<WKLegioBattleTroop*>(node) && node->getNumberOfRunningActions() > 0) return true;
    for (engine::Node* child : node->getChildren()) {
        if (callsPending(child)) return true;
    }
    return false;
}

void loadFigures()
{
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    std::vector<std::string> paths = {std::string(TARVO_FIXTURE_DIR) + "/legionbattle/replay/"};
    for (const std::string& path : files->getSearchPaths()) paths.push_back(path);
    files->setSearchPaths(paths);
    // Loaded once for the run: nothing the replay does lets go of the figures' sheet.
    WKResourceManager::sharedInstance()->addSpriteFramesWithFile("battle/legiobattle/replayPak.plist", nullptr);
}

// The stored report replayed on the main scene's top layer.
void replay(fuzzing::ScreenRun& run)
{
    if (!WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo()) return;
    engine::Ref<WKLegioBattleView> view(WKLegioBattleView::create(
        engine::Director::getInstance()->getWinSize(), engine::Size(1024, 768), LegioBattleTypeResWar));
    if (!view) return;
    run.main()->getTopLayer()->addChild(view.get());
    view->buildReplayBoard();
    view->runLegioBattle();
    bool over = false;
    for (int tick = 0, last = kTicks; tick < last; ++tick) {
        run.harness().stepFrame(kTick);
        if (!over && ended(view.get())) {
            over = true;
            last = std::min(kTicks, tick + 1 + kTicksAfterEnd);
        }
        if (over && !callsPending(view.get())) break;
    }
    view->removeFromParent();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::ScreenRun run;
    loadFigures();
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(nullptr);
    WKLegioBattleXmlInfo::fetchDataFromXmlDict(fuzzing::ScreenRun::reply(data, size));
    replay(run);
    // The stored report goes with the input that made it: kept until the next input, it would be
    // freed there, and each input that stores a larger one would end with more allocations than it
    // freed (and be run again by libFuzzer for a leak scan).
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(nullptr);
    return 0;
}
