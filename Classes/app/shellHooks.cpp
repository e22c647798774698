/*
 * Connects the lower folders to the screens by filling one hook struct per folder with small
 * functions and moving each struct into that folder's setter. The functions capture nothing and
 * look up the main scene, the managers or the chat panel when they are called, so installing them
 * needs no scene. Many of them check for a missing scene or panel and then do nothing or give a
 * neutral answer. Confirmations follow a stricter rule: one that cannot be shown is answered as
 * declined. installShellHooks sets all the hook structs first and has the registries filled last.
 */
#include "app/shellHooks.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "core/WKPlayerBattleInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/TarvoMainScene.h"
#include "app/WKTimeoutPanel.h"
#include "app/screenRegistries.h"
#include "core/serviceHooks.h"
#include "framework/WKButton.h"
#include "framework/WKView.h"
#include "framework/frameworkHooks.h"
#include "hud/WKMainUIView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "login/WKThirdPartyUtilityManager.h"
#include "login/WKVersionManager.h"
#include "login/loginHooks.h"
#include "prompts/WKActivityIndicator.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKFloatingMessageInfo.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/WKGoldConfirmManager.h"
#include "prompts/WKPromptMessageManager.h"
#include "prompts/promptHooks.h"
#include "shop/WKChongZhiResult.h"
#include "social/WKChatPanel.h"
#include "tutorial/WKGuideManager.h"
#include "tutorial/guideHooks.h"
#include "framework/widgetHooks.h"

#include <utility>

namespace {

// The repeat overlay a page leaves on the top layer while it repeats a command.
constexpr int kRepeatOverlayTag = 1234;

// Undoes what a repeating page did to the top layer: the layer stops swallowing touches and the
// overlay goes. Without a main scene or a top layer it does nothing, so the service may call it at
// any time, also when no overlay is there.
void clearTopLayer()
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    WKView* top = main ? main->getTopLayer() : nullptr;
    if (!top) return;
    if (top->getSwallowsTouches()) top->setSwallowsTouches(false);
    top->removeChildByTag(kRepeatOverlayTag, true);
}

// Wraps the one message in an array because the main scene takes a list. Without a main scene the
// text is dropped, not kept for later.
void showFloatingMessage(const char* icon, const std::string& text)
{
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main) return;
    engine::Array* messages = engine::Array::create();
    messages->addObject(WKFloatingMessageInfo::create(icon, text.c_str()));
    main->showFloatingMessages(messages);
}

// Keeps a campaign result for later and tells the caller whether it was kept. It gives false, with
// nothing stored, when the update has no "campaignresult" or the player has no campaign info.
// `update` is read at once and must not be null.
bool keepCampaignResult(engine::Dictionary* update)
{
    WKCampaignBattleXmlInfo* campaign = WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo();
    engine::Object* result = update->objectForKey("campaignresult");
    if (!result || !campaign) return false;
    auto* text = dynamic_cast<engine::String*>(result);
    // An entry that is there but is no string is kept as an empty string, and the call still gives
    // true.
    campaign->setCampaignresult(text ? text : engine::String::create(""));
    // The battle info is built from the whole update, not from the "campaignresult" entry alone.
    campaign->setPlayerBattleInfo(WKPlayerBattleInfo::create(update));
    return true;
}

// --- The lower folders' hooks ---

void showShownPanel(WKAlertPanel* panel)
{
    // Takes the result of a create call directly, so a panel that could not be made is skipped
    // here and the hooks below need no check of their own.
    if (panel) panel->show();
}

