#include "app/shellHooks.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "core/WKPlayerBattleInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/TarvoMainScene.h"
#include "app/WKTimeoutPanel.h"
#include "core/serviceHooks.h"
#include "framework/WKView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "social/WKChatPanel.h"
#include "tutorial/WKGuideManager.h"

#include <utility>

namespace {

// The repeat overlay a page leaves on the top layer while it repeats a command.
constexpr int kRepeatOverlayTag = 1234;

void clearTopLayer()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKView* top = main ? main->getTopLayer() : nullptr;
    if (!top) return;
    if (top->getSwallowsTouches()) top->setSwallowsTouches(false);
    top->removeChildByTag(kRepeatOverlayTag, true);
}

void showFloatingMessage(const char* icon, const std::string& text)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return;
    engine::Array* messages = engine::Array::create();
    messages->addObject(WKFloatingMessageInfo::create(icon, text.c_str()));
    main->showFloatingMessages(messages);
}

bool keepCampaignResult(engine::Dictionary* update)
{
    WKCampaignBattleXmlInfo* campaign = WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo();
    engine::Object* result = update->objectForKey("campaignresult");
    if (!result || !campaign) return false;
    auto* text = dynamic_cast<engine::String*>(result);
    campaign->setCampaignresult(text ? text : engine::String::create(""));
    campaign->setPlayerBattleInfo(WKPlayerBattleInfo::create(update));
    return true;
}

}  // namespace

void installServiceHooks()
{
    ServiceHooks hooks;
    hooks.showAlert = [](const std::string& text) {
        if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
    };
    hooks.showTroublePanel = [](int style) {
        if (WKTimeoutPanel* panel = WKTimeoutPanel::create(style)) panel->show();
    };
    hooks.clearTopLayer = &clearTopLayer;
    hooks.showBusy = [] { WKActivityIndicator::sharedIndicator()->show(false); };
    hooks.hideBusy = [] { WKActivityIndicator::sharedIndicator()->hide(); };
    hooks.showFloatingMessage = &showFloatingMessage;
    hooks.appendNotice = [](engine::Dictionary* notice) {
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->appendUINotice(notice);
    };
    hooks.refreshMainUI = [] {
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateMainUIInfo();
    };

    hooks.guideException = [](const char* tag, const char* exception) {
        return WKGuideManager::sharedInstance()->processInGameGuideException(tag, exception);
    };
    hooks.runGuideScript = [](const char* script) { WKGuideManager::sharedInstance()->runScriptFile(script); };
    hooks.offerHelpTopic = [](int topic) {
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        if (guide->isActionGuideSet(topic)) return;
        guide->processActionGuide(topic);
        guide->noActionGuide();
    };
    hooks.runGuideFile = [](const char* file) {
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        if (!guide->loadGuideFile(file)) return;
        guide->runCurGuide();
        guide->noActionGuide();
    };
    hooks.stopChatPoll = [] { WKChatPanel::currentChatPanel()->stopGettingChatLog(); };
    hooks.appendChatLogs = [](engine::Array* rows) { WKChatPanel::currentChatPanel()->appendLogs(rows); };
    hooks.legionSceneEvent = [](engine::Dictionary* reply) { WKLegioBattleXmlInfo::fetchDataFromXmlDict(reply); };
    hooks.holdCampaignResult = &keepCampaignResult;

    hooks.serverURL = [] { return WKThirdPartyUtilityManager::sharedInstance()->getServerURL(); };
    hooks.reconnectLastGameServer = [] { WKThirdPartyUtilityManager::sharedInstance()->reconnectLastGameServer(); };
    hooks.pushNotification = [](const char* id, int delayMs, const char* text) {
        WKThirdPartyUtilityManager::sharedInstance()->pushNotification(id, delayMs, text);
    };
    hooks.playerLevelChanged = [](int level) { WKThirdPartyUtilityManager::sharedInstance()->playerLevelChanged(level); };
    setServiceHooks(std::move(hooks));
}
