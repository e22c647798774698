// The order-purchase popup: price query, gold confirmation, purchase and the new counts.
#include "hud/WKTokenPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/WKGoldConfirmManager.h"
#include "framework/WKInfoPanelPage.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"

#include <cstdio>

namespace {
const engine::Color3B kWhite(255, 255, 255);

// Can be null, so each caller tests the record before using it.
WKPlayerInfo* player()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

// The reply's "cost"; false when the reply carries none, which must not pass for a price of 0.
bool readCost(engine::Dictionary* data, int* cost)
{
    // The cast turns a missing entry and one that is not a string into the same null, so both
    // count as no price.
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey("cost")) : nullptr;
    // On failure `cost` keeps the value the caller gave it; it is written only once a non-empty
    // text is found.
    if (!text || text->length() == 0) return false;
    *cost = text->intValue();
    return true;
}

void showOrderAlert(const char* text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text ? text : "", false)) alert->show();
}
}  // namespace

WKTokenPanel* WKTokenPanel::create(const std::string& layout, engine::Dictionary* data)
{
    auto* panel = new WKTokenPanel();
    // The qualified name runs the base class's init directly, with no virtual dispatch.
    if (!panel->WKInfoPanel::init(layout, data, nullptr)) {
        // Gives back the reference taken by `new`; the panel has not reached the autorelease pool
        // yet, so nothing else would free it.
        panel->release();
        return nullptr;
    }
    // A layout without a timer label of this name skips the wiring, and getTokenCDLabel stays
    // null.
    if (auto* countdown = dynamic_cast<WKTimerLabel*>(panel->getChildByName("tokencd", -1))) {
        countdown->setStopTarget(panel);
        // Both timer callbacks end in cdCallback, since stopTimerCallBack only forwards to it.
        countdown->setStopAction(engine::selector<WKTimerCallback>(&WKTokenPanel::cdCallback));
        countdown->setTimerAction(engine::selector<WKTimerCallback>(&WKTokenPanel::stopTimerCallBack));
        panel->setTokenCDLabel(countdown);
    }
    // The caller gets no reference of its own and has to show or retain the panel before the pool
    // drains.
    panel->autorelease();
    return panel;
}

void WKTokenPanel::show()
{
    WKPanel::show(nullptr);
    // A missing page, label or player record only skips the cooldown restart; the popup is already
    // shown by then.
    WKInfoPanelPage* page = getContentView();
    auto* warCD = page ? dynamic_cast<WKTimerLabel*>(page->getChildByTag(kWarCDLabelTag)) : nullptr;
    WKPlayerInfo* record = player();
    if (warCD && record) warCD->loadAll(static_cast<double>(record->getWarCD()), 0);
}

void WKTokenPanel::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config) return;
    const std::string& name = config->getName();
    // The two button names differ by a single extra capital T and the comparison is exact, so a
    // slip in the layout asks for the other order's price or does nothing.
    if (name == "buyAttoken_btn") {
        startRequest("getBuyTokenInfo", "battle", "getBuyTokenInfo", nullptr);
    } else if (name == "buyAttToken_btn") {
        startRequest("getBuyAttTokenInfo", "battle", "getBuyAttTokenInfo", nullptr);
    }
}

// Runs as the confirmation's accept action and is also called directly by requestDidFinish, hence
// the ignored control arguments.
void WKTokenPanel::sendBuyJunlingCommand(engine::Object*, unsigned)
{
    startRequest("buyToken", "battle", "buyToken", nullptr);
}

void WKTokenPanel::sendBuyGojiLingCommand(engine::Object*, unsigned)
{
    startRequest("buyAttToken", "battle", "buyAttToken", nullptr);
}

// Takes a purchase through its two replies: the price reply leads to a confirmation or straight to
// the purchase request, and the purchase reply leads to `bought`. An error at either stage shows
// its text and ends there, with no count changed.
void WKTokenPanel::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    if (error) {
        showOrderAlert(error);
        return;
    }
    // A null tag becomes an empty name, which matches no branch; building a std::string from null
    // is not allowed.
    const std::string name = tag ? tag : "";
    WKGoldConfirmManager* confirms = WKGoldConfirmManager::sharedInstance();
    if (name == "getBuyTokenInfo") {
        // When this kind needs no confirmation, the purchase request goes out at once and the
        // price in the reply is not read.
        if (!confirms->needsConfirm(kMilitaryOrderConfirmId)) {
            sendBuyJunlingCommand();
            return;
        }
        int cost = 0;
        // A price of 0 stops here as well: "cost" of "0" shows the reply's message, while "20"
        // goes on to ask about 20 gold. The attack-order branch stops only when the price is
        // missing.
        if (!readCost(data, &cost) || cost == 0) {
            showOrderAlert(data ? data->valueForKey("message")->getCString() : "");
            return;
        }
        char text[128];
        // In UTF-8 the fixed text takes 42 bytes and an int at most 11, so with the terminator 54
        // of the 128 bytes are used at most.
        std::snprintf(text, sizeof text, "你确定要花费%d金币购买军令吗？", cost);
        // The id handed over is the one needsConfirm was asked about above; the two have to stay
        // the same for each kind of order.
        WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(
            text, this, engine::selector<engine::ControlSelector>(&WKTokenPanel::sendBuyJunlingCommand), nullptr,
            nullptr, kMilitaryOrderConfirmId);
        if (confirm) confirm->show();
    } else if (name == "getBuyAttTokenInfo") {
        if (!confirms->needsConfirm(kAttackOrderConfirmId)) {
            sendBuyGojiLingCommand();
            return;
        }
        int cost = 0;
        // No price in the reply: nothing to confirm, and nothing is bought for a price unknown.
        if (!readCost(data, &cost)) {
            engine::log("orders: attack-order price missing in the reply (%s)", name.c_str());
            showOrderAlert(data ? data->valueForKey("message")->getCString() : "");
            return;
        }
        char text[128];
        std::snprintf(text, sizeof text, "你确定要花费%d金币购买攻击令吗？", cost);
        WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(
            text, this, engine::selector<engine::ControlSelector>(&WKTokenPanel::sendBuyGojiLingCommand), nullptr,
            nullptr, kAttackOrderConfirmId);
        if (confirm) confirm->show();
    } else if (name == "buyToken") {
        WKPlayerInfo* record = player();
        // The count shown comes from the player record and not from `data`; without a record it is
        // 0.
        bought("token", record ? record->getToken() : 0, "成功购买军令！");
    } else if (name == "buyAttToken") {
        WKPlayerInfo* record = player();
        bought("atttoken", record ? record->getAtttoken() : 0, "成功购买攻击令！");
    }
}

// The dictionary is changed before the page reloads from it, otherwise the controls would show the
// old count. A count of 12 is stored as the text "12". Without a dictionary only the floating
// message appears.
void WKTokenPanel::bought(const char* key, int count, const char* message)
{
    engine::Dictionary* info = getInfo();
    if (info) {
        info->setObject(engine::String::createWithFormat("%d", count), key);
        if (WKInfoPanelPage* page = getContentView()) page->reloadControls(info);
    }
    WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(message, kWhite);
}

void WKTokenPanel::cdCallback(engine::Object* sender, engine::Object* reply)
{
    WKPlayerInfo* record = player();
    if (sender && reply && record) record->setTokencd(0);
    if (TarvoMainScene* mainScene = TarvoMainScene::currentMainScene()) mainScene->updateMainUIInfo();
}

void WKTokenPanel::stopTimerCallBack(engine::Object* sender, engine::Object* reply)
{
    cdCallback(sender, reply);
}
