// The archaeology team event: replies prepared for the layout, actions and their follow-ups.
#include "events/WKKaoGuActivity.h"

#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "core/textHelpers.h"
#include "framework/WKControlConfig.h"
#include "framework/plainIds.h"
#include "prompts/WKAlertPanel.h"
#include "prompts/WKConsumptionConfirmPanel.h"
#include "prompts/WKFloatingMessageManager.h"
#include "prompts/WKGoldConfirmManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Selectors.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

// Turns server replies into the texts, flags and picture names a layout reads, and turns control
// presses into archEvent requests. Replies come back through requestDidFinish, where the request
// tag chooses between a repaint, a message or a second getArchInfo request. The reply dictionary
// is the shared state: updatePanel and its helpers add keys to it and rewrite numbers into words
// in place, and later presses read those words back from the pressed row. Of the reply, only the
// purchase cost is kept in the panel. A timer repeats getArchInfo from creation until the panel is
// destroyed.
const engine::Color3B kWhite(255, 255, 255);

// The refresh that follows each team action once its own reply is in.
const std::map<std::string, std::string> kFollowUps = {
    {"Sell", "SellAndGetInfo"},          {"CreateTeam", "CreateAndGetInfo"},
    {"prepare", "prepareAndGetInfo"},    {"cancel", "cancelAndGetInfo"},
    {"dissolution", "dissolutionAndGetInfo"}, {"quitTeam", "quitTeamAndGetInfo"},
    {"join", "joinTeamAndGetInfo"},      {"kickPlayer", "kickPlayerAndGetInfo"},
};

// Never returns null, so the callers can put the result straight into a range loop; a missing list
// gives no iterations.
engine::Array* listOf(engine::Dictionary* dictionary, const char* path)
{
    engine::Array* list = arrayForKey(dictionary, path);
    return list ? list : engine::Array::create();
}

// A null dictionary, a missing key and a value that is not a String all give empty text, so
// callers can compare the result without checking first.
std::string textOf(engine::Dictionary* dictionary, const char* key)
{
    auto* text = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
    return text ? text->getString() : "";
}

// The dictionary must not be null; the callers check it before they get here. Numbers and flags
// are stored as text too, for example "1" and "0".
void setText(engine::Dictionary* dictionary, const char* key, const std::string& text)
{
    dictionary->setObject(engine::String::create(text), key);
}

void showArchAlert(const char* text, bool large)
{
    if (WKAlertPanel* alert = WKAlertPanel::create(text ? text : "", large)) alert->show();
}

}  // namespace

// Null when init fails; otherwise an autoreleased panel that is already filled from the dictionary
// and already polling.
WKKaoGuActivity* WKKaoGuActivity::create(const std::string& layoutFile, engine::Dictionary* dictionary)
{
    auto* panel = new WKKaoGuActivity();
    // Runs before init so that the dictionary handed to init already carries the "team" list.
    // updatePanel runs it again on the same dictionary, which does no harm: a nation already
    // turned into a word no longer matches "1", "2" or "3", and the other keys are computed from
    // unchanged values.
    panel->parseTeamsInfo(dictionary);
    if (!panel->WKInfoPanel::init(layoutFile, dictionary, nullptr)) {
        // Gives up the reference that new created, since autorelease has not been called yet on
        // this path.
        panel->release();
        return nullptr;
    }
    panel->initialize(panel, dictionary);
    panel->updatePanel(panel, dictionary);
    panel->startUpdateInfo();
    panel->setIsMutex(false);
    panel->autorelease();
    return panel;
}

WKKaoGuActivity::WKKaoGuActivity() = default;

WKKaoGuActivity::~WKKaoGuActivity()
{
    // Ends the polling, so the timer does not outlive the panel.
    stopUpdateInfo();
}

engine::Sprite* WKKaoGuActivity::getFragmentPic() const { return fragmentPic_.get(); }
void WKKaoGuActivity::setFragmentPic(engine::Sprite* sprite) { fragmentPic_ = sprite; }

void WKKaoGuActivity::show()
{
    WKPanel::show(nullptr);
}

void WKKaoGuActivity::initialize(WKKaoGuActivity*, engine::Dictionary*)
{
}

// Every request of this panel goes through here. The command tells the server what to do, while
// the tag comes back in requestDidFinish and decides how the reply is handled, so the same command
// can be sent under different tags.
void WKKaoGuActivity::send(const char* command, const char* tag, engine::Dictionary* parameters)
{
    startRequest(tag, "archEvent", command, parameters);
}

