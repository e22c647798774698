// The building popups' shared steps: tab buttons, cooldown clearing, capacities, error texts.
#include "city/buildingPanels.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Scale9Sprite.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/WKTabPanel.h"
#include "framework/WKView.h"
#include "prompts/WKAlertPanel.h"
#include "tutorial/WKGuideManager.h"

#include <cstdio>

namespace {

// A refusal of a building command in a one-button alert, "官府" read as "主城".
void showBuildingRefusal(std::string text)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(replace_all(text, "官府", "主城"), false)) alert->show();
}

// Ends with a slash because the picture name is appended to it directly.
constexpr const char* kTabPictureFolder = "ui/ccbResources/zhucheng/";

// May be null; the callers here test it before they read or write the record.
WKPlayerInfo* player()
{
    return WKPlayerDataManager::sharedInstance()->getPlayerInfo();
}

// Null when the record is null or its "dbDict" is not a dictionary; `textOf` turns that null into
// an empty text, so a lookup chained through both needs no check.
engine::Dictionary* staticRecordOf(engine::Dictionary* record)
{
    return record ? dynamic_cast<engine::Dictionary*>(record->objectForKey("dbDict")) : nullptr;
}

// A null dictionary reads as empty text. For a missing key the code counts on `valueForKey` giving
// an empty string object, as its result is used without a null test.
std::string textOf(engine::Dictionary* dictionary, const std::string& key)
{
    return dictionary ? dictionary->valueForKey(key)->getString() : std::string();
}

// For example "pic" and 3 give "btn3_pic". The buffer takes 47 characters and `snprintf` cuts what
// is longer, so field names must stay short to reach the right key.
std::string numbered(const char* field, int number)
{
    char key[48];
    std::snprintf(key, sizeof key, "btn%d_%s", number, field);
    return key;
}

// The record's number under `key` as its decimal text; a missing or non-numeric entry is 0.
engine::String* decimalOf(engine::Dictionary* dictionary, const char* key)
{
    return engine::String::createWithFormat("%d", dictionary ? dictionary->valueForKey(key)->intValue() : 0);
}

// The command name also goes out as the request's tag, by which `answerBuildingError` recognises a
// refused "preFastC".
void sendWithId(WKView* panel, const char* module, const char* command, const char* key, engine::String* id)
{
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(id, key);
    panel->startRequest(command, module, command, parameters);
}

}  // namespace

// --- Pictures and tab buttons ---

std::string citySkinPicture(engine::Dictionary* staticRecord)
{
    WKPlayerInfo* record = player();
    // Without a player record the skin counts as 0 and takes the default picture. The result is
    // never empty: a missing picture field still gives a name such as "hefeng/.png", so callers
    // cannot test for emptiness.
    switch (record ? record->getCityskin() : 0) {
    case 1:
        return "hefeng/" + textOf(staticRecord, "hefeng_pic2") + ".png";
    case 5:
        return "luoma/" + textOf(staticRecord, "luoma_pic2") + ".png";
    default:
        return textOf(staticRecord, "building_pic2") + ".png";
    }
}

std::string buildingTabText(engine::Dictionary* staticRecord, int number, const char* field)
{
    return textOf(staticRecord, numbered(field, number));
}

// The name decides whether the button exists, before anything is created. A missing picture does
// not: it is logged and the button is still returned.
WKButton* createBuildingTabButton(engine::Dictionary* staticRecord, int number, const engine::Point& position,
                                  engine::Object* target, engine::ControlSelector action)
{
    if (buildingTabText(staticRecord, number, "name").empty()) return nullptr;
    WKButton* button = WKButton::createGreenButtonWithInfo(nullptr);
    if (!button) return nullptr;
    button->setPreferredSize(engine::Size(120, 57));
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    button->setZoomOnTouchDown(true);
    button->setPosition(position);
    const std::string picture = kTabPictureFolder + buildingTabText(staticRecord, number, "pic");
    const engine::ControlState states[] = {engine::kControlStateNormal, engine::kControlStateHighlighted};
    for (engine::ControlState state : states) {
        // Each state gets a sprite of its own, since a node can have only one parent.
        if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(picture)) {
            button->setBackgroundSpriteForState(background, state);
        } else {
            engine::log("building panel: tab picture did not load (%s)", picture.c_str());
        }
    }
    button->addTargetWithActionForControlEvents(target, action, engine::kControlEventTouchUpInside);
    // The tag is the link from the tap back to the data: `openBuildingTab` reads it from the
    // sender, so tag 2 leads to "btn2_param".
    button->setTag(number);
    return button;
}

// Takes the player's building record and goes through its "dbDict", unlike `buildingTabText`,
// which is handed the static record itself.
std::string buildingTabKey(engine::Dictionary* record, int tag)
{
    char key[32];
    std::snprintf(key, sizeof key, "btn%d_param", tag);
    return textOf(staticRecordOf(record), key);
}

bool openBuildingTab(engine::Dictionary* record, engine::Object* sender)
{
    engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
    // A sender that is not a node counts as tag 0, outside the tab numbers 1 to 4.
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string key = buildingTabKey(record, node ? node->getTag() : 0);
    engine::log("%s", key.c_str());
    if (key.empty()) return false;
    if (WKTabPanel* tabs = WKTabPanel::create(key)) tabs->show();
    // Reached even when the tab panel could not be created: true tells that the key was set, not
    // that a panel is on screen.
    WKGuideManager::sharedInstance()->processNode(node);
    return true;
}

