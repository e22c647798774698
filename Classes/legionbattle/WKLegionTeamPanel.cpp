// The team lobby: its page data, the team's commands, the order-cooldown purchase, the team
// announcement and the hand-over to the battle view.
#include "legionbattle/WKLegionTeamPanel.h"

#include "core/TarvoMainScene.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/itemColors.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKButton.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "framework/plainIds.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleView.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "legionbattle/WKLegionTeamAutoBattlePanel.h"
#include "legionbattle/legionBattleScreenCalls.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/runtime/Director.h"
#include "engine/ui/Control.h"

#include <cstdio>
#include <string>

namespace {

// Polls one army group's team and hands over to the battle view once a report arrives. show starts
// the first page load and a repeating update, and each reply comes to __requestDidFinish, which
// chooses the handling by request tag. Page replies pass through preparePageData, which adds and
// rewrites keys before the controls reload. ownReport_ separates this team's report from one
// stored for another screen, and battleOpened_ lets the view open only once. A create or join
// refused for cooldown runs through a price question and a purchase, after which the remembered
// button is triggered again.
const char kCooldownRefusal[] = "军令还没有冷却";
// Matched against the whole error, while the cooldown refusal above is searched for inside it; a
// flood refusal with extra words would therefore be shown as an alert.
const char kChatFloodRefusal[] = "请不要再聊天栏过于频繁的发类似的消息";

// The dictionary must not be null; preparePageData tests the reply and its nested dictionaries
// before calling.
void setText(engine::Dictionary* d, const std::string& key, const std::string& value)
{
    d->setObject(engine::String::create(value), key);
}

std::string textOf(engine::Dictionary* d, const char* key)
{
    // A missing key, a null dictionary and a value that is no text all read as an empty string, so
    // callers need only one test.
    auto* text = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return text ? text->getString() : std::string();
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Digits only, short enough for any id the server hands out.
bool isPlainInteger(const std::string& text) { return isDecimalDigits(text, 18); }

// The text cut after `maxCharacters` whole UTF-8 characters.
std::string firstCharacters(const std::string& text, size_t maxCharacters)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a character, so only the others are counted. For
        // "魏蜀吴" with a limit of 2, the leading bytes are at 0, 3 and 6; at 6 the count is already
        // 2, and the first 6 bytes are returned. No character is ever split.
        if ((byte & 0xC0) != 0x80) {
            if (characters == maxCharacters) return text.substr(0, i);
            ++characters;
        }
    }
    return text;
}

// The first match in this order wins: a condition naming both 蜀 and 吴 gives "2". With none of the
// three the result is "0".
const char* nationOf(const std::string& condition)
{
    if (contains(condition, "魏")) return "1";
    if (contains(condition, "蜀")) return "2";
    if (contains(condition, "吴")) return "3";
    return "0";
}

}  // namespace

WKLegionTeamPanel* WKLegionTeamPanel::create(int armiesId)
{
    WKLegionTeamPanel* panel = engine::createAutoreleased<WKLegionTeamPanel>();
    if (!panel) return nullptr;
    // Must be set before show, which posts the id with every page load.
    panel->setLegionID(armiesId);
    // Newer popups (alerts, the automatic participation panel) open over the lobby.
    panel->setIsMutex(false);
    return panel;
}

WKLegionTeamPanel::WKLegionTeamPanel() = default;
WKLegionTeamPanel::~WKLegionTeamPanel() = default;

const char* WKLegionTeamPanel::getClassName() const
{
    return "WKLegionTeamPanel";
}

WKButton* WKLegionTeamPanel::getCreateOrJoinTeamBtn() const
{
    return createOrJoinTeamBtn_.get();
}

void WKLegionTeamPanel::setCreateOrJoinTeamBtn(WKButton* button)
{
    createOrJoinTeamBtn_ = button;
}

bool WKLegionTeamPanel::init()
{
    if (!WKInfoPanel::init(kLayout, nullptr, nullptr)) return false;
    WKInfoPanelPage* page = getContentView();
    if (!page) {
        engine::log("legion team: \"%s\" is not a popup page", kLayout);
        return false;
    }
    // Both switches send the page's work to this panel: replies must reach __requestDidFinish
    // first, so that preparePageData can complete the data before the controls reload.
    page->setProceedReloadingBySelf(false);
    page->setProceedControlActionBySelf(false);
    return true;
}

void WKLegionTeamPanel::setArmyInfo(engine::Dictionary* army)
{
    if (WKInfoPanelPage* page = getContentView()) page->setRootDict(army);
    // Kept apart from the page data because announceTeam later chooses its wording by it.
    complete_ = integerForKey(army, "complete");
}

// --- Polling and the battle -------------------------------------------------------------------