void installFrameworkHooks()
{
    FrameworkHooks hooks;
    hooks.showAlert = [](const std::string& text) { showShownPanel(WKAlertPanel::create(text, false)); };
    hooks.confirm = [](const ViewConfirmation& question) {
        // The panel gets the question's target with both its accept and cancel callbacks, so the
        // hook itself returns before the player has answered.
        showShownPanel(WKAlertPanel::create(question.text, question.target, question.accept, question.cancel,
                                            question.templateData));
    };
    // Like confirm, but the gold panel also gets the confirm ID, the same kind of number that
    // goldNeedsConfirm below passes to the gold confirm manager.
    hooks.confirmGold = [](const ViewConfirmation& question, int confirmID) {
        showShownPanel(WKConsumptionConfirmPanel::create(question.text, question.target, question.accept,
                                                         question.cancel, question.templateData, confirmID));
    };
    hooks.goldNeedsConfirm = [](int confirmID) { return WKGoldConfirmManager::sharedInstance()->needsConfirm(confirmID); };
    hooks.takeFloatingSnapshot = [](engine::Node* control) {
        WKFloatingMessageManager::sharedInstance()->createSnapshot(control);
    };
    // The scheme crosses the hook as a plain int and is cast without a check, so callers must pass
    // a value of WKFloatingMessageScheme. The same holds for showPromptMessages.
    hooks.showFloatingMessages = [](engine::Dictionary* reply, int scheme, const engine::Color3B& colour) {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithDict(
            reply, static_cast<WKFloatingMessageScheme>(scheme), colour);
    };
    hooks.showFloatingText = [](const std::string& text, const engine::Color3B& colour) {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(text.c_str(), colour);
    };
    hooks.showPromptMessages = [](engine::Dictionary* reply, int scheme, const char* animation, bool flag) {
        WKPromptMessageManager::sharedInstance()->showPromptMessagesWithDict(
            reply, static_cast<WKFloatingMessageScheme>(scheme), animation, flag);
    };

    hooks.guideTapped = [](engine::Node* node) { WKGuideManager::sharedInstance()->processNode(node); };
    hooks.guideRunning = [] { return WKGuideManager::sharedInstance()->isGuideRun(); };
    // The flag is stored before the guide runs, so a guide step started at the end of a scaling
    // already finds the scaling over. The step runs only when the guide has noted that it waits
    // for this.
    hooks.panelScaling = [](bool scaling) {
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        guide->setIsInPanelScale(scaling);
        if (!scaling && guide->getIsNeedScaleOverCall()) guide->runCurGuide();
    };
    hooks.guideNodeFound = [](bool found) { WKGuideManager::sharedInstance()->asyFindNodeCallBack(found); };
    // True means the guide was started by this call. A topic that is already set gives false and
    // starts nothing, so a caller can tell whether the guide has taken over.
    hooks.offerActionGuide = [](int topic) {
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        if (guide->isActionGuideSet(topic)) return false;
        guide->processActionGuide(topic);
        return true;
    };
    // Works like offerActionGuide but by layout name, and closes the detail panel before the help
    // for the layout starts.
    hooks.offerLayoutHelp = [](const std::string& layout) {
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        if (guide->isCcbHelpSet(layout)) return false;
        guide->closeDetailPanel();
        guide->processCcbHelpSet(layout);
        return true;
    };
    hooks.clearGuide = [] { WKGuideManager::sharedInstance()->clearGuide(); };
    // Runs the current guide step only when it is waiting for exactly this command. The comparison
    // is by text, not by pointer, and a null command or a guide without a current function matches
    // nothing.
    hooks.continueGuideAt = [](const char* command) {
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        engine::String* current = guide->getCurFunc();
        if (command && current && current->getString() == command) guide->runCurGuide();
    };
    hooks.guideControlByName = [](const std::string& name, int index) {
        return WKGuideManager::sharedInstance()->getControlByName(name, index);
    };
    // The struct is moved away here, so a new hook has to be assigned above this line.
    setFrameworkHooks(std::move(hooks));
}

// Asks a widget's question with the panel that fits it. Either a panel is shown that holds the
// target and both callbacks, or the question is answered with false at once, so the asking widget
// is not left without an answer when no panel can be made.
void confirmForWidget(const WidgetConfirmation& confirmation)
{
    // Checked before a panel is built, because a panel without a layer to stand on could never be
    // answered.
    if (!WKAlertPanel::getAlertLayer()) {
        // No main scene to ask on: nothing is spent unasked.
        engine::log("widgets: no alert layer for a confirmation, taken as declined (%s)", confirmation.text.c_str());
        answerConfirmation(confirmation, false);
        return;
    }
    engine::Object* target = confirmation.target.get();
    WKAlertPanel* panel = nullptr;
    // Gold comes first: a confirmation with both gold and template data gets the consumption
    // panel, which takes the template data too. Template data alone chooses the template overload,
    // and neither chooses the plain one.
    if (confirmation.gold) {
        panel = WKConsumptionConfirmPanel::create(confirmation.text, target, confirmation.accept, confirmation.cancel,
                                                  confirmation.templateData, confirmation.goldConfirmID);
    } else if (confirmation.templateData) {
        panel = WKAlertPanel::create(confirmation.text, target, confirmation.accept, confirmation.cancel,
                                     confirmation.templateData);
    } else {
        panel = WKAlertPanel::create(confirmation.text, target, confirmation.accept, confirmation.cancel);
    }
    if (!panel) {
        // Nothing to ask with: nothing is spent unasked.
        engine::log("widgets: the confirmation could not be made, taken as declined (%s)", confirmation.text.c_str());
        answerConfirmation(confirmation, false);
        return;
    }
    panel->show();
}

// The top layer and the tab pages' reload stay the widgets' own (the main scene's).
void installWidgetHooks()
{
    // Only the two hooks that need the prompts are assigned; the other members keep the values the
    // struct starts with.
    WidgetHooks hooks;
    hooks.showAlert = [](const std::string& text, int style) {
        // The style arrives as an int and is cast unchecked, so it must be a WKAlertPanelStyle
        // value. The two null arguments leave the alert without further data.
        WKAlertPanel* alert = WKAlertPanel::create(static_cast<WKAlertPanelStyle>(style), text, false, nullptr, nullptr);
        if (!alert) {
            engine::log("widgets: the alert could not be made (%s)", text.c_str());
            return;
        }
        alert->show();
    };
    hooks.confirm = &confirmForWidget;
    setWidgetHooks(std::move(hooks));
}

