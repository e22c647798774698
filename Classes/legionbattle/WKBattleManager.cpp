// The legion-battle manager's entry requests.
#include "legionbattle/WKBattleManager.h"

#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "legionbattle/legionBattleEntry.h"
#include "prompts/WKAlertPanel.h"
#include "resources/WKSilverBattleView.h"

#include "engine/base/Singletons.h"
#include "engine/runtime/Director.h"

#include <string>

namespace {

// Null before the first use and again after killInstance; a later sharedInstance call then makes a
// new manager.
WKBattleManager* gInstance = nullptr;

// Compared with the reply's error text as a whole, so it has to stay identical to what the server
// sends, character for character.
const char kAlreadyInTeam[] = "您不能重复加入队伍";

// Passes the command twice: once as the command and once as the tag that comes back to
// requestDidFinish. Renaming a command therefore means changing the tests there too.
void sendEntry(WKBattleManager* manager, const char* module, const char* command)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(manager, module, command, nullptr, command, true);
}

// One silver-mine battle at a time: a second entry reply finds it open.
void openSilverBattle()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* top = main ? main->getTopLayer() : nullptr;
    // Without a main scene or a top layer there is nowhere to show the battle, and the reply is
    // dropped.
    if (!top) return;
    for (engine::Node* child : top->getChildren()) {
        if (dynamic_cast<WKSilverBattleView*>(child)) return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    WKSilverBattleView* view = WKSilverBattleView::create(
        window, engine::Size(WKSilverBattleView::kDesignWidth, WKSilverBattleView::kDesignHeight));
    if (view) top->addChild(view);
}

}  // namespace

WKBattleManager* WKBattleManager::sharedInstance()
{
    if (!gInstance) {
        // The reference from `new` is the manager's own and is given back in killInstance.
        gInstance = new WKBattleManager();
        engine::registerSingleton(&WKBattleManager::killInstance);
        gInstance->init();
    }
    return gInstance;
}

void WKBattleManager::killInstance()
{
    WKBattleManager* instance = gInstance;
    // Cleared before the clean-up, so a second call stops at the null test and does not release
    // twice.
    gInstance = nullptr;
    if (!instance) return;
    // Must come before the release: a pending request still has the manager as its target and
    // would reply to a freed object.
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(instance);
    instance->release();
}

void WKBattleManager::enterResWar() { sendEntry(this, "", "resWar"); }

void WKBattleManager::enterAreaWar() { sendEntry(this, "", "areaWar"); }

void WKBattleManager::enterMiner() { sendEntry(this, "", "miner"); }

// Here "resWar" is the module, not the command. The tag is "applyBowlderResWar", which keeps this
// reply apart from the one to enterResWar.
void WKBattleManager::enterBowlderResWar() { sendEntry(this, "resWar", "applyBowlderResWar"); }

void WKBattleManager::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    // A null tag becomes "", which matches no command, so without an error such a reply does
    // nothing.
    const std::string name = tag ? tag : "";
    if (error) {
        // Wrapped in std::string to compare the characters; comparing the two pointers would test
        // addresses.
        if (std::string(error) == kAlreadyInTeam) {
            openLegioBattleView(name == "areaWar"               ? LegioBattleTypeAreaWar
                                : name == "applyBowlderResWar" ? LegioBattleTypeBowlderResWar
                                                               : LegioBattleTypeResWar);
            return;
        }
        const bool big = name == "areaWar" || name == "applyBowlderResWar";
        if (WKAlertPanel* alert = WKAlertPanel::create(error, big)) alert->show();
        return;
    }
    if (name == "resWar") {
        openLegioBattleView(LegioBattleTypeResWar);
    } else if (name == "areaWar") {
        openLegioBattleView(LegioBattleTypeAreaWar);
    } else if (name == "applyBowlderResWar") {
        openLegioBattleView(LegioBattleTypeBowlderResWar);
    } else if (name == "miner") {
        openSilverBattle();
    }
}