void WKLegionTeamPanel::show()
{
    WKInfoPanel::show(nullptr);
    // An earlier report is dropped before the first load, together with ownReport_, so that update
    // cannot take an old battle for this team's.
    WKPlayerDataManager::sharedInstance()->setLegioBattleXmlInfo(nullptr);
    ownReport_ = nullptr;
    // Not tested for null, because init fails for a panel without a page.
    WKInfoPanelPage* page = getContentView();
    page->setRequestModule(engine::String::create("multiBattle"));
    page->setRequestCommand(engine::String::create("getTeamInfo"));
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The id goes as a plain integer.
    setText(parameters, "armiesId", std::to_string(legionID_));
    page->setOtherPosts(parameters);
    page->loadPageData();
    schedule(engine::selector<engine::ScheduleSelector>(&WKLegionTeamPanel::update), kPollSeconds);
}

// Runs on the timer and is also called directly after a quit or dismissal; each run either opens
// the battle or asks for the page again.
void WKLegionTeamPanel::update(float)
{
    WKLegioBattleXmlInfo* stored = WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo();
    // A report stored by some other screen's reply is not this team's battle.
    if (stored && stored == ownReport_.get()) {
        openBattle();
        return;
    }
    if (WKInfoPanelPage* page = getContentView()) page->loadPageData();
}

void WKLegionTeamPanel::openBattle()
{
    // Both the timer and the "battle" reply can lead here; the flag is set before anything else,
    // so a second call does nothing.
    if (battleOpened_) return;
    battleOpened_ = true;
    // Kept to the end of the frame: a reply handler of the lobby may still be running.
    retain();
    autorelease();
    unscheduleAllSelectors();
    close();
    setText(WKPlayerDataManager::sharedInstance()->getTempInfo(), "battleType", "legionBattle");
    // The lobby's battle has no waiting room: a team status an earlier war left would lend its
    // members' inspiration levels to this battle's troops.
    WKPlayerDataManager::sharedInstance()->setLegioBattleTeamXmlInfo(nullptr);
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* top = main ? main->getTopLayer() : nullptr;
    // Without a main scene there is no layer for the view; the lobby has closed by then all the
    // same.
    if (!top) return;
    if (WKLegioBattleView* view = WKLegioBattleView::create(engine::Director::getInstance()->getWinSize(),
                                                            engine::Size(1024, 768), LegioBattleTypeReplay)) {
        top->addChild(view);
    }
}

void WKLegionTeamPanel::close()
{
    unscheduleAllSelectors();
    // The page has timers of its own, so stopping only the panel's would leave them running past
    // the close.
    if (WKInfoPanelPage* page = getContentView()) page->unscheduleAllSelectors();
    WKInfoPanel::close();
}

// --- Controls ---------------------------------------------------------------------------------

void WKLegionTeamPanel::controlAction(engine::Object* sender)
{
    WKControlConfig* config = configOf(sender);
    const std::string name = config ? config->getName() : std::string();
    WKInfoPanelPage* page = getContentView();
    engine::Dictionary* shown = page ? page->getRootDict() : nullptr;
    // The presence of "inparty" is tested, not its value, so "0" passes as well. Before page data
    // has set the key, the tap goes on to the base handling.
    if (name == "exit" && shown && shown->objectForKey("inparty")) {
        engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
        close();
        return;
    }
    if (name == "auto") {
        // The popup receives the shown dictionary itself, not a copy, and writes its "state" and
        // "isauto" into it.
        if (WKLegionTeamAutoBattlePanel* panel = WKLegionTeamAutoBattlePanel::create(kAutoLayout, shown)) {
            // The popup's start request posts this id, which would otherwise be 0.
            panel->setLegionID(legionID_);
            panel->show();
        }
        return;
    }
    // Kept while the control's handling may close the lobby.
    engine::Ref<WKLegionTeamPanel> keep(this);
    WKInfoPanel::controlAction(sender);
    if (name == "createTeam_btn" || name == "joinTeam_btn") {
        // Remembered so that the "cdRecoverConfirm" reply can repeat this tap once the cooldown
        // has been bought.
        setCreateOrJoinTeamBtn(dynamic_cast<WKButton*>(sender));
    }
}

// Called by the price question's alert when the player agrees; the reply to this request retries
// the refused create or join.
void WKLegionTeamPanel::clearTokenCD(engine::Object*, unsigned)
{
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "battle", "cdRecoverConfirm", nullptr,
                                                                 "cdRecoverConfirm", true);
}

void WKLegionTeamPanel::reenableControls()
{
    // The tapped control may belong to the lobby or to its page.
    setCurrentControlEnabled(true);
    if (WKInfoPanelPage* page = getContentView()) page->setCurrentControlEnabled(true);
}

// --- Replies ----------------------------------------------------------------------------------

void WKLegionTeamPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    // Held until the handler returns, since update and openBattle can close the lobby in the
    // middle of it.
    engine::Ref<WKLegionTeamPanel> keep(this);
    const std::string name = tag ? tag : "";
    if (error) {
        const std::string text = error;
        // Only a refused create or join goes on to ask for the price. For other requests this
        // refusal stays silent, and in each case the controls are enabled again below.
        if (contains(text, kCooldownRefusal)) {
            if (name == "createTeam" || name == "joinTeam") {
                WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "battle", "cdRecover", nullptr,
                                                                             "cdRecover", true);
            }
        } else if (text != kChatFloodRefusal) {
            if (WKAlertPanel* alert = WKAlertPanel::create(text, false)) alert->show();
        }
        reenableControls();
        return;
    }
    // The reply pipeline stored the report of a reply that carried one before this call; a
    // "sceneevent" that is only a text stored nothing.
    if (data && dictForKey(data, "sceneevent")) {
        // update compares this pointer with the stored report. A page reply that carries a report
        // only marks it here; the next update then opens the battle.
        ownReport_ = WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo();
    }
    WKInfoPanelPage* page = getContentView();
    if (name == "page data") {
        if (!data || !page) return;
        // Must come before the reload, which would otherwise show the controls without the derived
        // keys.
        preparePageData(data);
        page->reloadControls(data);
        page->setCurrentControlEnabled(true);
    } else if (name == "quit" || name == "dismiss") {
        // The lobby's own control sent it: it works again, whatever the page reloads.
        reenableControls();
        // Chosen over a plain page load because a report may already be waiting, and then the
        // battle opens at once.
        update();
    } else if (name == "battle") {
        if (ownReport_) {
            WKLegioBattleXmlInfo::fetchDataFromXmlDict(data);
            // The parse may have stored a new record, so the pointer is read again to stay equal
            // to the stored one.
            ownReport_ = WKPlayerDataManager::sharedInstance()->getLegioBattleXmlInfo();
            openBattle();
        } else {
            engine::log("legion team: the start of army group %d brought no report", legionID_);
            if (page) page->loadPageData();
        }
    } else if (name == "cdRecover") {
        askCooldownPrice(data);
    } else if (name == "cdRecoverConfirm") {
        // Sends the button's touch event again, so the refused request goes out without another
        // tap. Nothing happens when no button was remembered.
        if (WKButton* button = getCreateOrJoinTeamBtn()) button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    } else if (name == "createTeam") {
        // The page is not loaded here; the chat reply or the next poll brings the new team in.
        announceTeam();
    } else if (page) {
        // Every other successful reply, such as "joinTeam" or "chat", ends in a fresh page load.
        page->loadPageData();
    }
}

void WKLegionTeamPanel::askCooldownPrice(engine::Dictionary* reply)
{
    if (!reply || !reply->objectForKey("cost")) {
        engine::log("legion team: the cooldown price came without \"cost\"");
        return;
    }
    const int cost = integerForKey(reply, "cost");
    // A price of zero or less asks nothing and sends nothing.
    if (cost < 1) return;
    std::string text = "征战时间还未冷却，您是否要花费&金币继续？";
    // The price is shown as the number read, never as the reply's own text.
    replaceNextFormat(text, std::to_string(cost));
    if (WKAlertPanel* alert = WKAlertPanel::create(
            WKAlertPanelStyleOther, text, true, this,
            engine::selector<engine::ControlSelector>(&WKLegionTeamPanel::clearTokenCD))) {
        alert->show();
    }
}

void WKLegionTeamPanel::announceTeam()
{
    WKInfoPanelPage* page = getContentView();
    engine::Dictionary* armies = page ? dictForKey(page->getRootDict(), "armies") : nullptr;
    // The limit counts characters, not bytes, so a long Chinese name is cut between characters.
    const std::string name = firstCharacters(textOf(armies, "name"), kAnnouncedNameMax);
    if (name.empty()) {
        engine::log("legion team: no army name to announce the team of army group %d", legionID_);
        return;
    }
    const char* format = complete_ == 0 ? "%s首攻，不耗军令享军功！" : "%s开组了，小伙伴们快来帮忙！";
    // The first pass only measures. A name of two Chinese characters is 6 bytes and the
    // first-attack text adds 11 characters, 33 bytes, so the string gets 39. The second pass needs
    // one byte more for the terminator, which falls on the string's own.
    std::string contant(std::snprintf(nullptr, 0, format, name.c_str()), '\0');
    std::snprintf(contant.data(), contant.size() + 1, format, name.c_str());
    engine::Dictionary* parameters = engine::Dictionary::create();
    setText(parameters, "channel", "3");
    setText(parameters, "recver", "国家");
    // The client percent-encodes every value.
    setText(parameters, "contant", contant);
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "chat", "send", parameters, "chat", false);
}