void installPromptHooks()
{
    PromptHooks hooks;
    // The panel is handed out as a plain node, so the prompts need not know its class.
    hooks.chatPanel = []() -> engine::Node* { return WKChatPanel::currentChatPanel(); };
    hooks.cancelAutoLogin = [] { WKThirdPartyUtilityManager::sharedInstance()->cancelAutoLogin(); };
    setPromptHooks(std::move(hooks));
}

void installGuideHooks()
{
    GuideHooks hooks;
    hooks.serverID = [] { return WKThirdPartyUtilityManager::sharedInstance()->getServerID(); };
    hooks.showNewVersionNotes = [] { WKVersionManager::sharedInstance()->triggerNewVersionDesc(); };
    hooks.antiAddiction = [] { WKThirdPartyUtilityManager::sharedInstance()->antiAddiction(); };
    hooks.openBrowser = [](const std::string& url) {
        WKThirdPartyUtilityManager::sharedInstance()->openBrowerWithURL(url.c_str());
    };
    hooks.hideChatPanel = [] { WKChatPanel::currentChatPanel()->hidePanel(); };
    // Gives the toggle button only while the chat panel exists and hangs in a parent; otherwise
    // null, so the guide gets no button that is off the scene.
    hooks.chatToggle = []() -> engine::Node* {
        WKChatPanel* chat = WKChatPanel::currentChatPanel();
        return chat && chat->getParent() ? chat->getToggleButton() : nullptr;
    };
    setGuideHooks(std::move(hooks));
}

void installLoginHooks()
{
    LoginHooks hooks;
    // The HUD is looked up at each call. Before there is a main scene, or while it has no HUD, the
    // bubbles are left alone.
    hooks.showEnteredBubbles = [] {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        WKMainUIView* hud = main ? main->getMainUIView() : nullptr;
        if (!hud) return;
        hud->setBubbleInfo(2);
        hud->setBattleBubbleInfo();
    };
    hooks.showRechargeResult = [](int goldBefore) { WKChongZhiResult::showChongZhiResultPanel(goldBefore); };
    setLoginHooks(std::move(hooks));
}

}  // namespace

// A repeated call builds fresh structs with the same functions and sets them again, and the
// registration at the end ignores a second call.
void installShellHooks()
{
    installServiceHooks();
    installFrameworkHooks();
    installWidgetHooks();
    installPromptHooks();
    installGuideHooks();
    installLoginHooks();
    // The lower folders' registries, filled by the folders above them.
    registerScreenParts();
}

// Can be called on its own, without the other installers, which are private to this file.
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
    // A notice that arrives without a main scene is dropped. The same goes for a refresh in
    // refreshMainUI.
    hooks.appendNotice = [](engine::Dictionary* notice) {
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->appendUINotice(notice);
    };
    hooks.refreshMainUI = [] {
        if (TarvoMainScene* main = TarvoMainScene::currentMainScene()) main->updateMainUIInfo();
    };

    // The guide manager's answer goes back to the service that reported the exception, so the
    // return must stay.
    hooks.guideException = [](const char* tag, const char* exception) {
        return WKGuideManager::sharedInstance()->processInGameGuideException(tag, exception);
    };
    hooks.runGuideScript = [](const char* script) { WKGuideManager::sharedInstance()->runScriptFile(script); };
    // A topic that is already set ends the call before noActionGuide, so that call follows only a
    // guide started here.
    hooks.offerHelpTopic = [](int topic) {
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        if (guide->isActionGuideSet(topic)) return;
        guide->processActionGuide(topic);
        guide->noActionGuide();
    };
    // Loading has to come first, because runCurGuide runs what the file put in place. A file that
    // does not load leaves the hook without running a step or calling noActionGuide.
    hooks.runGuideFile = [](const char* file) {
        WKGuideManager* guide = WKGuideManager::sharedInstance();
        if (!guide->loadGuideFile(file)) return;
        guide->runCurGuide();
        guide->noActionGuide();
    };
    hooks.stopChatPoll = [] { WKChatPanel::currentChatPanel()->stopGettingChatLog(); };
    hooks.appendChatLogs = [](engine::Array* rows) { WKChatPanel::currentChatPanel()->appendLogs(rows); };
    hooks.legionSceneEvent = [](engine::Dictionary* reply) { WKLegioBattleXmlInfo::fetchDataFromXmlDict(reply); };
    // The hook passes on the bool of keepCampaignResult, which tells the service whether the
    // result was taken.
    hooks.holdCampaignResult = &keepCampaignResult;

    hooks.serverURL = [] { return WKThirdPartyUtilityManager::sharedInstance()->getServerURL(); };
    hooks.reconnectLastGameServer = [] { WKThirdPartyUtilityManager::sharedInstance()->reconnectLastGameServer(); };
    hooks.pushNotification = [](const char* id, int delayMs, const char* text) {
        WKThirdPartyUtilityManager::sharedInstance()->pushNotification(id, delayMs, text);
    };
    hooks.playerLevelChanged = [](int level) { WKThirdPartyUtilityManager::sharedInstance()->playerLevelChanged(level); };
    setServiceHooks(std::move(hooks));
}