// --- Upgrade and cooldown clearing ---

void sendBuildingUpgrade(WKView* panel, const char* module, engine::Dictionary* record)
{
    // A null record or a missing "id" is still sent, as "0".
    sendWithId(panel, module, "upgradeLevel", "player_BuildingId", decimalOf(record, "id"));
}

// The result is borrowed from the array and not retained. Cooldowns of 30, 10 and 10 choose the
// second queue; a queue without "ctime" reads as 0 and so beats those still cooling.
engine::Dictionary* shortestBuildQueue(engine::Array* queues)
{
    engine::Dictionary* chosen = nullptr;
    if (!queues) return nullptr;
    for (engine::Object* item : *queues) {
        auto* queue = dynamic_cast<engine::Dictionary*>(item);
        if (!queue) continue;
        // Only a strictly shorter cooldown replaces the choice: the first of equals stays.
        if (!chosen || queue->valueForKey("ctime")->intValue() < chosen->valueForKey("ctime")->intValue()) {
            chosen = queue;
        }
    }
    return chosen;
}

// The caller keeps `clearCDId` until the player has agreed to the price, because `sendClearing`
// needs the same id and the price reply is read for its cost alone. On false the id is left as it
// was, so go by the result.
bool askClearingPrice(WKView* panel, int* clearCDId)
{
    WKPlayerInfo* record = player();
    // A copy: the reply pipeline may replace the record's queues while the price is asked.
    engine::Array* queues = record && record->getConstructArray()
                                ? engine::Array::createWithArray(record->getConstructArray())
                                : nullptr;
    engine::Dictionary* queue = shortestBuildQueue(queues);
    if (!queue) return false;
    *clearCDId = queue->valueForKey("cid")->intValue();
    sendWithId(panel, "mainCity", "preFastC", "cId", engine::String::createWithFormat("%d", *clearCDId));
    return true;
}

bool confirmClearingPrice(engine::Dictionary* reply, engine::Object* target, engine::ControlSelector accept)
{
    // Only an empty text counts as no price; a cost of "0" still brings up the question.
    engine::String* cost = reply ? reply->valueForKey("cost") : nullptr;
    // Without a price the player would be asked to spend 0 gold and be charged what the server
    // takes: no confirmation, and so no clearing.
    if (!cost || cost->length() == 0) {
        engine::log("building panel: the clearing price is missing from the reply (preFastC)");
        return false;
    }
    // The sentence takes 66 bytes in UTF-8 and a number at most 11, which leaves room in the
    // buffer; allow three bytes a character when lengthening it.
    char text[160];
    std::snprintf(text, sizeof text, "建筑队列时间还未冷却，您是否要花费%d金币继续？", cost->intValue());
    WKAlertPanel* alert = WKAlertPanel::create(text, target, accept, nullptr);
    if (!alert) return false;
    alert->show();
    return true;
}

// Pass the id stored by `askClearingPrice`, so that the queue cleared is the one whose price was
// confirmed.
void sendClearing(WKView* panel, int clearCDId)
{
    sendWithId(panel, "mainCity", "fastC", "cId", engine::String::createWithFormat("%d", clearCDId));
}

// --- Replies ---

bool takeNewCapacities(engine::Dictionary* reply)
{
    WKPlayerInfo* record = player();
    if (!reply || !record) return false;
    bool changed = false;
    // Presence is judged by text, not by value: "0" sets a capacity to 0, while an absent entry
    // leaves the old one. A reply with only "food" at 5000 changes the food capacity alone and
    // gives true.
    auto present = [reply](const char* key) { return reply->valueForKey(key)->length() > 0; };
    if (present("food")) {
        record->setMaxFood(reply->valueForKey("food")->intValue());
        changed = true;
    }
    if (present("copper")) {
        record->setMaxCopper(reply->valueForKey("copper")->intValue());
        changed = true;
    }
    if (present("forces")) {
        record->setMaxForces(reply->valueForKey("forces")->intValue());
        changed = true;
    }
    return changed;
}

bool answerBuildingError(const char* tag, const char* error, bool repeated)
{
    const std::string text = error ? error : "";
    // A search rather than a comparison, so the cooling text is also found inside a longer
    // message. A null error has become empty text and leaves here, which is why `error` can be
    // logged directly below.
    if (text.find(kBuildQueuesCoolingText) == std::string::npos) {
        showBuildingRefusal(text);
        return false;
    }
    if (tag && std::string(tag) == "preFastC") {
        // Asking the price again would repeat the same refusal for ever, unseen.
        engine::log("building panel: the clearing price was refused (%s)", error);
        return false;
    }
    if (repeated) {
        // The clearing's gold is spent: the player is told, as the tax page tells its own.
        engine::log("building panel: still cooling after the clearing, no second offer (%s)", error);
        showBuildingRefusal(text);
        return false;
    }
    // First cooling refusal of a command other than the price request: the caller goes on with
    // `askClearingPrice`.
    return true;
}
