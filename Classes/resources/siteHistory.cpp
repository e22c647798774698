// Report links of site battle histories and the replays the history panels start.
#include "resources/siteHistory.h"

#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "core/ClientProtocol.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKControlConfig.h"
#include "prompts/WKAlertPanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"

#include <cstring>

namespace {

constexpr const char* kLinkStart = "event:fight|";
constexpr const char* kLinkEnd = "[战报]";
// The closing quote and bracket of the link tag stand between the id and the label.
constexpr size_t kTagCloseBytes = 2;
// Sent with the request and compared in `showHistoryReplay`, so both sides must use this one
// constant.
constexpr const char* kReplayTag = "fight";

// Digits only: an empty text, a sign or a space is refused. There is no limit on length, as the id
// stays text and is never converted.
bool isPlainNumber(const std::string& text)
{
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

// Works in bytes from the first link start and the first label. In `event:fight|123">[战报]` the
// start is 0, `from` is 12 and the label begins at 17, so 17 - 2 - 12 = 3 bytes give "123". An
// absent or reversed pair gives an empty id.
std::string historyFightId(const std::string& content)
{
    const size_t start = content.find(kLinkStart);
    const size_t end = content.find(kLinkEnd);
    if (start == std::string::npos || end == std::string::npos || start >= end) return std::string();
    const size_t from = start + std::strlen(kLinkStart);
    // The positions are unsigned: without this test a label too close to the link start would make
    // the length below wrap round to a huge number.
    if (end < from + kTagCloseBytes) return std::string();
    std::string id = content.substr(from, end - kTagCloseBytes - from);
    return isPlainNumber(id) ? id : std::string();
}

// Run it once per reply. The link is read from the markup that this pass strips, so a second pass
// would find no id and set "isFight" back to "0".
engine::Array* prepareHistoryRows(engine::Dictionary* data)
{
    engine::Array* rows = arrayForKey(data, "attack");
    if (!rows) return nullptr;
    // A lone row, lifted out of its list by the reply conversion, goes back as a list of one.
    if (data->objectForKey("attack") != rows) data->setObject(rows, "attack");
    for (engine::Object* object : *rows) {
        auto* row = engine::objectAs<engine::Dictionary>(object);
        // Entries that are not dictionaries are passed over but stay in the returned list.
        if (!row) continue;
        std::string content = row->valueForKey("content")->getString();
        // The row starts as having no replay and is raised to "1" only when a valid id is found,
        // so each row ends up with the key.
        row->setObject(engine::String::create("0"), "isFight");
        const std::string id = historyFightId(content);
        if (!id.empty()) {
            row->setObject(engine::String::create(id), "fightStr");
            row->setObject(engine::String::create("1"), "isFight");
        }
        // Stripping comes last because the id stands inside the link tag and would be lost with
        // it.
        row->setObject(engine::String::create(stripHTMLTags(content)), "content");
    }
    return rows;
}

void requestHistoryReplay(ClientProtocol* requester, engine::Object* control)
{
    WKControlConfig* config = configOf(control);
    engine::Dictionary* row = config ? config->getDictValue() : nullptr;
    if (!row) return;
    // Rows without a report were given no "fightStr" by `prepareHistoryRows`; they end at the
    // check below and send nothing.
    const std::string id = row->valueForKey("fightStr")->getString();
    // The id goes into the request as it is: only a plain number may.
    if (!isPlainNumber(id)) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(id), "id");
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(requester, "", "fight", parameters, kReplayTag,
                                                                 true);
}

// True means the reply held a battle and its record was stored, even when no view could be shown;
// false means nothing was stored.
bool playSiteBattle(engine::Dictionary* reply, const char* battleType)
{
    if (!reply || !reply->objectForKey("battlereport")) return false;
    WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(reply);
    if (!record) return false;
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // The record and the battle type go into the shared store before the view is made, since
    // `create` is given only the two sizes.
    store->setSingleBattleXmlInfo(record);
    if (engine::Dictionary* temp = store->getTempInfo())
        temp->setObject(engine::String::create(battleType), "battleType");
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    if (!main || !main->getTopLayer()) return true;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (WKSingleBattleView* battle = WKSingleBattleView::create(window, engine::Size(1024, 768)))
        main->getTopLayer()->addChild(battle);
    return true;
}

void showHistoryReplay(const char* tag, engine::Dictionary* data, const char* error)
{
    // An empty error text counts as no error here and goes on to the tag check.
    if (error && *error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        return;
    }
    // Replies to other requests of the same panel are ignored, so a panel can pass every reply
    // through here.
    if (!tag || std::strcmp(tag, kReplayTag) != 0) return;
    playSiteBattle(data, "singleBattle_n");
}