// Dispatches on the control's name. The tags passed to send must match the keys of kFollowUps or
// the names tested in requestDidFinish, otherwise the reply changes nothing in the panel.
void WKKaoGuActivity::controlAction(engine::Object* control)
{
    auto* config = dynamic_cast<WKControlConfig*>(control);
    if (!config) return;
    const std::string& name = config->getName();
    if (name == "Refresh") {
        send("refreshArchTreasureType", "Refresh");
    } else if (name == "LevelUp") {
        send("refreshArchTreasure", "LevelUp");
    } else if (name == "Sell") {
        // Nothing is sent yet: the alert gets sellArchTreasure as its callback, and that method
        // sends the request.
        WKAlertPanel* alert = WKAlertPanel::create(
            "您确定要售出该碎片吗？", true, this,
            engine::selector<engine::ControlSelector>(&WKKaoGuActivity::sellArchTreasure), false);
        if (alert) alert->show();
    } else if (name == "Buy") {
        // When no confirmation is needed for this id, the purchase goes out at once. Otherwise the
        // same buyEventNum is handed to the confirm panel, so both ways end in one request.
        if (!WKGoldConfirmManager::sharedInstance()->needsConfirm(kBuyConfirmId)) {
            buyEventNum();
            return;
        }
        char text[128];
        // The cost is the one from the latest reply that had "playerarchinfo", and 0 before any
        // such reply.
        std::snprintf(text, sizeof text, "你确定要花费%d金币购买藏宝图吗", buyCost_);
        WKConsumptionConfirmPanel* confirm = WKConsumptionConfirmPanel::create(
            text, this, engine::selector<engine::ControlSelector>(&WKKaoGuActivity::buyEventNum), nullptr, nullptr,
            kBuyConfirmId);
        if (confirm) confirm->show();
    } else if (name == "CreateTeam") {
        send("createArchTeam", "CreateTeam");
    } else if (name == "prepare") {
        send("ready", "prepare");
    } else if (name == "cancel") {
        send("cancelReady", "cancel");
    } else if (name == "dissolution") {
        // Sends the same command as "quit" below; only the tags differ, and with them the
        // follow-up tag taken from kFollowUps.
        send("leftTeam", "dissolution");
    } else if (name == "quit") {
        send("leftTeam", "quitTeam");
    } else if (name == "join") {
        engine::Dictionary* row = config->getDictValue();
        if (!row) return;
        // The row's "teamid" passes through plainIdText first, and a null result stops the join
        // before any request. The parameter is spelled "teamId", unlike the key in the row.
        engine::String* teamId = plainIdText(dynamic_cast<engine::String*>(row->objectForKey("teamid")), "team id");
        if (!teamId) return;
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(teamId, "teamId");
        send("joinTeam", "join", parameters);
    } else if (name == "kickButton") {
        engine::Dictionary* row = config->getDictValue();
        if (!row) return;
        const std::string position = textOf(row, "type");
        // Undoes switchTreasureFromIntToStr, which had replaced the number in the row by its word:
        // a row showing "中" sends type 2. Any other text sends 0.
        const int type = position == "上" ? 1 : position == "中" ? 2 : position == "下" ? 3 : 0;
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(engine::String::createWithFormat("%d", type), "type");
        send("kickPlayer", "kickPlayer", parameters);
    }
}

// Serves both as the confirm panel's callback and as a direct call from controlAction, which is
// why its parameters have defaults and are not used. Its reply, tagged "SureToBuy", repaints the
// panel by itself, so kFollowUps has no entry for it.
void WKKaoGuActivity::buyEventNum(engine::Object*, unsigned)
{
    send("buyArchTreasure", "SureToBuy");
}

void WKKaoGuActivity::sellArchTreasure(engine::Object*, unsigned)
{
    send("sellArchTreasure", "Sell");
}

