// The legion-battle manager's entry requests.
#include "legionbattle/WKBattleManager.h"

#include "core/WKWebServiceClient.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Log.h"
#include "engine/base/Singletons.h"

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

void WKBattleManager::enterBowlderResWar() { sendEntry(this, "resWar", "applyBowlderResWar"); }

void WKBattleManager::requestDidFinish(const char* tag, engine::Dictionary*, const char* error)
{
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    engine::log("legion battle: no legion-battle view to open (%s)", tag ? tag : "");
}
