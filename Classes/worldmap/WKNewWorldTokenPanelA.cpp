// The personal-token panel: preparing its data, its replies and its reloads.
#include "worldmap/WKNewWorldTokenPanelA.h"

#include "core/TarvoMainScene.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "worldmap/WKNewWorldScene.h"
#include "worldmap/worldMapData.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

// Personal-token panel that keeps its list current by asking the server again after each
// successful action. reloadWebData sends the request with the panel as receiver, and
// __requestDidFinish hands that reply to setInfo. Replies to used tokens show a message first and
// then start the same request again. customDict prepares the list so that a slot can work from its
// own entry alone.
WKNewWorldTokenPanelA* WKNewWorldTokenPanelA::create(const char* layout, engine::Dictionary* data)
{
    auto* panel = new WKNewWorldTokenPanelA();
    if (!panel->init(layout ? layout : "", data)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

WKNewWorldTokenPanelA::WKNewWorldTokenPanelA() = default;
WKNewWorldTokenPanelA::~WKNewWorldTokenPanelA() = default;

const char* WKNewWorldTokenPanelA::getClassName() const
{
    return "WKNewWorldTokenPanelA";
}

engine::Dictionary* WKNewWorldTokenPanelA::getTokensDict() const { return tokensDict_; }
void WKNewWorldTokenPanelA::setTokensDict(engine::Dictionary* tokens) { tokensDict_ = tokens; }

engine::Node* WKNewWorldTokenPanelA::parentToShow()
{
    return WKInfoPanel::parentToShow();
}

void WKNewWorldTokenPanelA::show()
{
    WKPanel::show(nullptr);
}

// Copies panel-wide values into each entry, in place, because a slot keeps just its entry and
// reads "nextbuygold" from there for the purchase question. Without a "tokenlist" nothing is
// changed, and elements that are not dictionaries are skipped.
void WKNewWorldTokenPanelA::customDict()
{
    engine::Dictionary* data = getInfo();
    engine::Array* tokens = arrayForKey(data, "tokenlist");
    if (!tokens) return;
    for (engine::Object* object : *tokens) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry) continue;
        for (const char* key : {"nextbuygold", "canrefresh", "onecost"}) setMapText(entry, key, mapText(data, key));
    }
}

void WKNewWorldTokenPanelA::reloadWebData()
{
    // The last name is the reply's tag and must match the one tested in __requestDidFinish.
    // Otherwise the list would not reach setInfo, and its reply would trigger another request.
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "world", "getNewAreaToken", nullptr, "getNewAreaToken",
                                                                 true);
}

void WKNewWorldTokenPanelA::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        // An empty error text still counts as a failure: it ends the handling without an alert, a
        // message or a reload.
        if (*error) {
            if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        }
        return;
    }
    const std::string name = tag ? tag : "";
    if (name == "getNewAreaToken") {
        setInfo(data);
        // Leaving here keeps the list's own reply away from the reload at the end, which would
        // otherwise request the list endlessly.
        return;
    }
    const engine::Color3B white(255, 255, 255);
    WKFloatingMessageManager* messages = WKFloatingMessageManager::sharedInstance();
    if (name == "useTransferToken") {
        TarvoMainScene* main = TarvoMainScene::currentMainScene();
        // A move token shortens the migration cooldown, which the map shows, so the map asks for
        // its areas again if it is the current scene.
        if (auto* world = main ? dynamic_cast<WKNewWorldScene*>(main->getCurrentScene()) : nullptr) world->reloadData();
        messages->showFloatingMessagesWithString(
            formatMapText("您使用了%d级移动令，迁移CD减少%s%%", mapInt(data, "tokenlevel"), mapText(data, "effect").c_str()).c_str(),
            white);
    } else if (name == "useConstuctToken") {
        messages->showFloatingMessagesWithString(
            formatMapText("您使用了%d级建造令，恢复%s点城防值", mapInt(data, "tokenlevel"), mapText(data, "effect").c_str()).c_str(),
            white);
    } else if (name == "useInspireToken") {
        messages->showFloatingMessagesWithString(
            formatMapText("您使用了%d级鼓舞令，您攻防增加%d，持续24小时", mapInt(data, "tokenlevel"), mapInt(data, "effect")).c_str(),
            white);
    }
    // Reached by every successful reply except the list itself, including tags with no message
    // above, so the slots follow what the server now holds.
    reloadWebData();
}