// Handles a reply in three steps: send the follow-up refresh, stop on an error, then repaint or
// show a message by tag. Selling, for example, takes two rounds: "Sell" gives the copper message,
// and "SellAndGetInfo" brings the state that is painted.
void WKKaoGuActivity::requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    const std::string name = tag ? tag : "";
    // The refresh goes out once the action's own reply is in, whether the action passed or not.
    auto followUp = kFollowUps.find(name);
    // The follow-up tags are not keys of kFollowUps themselves, so a refresh never starts another
    // one and the chain ends after one step.
    if (followUp != kFollowUps.end()) send("getArchInfo", followUp->second.c_str());
    if (error) {
        showArchAlert(error, false);
        return;
    }
    // Tags whose reply is painted as a full state. The first-round team tags such as "join" are
    // absent, because their repaint comes with the follow-up.
    static const char* const kRefreshes[] = {"Refresh", "SellAndGetInfo", "CreateAndGetInfo", "SureToBuy",
                                             "dissolutionAndGetInfo", "prepareAndGetInfo", "cancelAndGetInfo",
                                             "joinTeamAndGetInfo", "quitTeamAndGetInfo", "updateInfo",
                                             "kickPlayerAndGetInfo"};
    bool refresh = false;
    for (const char* each : kRefreshes) refresh = refresh || name == each;
    if (refresh) {
        updatePanel(this, data);
    } else if (name == "LevelUp") {
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString("成功升级了碎片品质", kWhite);
        updatePanel(this, data);
    } else if (name == "Sell") {
        char text[96];
        std::snprintf(text, sizeof text, "成功卖出，获得%d银币", integerForKey(data, "copper"));
        WKFloatingMessageManager::sharedInstance()->showFloatingMessagesWithString(text, kWhite);
    } else if (name == "prepare") {
        engine::log("tset");
    }
    // Tested for every reply without an error, whatever its tag, so a reward is announced even
    // when it arrives with a poll or a follow-up.
    if (integerForKey(data, "rewardcount") > 0) {
        const int kind = integerForKey(data, "rewardtype");
        const char* reward = kind == 1 ? "银币" : kind == 2 ? "玉石" : kind == 3 ? "军功" : "未知";
        // The extra reward has its own numbering: "军功" is 3 in "rewardtype" but 1 here. With count
        // 50 of type 2 and an extra 3 of type 2, the alert reads 50玉石 and then 3宝石.
        const int extraKind = integerForKey(data, "extrarewardtype");
        const char* extra = extraKind == 1 ? "军功" : extraKind == 2 ? "宝石" : "未知";
        char text[256];
        if (integerForKey(data, "extrarewardcount") < 1) {
            std::snprintf(text, sizeof text, "考古成功\n恭喜您获得:%d%s", integerForKey(data, "rewardcount"), reward);
        } else {
            std::snprintf(text, sizeof text, "考古成功\n恭喜您获得:%d%s!\n额外发现宝藏\n获得:%d%s",
                          integerForKey(data, "rewardcount"), reward, integerForKey(data, "extrarewardcount"), extra);
        }
        showArchAlert(text, true);
    }
}

void WKKaoGuActivity::updateTeamPanel(WKKaoGuActivity* panel, engine::Dictionary* dictionary)
{
    updatePanel(panel, dictionary);
}

// The steps depend on their order: flags and picture name are derived first, then each list is
// built and handed on by setInfo. The calls to setInfo are repeated because each later step adds
// or rewrites keys that the earlier call could not have seen.
void WKKaoGuActivity::updatePanel(WKKaoGuActivity*, engine::Dictionary* dictionary)
{
    if (!dictionary) return;
    auto* fragment = dictForKey(dictionary, "playerarchinfo");
    // A reply without "playerarchinfo" leaves the previous cost in place.
    if (fragment) setBuyCost(integerForKey(fragment, "buytreasurccost"));
    auto* selfteam = dictForKey(dictionary, "selfteam");
    if (selfteam) {
        // "hasTeam" is "2" inside a team and "1" outside. "captain" and "prepared" are written
        // only inside a team, so they are absent from the dictionary otherwise.
        setText(dictionary, "hasTeam", "2");
        setText(dictionary, "captain", isCreater(selfteam) ? "1" : "0");
        // Taken while the members still hold raw states; parseSelfTeamInfo turns them into words
        // further down.
        setText(dictionary, "prepared", isPrepared(selfteam) ? "1" : "0");
    } else {
        setText(dictionary, "hasTeam", "1");
    }
    updateFragmentSprite(dictionary);
    parseTeamsInfo(dictionary);
    setInfo(dictionary);
    parseSelfTeamInfo(dictionary);
    setInfo(dictionary);
    if (fragment) {
        switchTreasureFromIntToStr(fragment, "treasurequality", "treasuretype", "treasurestate");
        setInfo(dictionary);
    }
    // These controls get their values directly. A layout without one of them, or with another kind
    // of node under that name, is skipped.
    for (const char* label : {"treasureName", "costGold", "totalNum"}) {
        if (auto* config = dynamic_cast<WKControlConfig*>(getChildByName(label, -1))) config->setPostKeysValues(dictionary);
    }
}

