// The nobility card: its buttons by the player's seat, the challenge, attack and replay request
// chains, and the fights they end in.
#include "city/WKPaiweiCell.h"

#include "battle/WKSingleBattleView.h"
#include "battle/WKSingleBattleXmlInfo.h"
#include "city/WKPaiweiPage.h"
#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/keyPaths.h"
#include "framework/WKButton.h"
#include "framework/plainIds.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/ui/Control.h"

#include <cstring>

namespace {

// Drives one card through request chains in which each reply supplies what the next command needs.
// A challenge first fetches the officers and an attack the cities; challengeSeat() and
// attackCity() find the matching entry there and send the real command. A replay needs one
// request, its id cut from the battle link. Replies with a battle report end in startBattle(),
// while a challenge to a vacant seat reloads the surrounding page. The bound row is the shared
// state, so reloadControls() must run before taps or replies can do anything useful.
constexpr const char* kButtonSound = "music/anniu.mp3";
constexpr int kAppointmentScheme = 1;
constexpr const char* kNationOfficerTag = "getNationOfficer";
constexpr const char* kChallengeCommand = "challengeNationOfficer";
// A tag only: the command sent is still kChallengeCommand. The separate tag lets the reply reload
// the page instead of starting a fight.
constexpr const char* kVacantChallengeCommandTag = "challengeNationOfficer_1";
constexpr const char* kCitiesTag = "getAllCity";
constexpr const char* kAttackCommand = "attackOtherAreaCity";
constexpr const char* kFightTag = "fight";
// Searched for inside the server's error text, so it must match the server's wording exactly;
// otherwise the server's own message is shown.
constexpr const char* kLevelRefusal = "官员等级需要达到81级，并且威望达到大都督10星";
constexpr const char* kLevelRefusalShown = "主公，您的等级需要达到81级且官至大都督10星才能进行挑战，再接再厉吧！";

bool named(const char* tag, const char* expected)
{
    // A null tag matches nothing.
    return tag && std::strcmp(tag, expected) == 0;
}

// The player's seat, or -1 (logged) without a player record: no seat allows anything.
int playerSeat()
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    if (!player) {
        engine::log("nobility: no player record for the card");
        return -1;
    }
    return player->getOfficerPos();
}

engine::String* text(const std::string& value)
{
    return engine::String::create(value);
}

void send(ClientProtocol* card, const char* module, const char* command, engine::Dictionary* parameters,
          const char* tag)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(card, module, command, parameters, tag, true);
}

// The first dictionary of the reply's `listKey` that `matches` accepts; null when none.
template <typename Match>
engine::Dictionary* firstMatching(engine::Dictionary* reply, const char* listKey, Match matches)
{
    engine::Array* list = arrayForKey(reply, listKey);
    if (!list) return nullptr;
    for (engine::Object* object : *list) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        // Entries that are not dictionaries are passed over, so `matches` never receives null.
        if (entry && matches(entry)) return entry;
    }
    return nullptr;
}

}  // namespace

WKPaiweiCell* WKPaiweiCell::create()
{
    return engine::createAutoreleased<WKPaiweiCell>();
}

const char* WKPaiweiCell::getClassName() const
{
    return "WKPaiweiCell";
}

// --- Binding and selection ---

bool WKPaiweiCell::mayConfer(engine::Dictionary* row) const
{
    engine::String* pos = row->valueForKey("pos");
    if (pos->getString().empty()) return false;
    const int seat = playerSeat();
    // Seat 0 confers on position 2 and seat 1 on position 3. Seat 0 with position 3 gives false,
    // as does the -1 of a missing player record.
    return (seat == 0 && pos->intValue() == 2) || (seat == 1 && pos->intValue() == 3);
}

void WKPaiweiCell::setChildVisible(int tag, bool visible)
{
    // A card without a child of this tag is left alone, so callers need not know which layout they
    // are in.
    if (engine::Node* child = getChildByTag(tag)) child->setVisible(visible);
}

void WKPaiweiCell::reloadControls(engine::Dictionary* row)
{
    // Bound first, even when null, because the taps and replies read the row back through
    // getDictValue().
    setDictValue(row);
    if (getScheme() == kAppointmentScheme) {
        // Written into the row before the base class reloads the controls from it at the end.
        if (row) row->setObject(text(mayConfer(row) ? "1" : "0"), "cefeng");
    } else {
        const auto action = engine::selector<engine::ControlSelector>(&WKPaiweiCell::btnTappedForEvents);
        for (int tag : {kChallengeTag, kAttackTag, kReplayTag}) {
            auto* button = dynamic_cast<WKButton*>(getChildByTag(tag));
            if (!button) continue;
            // Removing before adding keeps a single registration when the card is bound again, so
            // that one tap does not send its request twice.
            button->removeTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
            button->addTargetWithActionForControlEvents(this, action, engine::kControlEventTouchUpInside);
        }
    }
    WKView::reloadControls(row);
}

