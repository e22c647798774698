// The legion members page.
#include "social/WKLegionMemberPage.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "framework/WKControlConfig.h"
#include "framework/plainIds.h"
#include "social/WKMailWritePanel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <string>

namespace {

// Prepares the member records before the base class binds them to the page, and opens the mail
// panel for writing to the whole legion. The player's id decides which record is the player's own,
// and the post in that record decides the leader flag that every record then receives.
std::string textAt(engine::Dictionary* data, const char* key)
{
    auto* text = data ? dynamic_cast<engine::String*>(data->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

}  // namespace

WKLegionMemberPage* WKLegionMemberPage::create()
{
    return engine::createAutoreleased<WKLegionMemberPage>();
}

const char* WKLegionMemberPage::getClassName() const
{
    return "WKLegionMemberPage";
}

void WKLegionMemberPage::reloadControls(engine::Dictionary* data)
{
    engine::Object* members = data ? data->objectForKey("legionbasememberdto") : nullptr;
    engine::Array* records = dynamic_cast<engine::Array*>(members);
    if (!records && dynamic_cast<engine::Dictionary*>(members)) {
        // A lone member comes as a dictionary instead of an array, so it is wrapped to pass
        // through the same loops.
        records = engine::Array::create();
        records->addObject(members);
    }
    if (records) {
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        const int own = player ? player->getPlayerid() : 0;
        engine::Object* rank = data->objectForKey("upneedrank");
        bool leader = false;
        for (engine::Object* object : *records) {
            auto* record = dynamic_cast<engine::Dictionary*>(object);
            if (!record) continue;
            int id = 0;
            // The id must parse as well as match: without a player own is 0, and an unreadable id
            // would otherwise equal it.
            const bool self = plainIdOf(textAt(record, "playerid"), &id) && id == own;
            record->setObject(engine::String::create(self ? "1" : "0"), "is_self");
            if (rank) record->setObject(rank, "upneedrank");
            int post = 0;
            // Only the player's own post counts, so another member holding post 8 does not set the
            // flag.
            if (self && plainIdOf(textAt(record, "postion"), &post) && post == kLeaderPost) leader = true;
        }
        // A second pass is needed because the player's record may come last: if it is third of
        // three, the first two were handled before leader was known.
        for (engine::Object* object : *records) {
            if (auto* record = dynamic_cast<engine::Dictionary*>(object)) {
                record->setObject(engine::String::create(leader ? "1" : "0"), "is_leader");
            }
        }
    }
    WKPanelPage::reloadControls(data);
}

void WKLegionMemberPage::controlAction(engine::Object* sender)
{
    WKControlConfig* config = dynamic_cast<WKControlConfig*>(sender);
    if (config && config->getName() == "juntuanyoujian_btn") {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create("【所有军团成员】"), "fromname");
        data->setObject(engine::String::create("1"), "isLegionMail");
        if (WKMailWritePanel* panel = WKMailWritePanel::create("ui/youjian_xiexin", data)) panel->show(nullptr);
    }
    // Runs for the mail button too, so opening the panel adds to the standard action and does not
    // replace it.
    WKPanelPage::controlAction(sender);
}