// Builds the "team" list from "alltinfo.tinfo". The new list holds the same team dictionaries, so
// the keys added here also show up in the original list. Entries that are not dictionaries are
// dropped.
void WKKaoGuActivity::parseTeamsInfo(engine::Dictionary* dictionary)
{
    if (!dictionary) return;
    const bool inTeam = dictForKey(dictionary, "selfteam") != nullptr;
    engine::Array* teams = engine::Array::create();
    for (engine::Object* entry : *listOf(dictionary, "alltinfo.tinfo")) {
        auto* team = dynamic_cast<engine::Dictionary*>(entry);
        if (!team) continue;
        // Makes sure the key exists: a team without a name gets an empty text.
        setText(team, "pname", textOf(team, "pname"));
        // Joining is offered only while the reply has no "selfteam", so it is the same for all
        // teams of one reply.
        setText(team, "canJoin", inTeam ? "0" : "1");
        const std::string nation = textOf(team, "nation");
        if (nation == "1") setText(team, "nation", "魏");
        if (nation == "2") setText(team, "nation", "蜀");
        if (nation == "3") setText(team, "nation", "吴");
        int taken = 0;
        const std::string types = textOf(team, "types");
        if (!types.empty()) {
            for (engine::Object* piece : *componentsOfString(types.c_str(), ",")) {
                auto* text = dynamic_cast<engine::String*>(piece);
                // Each positive number is an occupied position: "1,0,3" gives a "current" of 2 out
                // of the fixed "total" of 3.
                if (text && text->intValue() > 0) ++taken;
            }
        }
        setText(team, "current", std::to_string(taken));
        setText(team, "total", "3");
        setPic(team);
        teams->addObject(team);
    }
    dictionary->removeObjectForKey("team");
    dictionary->setObject(teams, "team");
}

// Spreads the comma-separated "quas" over three groups of keys, from upper to lower. "2,0,3" shows
// the first with kaogu_pic_biaoshi2.png, hides the second and shows the third with
// kaogu_pic_biaoshi3.png. With fewer than three entries, the keys of the remaining positions are
// not written.
void WKKaoGuActivity::setPic(engine::Dictionary* team)
{
    static const char* const kShow[] = {"showUppon", "showMiddle", "showBelow"};
    static const char* const kPicture[] = {"picPathUppon", "picPathMid", "picPathBelow"};
    const std::string quas = textOf(team, "quas");
    engine::Array* pieces = componentsOfString(quas.c_str(), ",");
    // Three positions: entries past the third have none and are left out.
    for (unsigned i = 0; i < 3 && pieces && i < pieces->count(); ++i) {
        auto* piece = dynamic_cast<engine::String*>(pieces->objectAtIndex(i));
        const int quality = piece ? piece->intValue() : 0;
        if (quality != 0) {
            setText(team, kShow[i], "1");
            team->setObject(engine::String::createWithFormat("kaogu_pic_biaoshi%d.png", quality), kPicture[i]);
        } else {
            setText(team, kShow[i], "0");
        }
    }
}

// Builds "myTeam" from the same member dictionaries, rewritten in place. Without a team the list
// is still stored, only empty, which replaces whatever was there before.
void WKKaoGuActivity::parseSelfTeamInfo(engine::Dictionary* dictionary)
{
    if (!dictionary) return;
    auto* selfteam = dictForKey(dictionary, "selfteam");
    const bool creator = selfteam && isCreater(selfteam);
    engine::Array* members = engine::Array::create();
    for (engine::Object* entry : *listOf(dictionary, "selfteam.member")) {
        auto* member = dynamic_cast<engine::Dictionary*>(entry);
        if (!member) continue;
        setText(member, "playerName", textOf(member, "name"));
        switchTreasureFromIntToStr(member, "quality", "type", "state");
        // "kick" exists only when the player leads the team: "0" on the leader's own row, "1" on
        // every other row with a name. A row without a name gets no "kick" key.
        if (creator) {
            if (integerForKey(member, "creater") == 1) {
                setText(member, "kick", "0");
            } else if (!textOf(member, "name").empty()) {
                setText(member, "kick", "1");
            }
        }
        members->addObject(member);
    }
    dictionary->removeObjectForKey("myTeam");
    dictionary->setObject(members, "myTeam");
}