void WKPaiweiCell::hideSelect()
{
    setSelectShown(false);
    setChildVisible(kSelectionTag, false);
    setChildVisible(kChallengeTag, false);
    // The replay button is not part of the selection and keeps its state.
    setChildVisible(kAttackTag, false);
}

void WKPaiweiCell::showSelect()
{
    setSelectShown(true);
    setChildVisible(kSelectionTag, true);
    engine::Dictionary* row = getDictValue();
    if (!row) return;
    if (getScheme() == kAppointmentScheme) {
        // Exactly one of the two buttons is meant to show here: attack when the player may confer
        // on this position, challenge otherwise.
        const bool confer = mayConfer(row);
        setChildVisible(kAttackTag, confer);
        setChildVisible(kChallengeTag, !confer);
        return;
    }
    if (row->valueForKey("gong")->intValue() == 1) {
        // Another nation's officer: the challenge button is left as it is.
        setChildVisible(kAttackTag, false);
        return;
    }
    engine::String* pos = row->valueForKey("pos");
    // Tested on the text, so that a row without a position is not taken for position 0.
    const bool seated = !pos->getString().empty();
    const int seat = playerSeat();
    // Without a player record both buttons stay as they are.
    if (seat < 0) return;
    if (seat == 0) {
        setChildVisible(kChallengeTag, false);
    } else if (seat == 1) {
        // Seat 1 may challenge position 0 only; any later seat may challenge 0 and 1. Seat 5 gets
        // the button on position 1 but not on position 2. A case that does not match leaves the
        // button as it was, normally hidden by hideSelect(); only seat 0 hides it outright.
        if (seated && pos->intValue() == 0) setChildVisible(kChallengeTag, true);
    } else if (seated && pos->intValue() <= 1) {
        setChildVisible(kChallengeTag, true);
    }
    setChildVisible(kAttackTag, false);
}

// --- Taps ---

std::string WKPaiweiCell::battleIdOfLink(const std::string& link)
{
    // Uses the first "N" and the first ">". In "<N123/>" they are at 1 and 6, the slash moves
    // `last` to 5, and the result is "N123". A ">" before the "N", no digits as in "<N/>", or any
    // other character among the digits gives empty text.
    const size_t start = link.find('N');
    const size_t end = link.find('>');
    if (start == std::string::npos || end == std::string::npos || end <= start + 1) return std::string();
    // The id is the "N" and its digits, whether a "/" closes the link before the ">" or not.
    size_t last = end;
    if (link[last - 1] == '/') --last;
    if (last <= start + 1) return std::string();
    for (size_t i = start + 1; i < last; ++i)
        if (link[i] < '0' || link[i] > '9') return std::string();
    return link.substr(start, last - start);
}

void WKPaiweiCell::btnTappedForEvents(engine::Object* sender, unsigned)
{
    btnTapped(sender);
}

void WKPaiweiCell::btnTapped(engine::Object* button)
{
    // The sound comes before every test, so a tap that sends nothing is heard too.
    engine::AudioEngine::sharedEngine()->playEffect(kButtonSound);
    if (getScheme() == kAppointmentScheme) return;
    engine::Dictionary* row = getDictValue();
    auto* node = dynamic_cast<engine::Node*>(button);
    if (!row || !node) return;
    switch (node->getTag()) {
    case kChallengeTag:
        // Only the first step: the challenge needs an "officeposid", which challengeSeat() takes
        // from this reply.
        send(this, "nation", kNationOfficerTag, nullptr, kNationOfficerTag);
        break;
    case kAttackTag: {
        engine::String* scopeId = plainIdText(row->valueForKey("scopeid"), "scope id");
        // The area id is looked at only once the scope id has passed, so the single null test
        // below covers both, and nothing is sent unless both are usable.
        engine::String* areaId = scopeId ? plainIdText(row->valueForKey("areaid"), "area id") : nullptr;
        if (!areaId) return;
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(scopeId, "scopeId");
        parameters->setObject(areaId, "areaId");
        send(this, "area", kCitiesTag, parameters, kCitiesTag);
        break;
    }
    case kReplayTag: {
        printCCDictionary(row);
        engine::String* link = valueForKeyPath(row, "attacker.battleurl");
        if (!link || link->getString().empty()) return;
        const std::string id = battleIdOfLink(link->getString());
        // No request goes out for a link that battleIdOfLink() rejects.
        if (id.empty()) {
            engine::log("nobility: battle link without a battle id (%s)", link->getCString());
            return;
        }
        engine::log("fightid:%s", id.c_str());
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(text(id), "id");
        send(this, "", kFightTag, parameters, kFightTag);
        break;
    }
    default:
        break;
    }
}

