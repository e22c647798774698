// The legion-battle manager's entry requests.
#include "legionbattle/WKBattleManager.h"

#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "prompts/WKAlertPanel.h"
#include "resources/WKSilverBattleView.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/runtime/Director.h"

#include <string>

namespace {

WKBattleManager* gInstance = nullptr;

void sendEntry(WKBattleManager* manager, const char* module, const char* command)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(manager, module, command, nullptr, command, true);
}

}  // namespace

WKBattleManager* WKBattleManager::sharedInstance()
{
    if (!gInstance) {
        gInstance = new WKBattleManager();
        engine::registerSingleton(&WKBattleManager::killInstance);
        gInstance->init();
    }
    return gInstance;
}

void WKBattleManager::killInstance()
{
    WKBattleManager* instance = gInstance;
    gInstance = nullptr;
    if (!instance) return;
    WKWebServiceClient::sharedInstance()->cancelRequestsForTarget(instance);
    instance->release();
}

void WKBattleManager::enterResWar() { sendEntry(this, "", "resWar"); }

void WKBattleManager::enterAreaWar() { sendEntry(this, "", "areaWar"); }

void WKBattleManager::enterMiner() { sendEntry(this, "", "miner"); }

void WKBattleManager::enterBowlderResWar() { sendEntry(this, "resWar", "applyBowlderResWar"); }

void WKBattleManager::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    if (tag && std::string(tag) == "miner") {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        if (!main || !main->getTopLayer()) return;
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        WKSilverBattleView* view = WKSilverBattleView::create(
            window, engine::Size(WKSilverBattleView::kDesignWidth, WKSilverBattleView::kDesignHeight));
        if (view) main->getTopLayer()->addChild(view);
        return;
    }
    engine::log("legion battle: no legion-battle view to open (%s)", tag ? tag : "");
}