void WKKaoGuActivity::updateFragmentSprite(engine::Dictionary* dictionary)
{
    auto* fragment = dictForKey(dictionary, "playerarchinfo");
    if (!fragment) return;
    // Compared as text, so only an exact "0" selects the picture numbered 0. Otherwise the number
    // comes from "treasurequality": quality 3 gives kaogu_pic_cangbaotu3.png.
    if (textOf(fragment, "treasurenum") == "0") {
        setText(dictionary, "fragmentPic", "kaogu_pic_cangbaotu0.png");
    } else {
        dictionary->setObject(
            engine::String::createWithFormat("kaogu_pic_cangbaotu%d.png", integerForKey(fragment, "treasurequality")),
            "fragmentPic");
    }
}

// Replaces numbers by words in the dictionary itself and removes keys that have nothing to show.
// It expects raw numbers, so call it once per entry and reply. The quality key is accepted but not
// read, and the quality stays a number.
void WKKaoGuActivity::switchTreasureFromIntToStr(engine::Dictionary* dictionary, const char*, const char* typeKey,
                                                 const char* stateKey)
{
    if (!dictionary) return;
    if (dictionary->objectForKey(typeKey)) {
        const int type = integerForKey(dictionary, typeKey);
        // Zero means no position and drops the key; 1 to 3 become the words; any other number
        // stays as it is.
        if (type == 0) {
            dictionary->removeObjectForKey(typeKey);
        } else if (type >= 1 && type <= 3) {
            static const char* const kPositions[] = {"上", "中", "下"};
            setText(dictionary, typeKey, kPositions[type - 1]);
        }
    }
    if (dictionary->objectForKey(stateKey)) {
        // Shifted by one, so raw -1, 0 and 1 become 0, 1 and 2 below. The addition is done in long
        // long because it would overflow an int at its largest value.
        const long long state = static_cast<long long>(integerForKey(dictionary, stateKey)) + 1;
        if (state == 1) {
            // Raw state 0 reads as "待准备" only when the same dictionary has a name; without one, as
            // in an empty seat, the key is removed.
            if (textOf(dictionary, "name").empty()) {
                dictionary->removeObjectForKey(stateKey);
            } else {
                setText(dictionary, stateKey, "待准备");
            }
        } else if (state == 2) {
            setText(dictionary, stateKey, "已准备");
        } else if (state == 0) {
            dictionary->removeObjectForKey(stateKey);
        }
    }
}

// True when the member flagged "creater" bears the name of the local player, so the match depends
// on the name in the player record.
bool WKKaoGuActivity::isCreater(engine::Dictionary* selfteam) const
{
    WKPlayerInfo* record = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    const std::string me = record && record->getPlayername() ? record->getPlayername()->getString() : "";
    for (engine::Object* entry : *listOf(selfteam, "member")) {
        auto* member = dynamic_cast<engine::Dictionary*>(entry);
        if (member && integerForKey(member, "creater") == 1 && textOf(member, "name") == me) return true;
    }
    return false;
}

bool WKKaoGuActivity::isPrepared(engine::Dictionary* selfteam) const
{
    for (engine::Object* entry : *listOf(selfteam, "member")) {
        auto* member = dynamic_cast<engine::Dictionary*>(entry);
        if (!member || textOf(member, "self") != "true") continue;
        const std::string state = textOf(member, "state");
        // Accepts the state both as the word and as the raw number 1, so the answer is the same
        // before and after parseSelfTeamInfo has rewritten the members.
        if (state == "已准备" || (state != "待准备" && integerForKey(member, "state") == 1)) return true;
    }
    return false;
}

void WKKaoGuActivity::startUpdateInfo()
{
    // Clears the old timer first, so calling this twice does not poll twice. It also removes every
    // other selector scheduled on this panel.
    unscheduleAllSelectors();
    schedule(engine::selector<engine::ScheduleSelector>(&WKKaoGuActivity::updateInfo), kPollSeconds);
}

void WKKaoGuActivity::stopUpdateInfo()
{
    unscheduleAllSelectors();
}

void WKKaoGuActivity::updateInfo(float)
{
    // The "updateInfo" tag is among the refresh tags and has no follow-up, so a poll costs one
    // request and ends in updatePanel.
    send("getArchInfo", "updateInfo");
}