// --- Replies ---

void WKPaiweiCell::requestDidFinish(const char* tag, engine::Dictionary* reply, const char* error)
{
    // An empty error text counts as success here and goes on to the reply handling.
    if (error && *error) {
        // Asked first: an error that the guide takes over shows no alert.
        if (WKSingleBattleView::isTriggerActionGuide(error)) return;
        // Only the challenge to an occupied seat gets the friendlier wording. The vacant seat's
        // tag is a different string, so its refusal is shown as received.
        const bool refused = named(tag, kChallengeCommand) && std::strstr(error, kLevelRefusal);
        if (WKAlertPanel* alert = WKAlertPanel::create(refused ? kLevelRefusalShown : error, false)) alert->show();
        return;
    }
    // This is the row bound when the reply arrives. Without one, the challenge and attack chains
    // stop here.
    engine::Dictionary* row = getDictValue();
    if (named(tag, kNationOfficerTag)) {
        if (row) challengeSeat(row, reply);
    } else if (named(tag, kCitiesTag)) {
        if (row) attackCity(row, reply);
    } else if (named(tag, kChallengeCommand) || named(tag, kAttackCommand)) {
        // Challenge and attack share one battle type; the replay below passes another.
        startBattle(reply, "singleBattle_a");
    } else if (named(tag, kVacantChallengeCommandTag)) {
        // Climbs to the nearest enclosing page and reloads it. A card that has left its page finds
        // none, and nothing happens.
        for (engine::Node* up = getParent(); up; up = up->getParent()) {
            if (auto* page = dynamic_cast<WKPaiweiPage*>(up)) {
                page->loadPageData();
                break;
            }
        }
    } else if (named(tag, kFightTag)) {
        startBattle(reply, "singleBattle_n");
    }
}

void WKPaiweiCell::challengeSeat(engine::Dictionary* row, engine::Dictionary* reply)
{
    const int playerId = row->valueForKey("playerid")->intValue();
    const int seat = row->valueForKey("pos")->intValue();
    engine::Dictionary* officer = firstMatching(reply, "officer", [&](engine::Dictionary* entry) {
        // Both fields must agree. Vacant seats carry player id -1, so the id alone could not tell
        // two of them apart; the position does.
        return entry->valueForKey("playerid")->intValue() == playerId && entry->valueForKey("pos")->intValue() == seat;
    });
    if (!officer) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The numbers above serve for comparing; the command gets the row's own text.
    parameters->setObject(text(row->valueForKey("playerid")->getString()), "toplayerId");
    parameters->setObject(text(row->valueForKey("pos")->getString()), "pos");
    parameters->setObject(text(officer->valueForKey("officeposid")->getString()), "officePosId");
    // The command is the same either way; only the tag, and so the handling of the reply, depends
    // on whether the seat is vacant.
    const char* tag = playerId == -1 ? kVacantChallengeCommandTag : kChallengeCommand;
    send(this, "nation", kChallengeCommand, parameters, tag);
}

void WKPaiweiCell::attackCity(engine::Dictionary* row, engine::Dictionary* reply)
{
    const int playerId = row->valueForKey("playerid")->intValue();
    // The row names the player but not the city, so the first listed city with that player id
    // becomes the target.
    engine::Dictionary* city = firstMatching(reply, "city", [&](engine::Dictionary* entry) {
        return entry->valueForKey("playerid")->intValue() == playerId;
    });
    if (!city) return;
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(text(row->valueForKey("scopeid")->getString()), "scopeId");
    parameters->setObject(text(row->valueForKey("areaid")->getString()), "areaId");
    parameters->setObject(text(city->valueForKey("cityid")->getString()), "cityId");
    send(this, "world", kAttackCommand, parameters, kAttackCommand);
}

void WKPaiweiCell::startBattle(engine::Dictionary* reply, const char* battleType)
{
    // A reply without a battle report ends here without an alert.
    if (!reply || !reply->objectForKey("battlereport")) return;
    WKSingleBattleXmlInfo* record = WKSingleBattleXmlInfo::create(reply);
    if (!record) return;
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // The view is created from sizes alone, so the record and the battle type must be in the store
    // before that. They stay there even when no layer is found to play on.
    store->setSingleBattleXmlInfo(record);
    store->getTempInfo()->setObject(text(battleType), "battleType");
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    // A missing main scene and a missing top layer are handled by the same test below.
    engine::Node* top = main ? main->getTopLayer() : nullptr;
    if (!top) {
        engine::log("nobility: no top layer to play the fight on");
        return;
    }
    engine::Size window = engine::Director::getInstance()->getWinSize();
    if (WKSingleBattleView* view = WKSingleBattleView::create(window, engine::Size(1024, 768))) top->addChild(view);
}