// --- Page data --------------------------------------------------------------------------------

void WKLegionTeamPanel::preparePageData(engine::Dictionary* reply)
{
    if (!reply) return;
    // A reply without the key means off, and the popup's checkSelected reads it as such.
    if (!reply->objectForKey("isauto")) setText(reply, "isauto", "0");

    engine::Dictionary* temp = WKPlayerDataManager::sharedInstance()->getTempInfo();
    if (engine::Dictionary* autoInfo = dictForKey(reply, "autoinfo")) {
        engine::Object* results = autoInfo->objectForKey("binfo");
        // The results may come as a list or, for one battle, as a bare dictionary; the latter is
        // wrapped, because the popup accepts only an array. Without either, the earlier list
        // stays.
        if (auto* list = dynamic_cast<engine::Array*>(results)) {
            temp->setObject(list, "autoBattleInfo");
        } else if (auto* one = dynamic_cast<engine::Dictionary*>(results)) {
            engine::Array* single = engine::Array::create();
            single->addObject(one);
            temp->setObject(single, "autoBattleInfo");
        }
    }

    if (engine::Dictionary* armies = dictForKey(reply, "armies")) {
        setText(reply, "rule", "4:0;" + textOf(armies, "filter"));
        setText(reply, "rule2", "4:0;2");
        // A copy, taken before "itemname" is overwritten with the bare name; the colour from the
        // original text lives on only in "quality".
        const std::string item = textOf(armies, "itemname");
        if (!item.empty()) {
            std::string itemName;
            std::string rest;
            engine::Color3B colour;
            warMapFormatItem(item.c_str(), itemName, rest, colour);
            setText(armies, "itemname", itemName);
            setText(reply, "quality", std::to_string(ccc3ToItemQuality(colour)));
        }
        const std::optional<int> merit =
            legionBattleArmyNumbers().call(legionBattleScreens::kWarMapArmyMerit, std::nullopt, legionID_);
        // Without an answer from the war map, "jyungong" keeps what the reply carried.
        if (merit) setText(armies, "jyungong", std::to_string(*merit));
    }

    if (engine::Array* teams = arrayForKey(reply, "team")) {
        for (engine::Object* object : *teams) {
            if (auto* team = dynamic_cast<engine::Dictionary*>(object)) {
                setText(team, "nation", nationOf(textOf(team, "condition")));
            }
        }
    }

    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    const int playerId = player ? player->getPlayerid() : 0;
    bool creatorFound = false;
    // No "member" entry means the player is in no team: "inparty" becomes "0" and the player's
    // army id is cleared below.
    engine::Array* members = reply->objectForKey("member") ? arrayForKey(reply, "member") : nullptr;
    if (members) {
        engine::Dictionary* holder = engine::Dictionary::create();
        holder->setObject(members, "members");
        reply->setObject(holder, "members");
        const unsigned count = members->count();
        // Eight slots are walked whatever the count. With three members, slots 0 to 2 are filled
        // and "player3" to "player7" removed; members past the eighth get no slot.
        for (unsigned k = 0; k < 8; ++k) {
            const std::string position = std::to_string(k);
            if (k >= count) {
                reply->removeObjectForKey("player" + position);
                continue;
            }
            auto* member = dynamic_cast<engine::Dictionary*>(members->objectAtIndex(k));
            if (!member) continue;
            // True only when the creator is this player, so creatorFound means "leads this team",
            // not merely that a creator exists. The role is compared exactly as spelled here.
            if (!creatorFound && textOf(member, "role") == "CREATER" &&
                integerForKey(member, "playerid") == playerId) {
                setText(reply, "leader", "1");
                creatorFound = true;
            }
            // Ids are given out only to a leader, and only from slot 1 on. The flag is set during
            // this same walk, so it depends on the creator's entry coming before the others:
            // creator in slot 0, then "player1" and "player2".
            if (k > 0 && creatorFound) {
                // The layout posts these ids back: only plain integers are kept.
                const std::string id = textOf(member, "playerid");
                if (isPlainInteger(id)) {
                    setText(reply, "player" + position, id);
                } else {
                    reply->removeObjectForKey("player" + position);
                    engine::log("legion team: member %u has no plain id (\"%s\")", k, id.c_str());
                }
            }
            reply->setObject(member, "member" + position);
        }
        setText(reply, "inparty", "1");
    } else {
        setText(reply, "inparty", "0");
        if (player) player->setArmiesid(0);
    }
    // Also covers a player without a team, so "leader" is set on each prepared reply.
    if (!creatorFound) setText(reply, "leader", "0");
    setText(reply, "selfid", std::to_string(playerId));
}
