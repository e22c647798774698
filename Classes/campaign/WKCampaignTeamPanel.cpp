/*
 * Runs the waiting room of a campaign team, from loading the team's data to opening the battle.
 * show requests the page data and schedules update every 8 seconds, which reloads the page until
 * battle info appears and then closes the room. Replies arrive in __requestDidFinish: page data
 * first passes through deriveTeamKeys, which adds the keys the layout and the panel's own checks
 * read, and then reloads the controls. Either a "startWar" reply or a campaign state of 2 leads to
 * enterWar, which closes the room and puts the battle view on the main scene's top layer.
 */
#include "campaign/WKCampaignTeamPanel.h"

#include "campaign/WKCampaignBattleView.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/WKWebServiceClient.h"
#include "core/TarvoMainScene.h"
#include "core/itemColors.h"
#include "core/keyPaths.h"
#include "framework/WKControlConfig.h"
#include "framework/WKInfoPanelPage.h"
#include "prompts/WKAlertPanel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <cstdio>
#include <string>

namespace {

const char kLayout[] = "ui/zougezikaifang";

engine::ScheduleSelector pollSelector()
{
    return engine::selector<engine::ScheduleSelector>(&WKCampaignTeamPanel::update);
}

void setText(engine::Dictionary* d, const char* key, const std::string& value)
{
    d->setObject(engine::String::create(value), key);
}

// Pads to two places for a clock text: 7 gives "07", 12 stays "12".
std::string twoDigits(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, value > 9 ? "%d" : "0%d", value);
    return text;
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

WKCampaignTeamPanel* WKCampaignTeamPanel::create()
{
    return engine::createAutoreleased<WKCampaignTeamPanel>();
}

WKCampaignTeamPanel* WKCampaignTeamPanel::create(int campaignId)
{
    WKCampaignTeamPanel* room = create();
    if (!room) return nullptr;
    room->setCampaignId(campaignId);
    // The children with tags 1 and 2 are hidden for campaign ids up to 10; a page lacking either
    // is left as it is.
    if (WKInfoPanelPage* page = room->getContentView(); page && campaignId <= 10) {
        for (int tag : {1, 2}) {
            if (engine::Node* child = page->getChildByTag(tag)) child->setVisible(false);
        }
    }
    return room;
}

WKCampaignTeamPanel::WKCampaignTeamPanel() = default;
WKCampaignTeamPanel::~WKCampaignTeamPanel() = default;

bool WKCampaignTeamPanel::init()
{
    if (!WKInfoPanel::init(kLayout, nullptr, nullptr)) return false;
    if (WKInfoPanelPage* page = getContentView()) {
        // The room reloads the controls itself in __requestDidFinish, because the derived keys
        // must be in the reply before the page reads it.
        page->setProceedReloadingBySelf(false);
        page->setProceedControlActionBySelf(false);
    }
    return true;
}

const char* WKCampaignTeamPanel::getClassName() const
{
    return "WKCampaignTeamPanel";
}

void WKCampaignTeamPanel::show()
{
    WKPanel::show(nullptr);
    // update takes present battle info as the sign to close, so info left from an earlier battle
    // would shut the room at its first tick.
    WKPlayerDataManager::sharedInstance()->setCampaignBattleXmlInfo(nullptr);
    if (WKInfoPanelPage* page = getContentView()) {
        page->setRequestModule(engine::String::create("campaign"));
        page->setRequestCommand(engine::String::create("getTeamInfo"));
        engine::Dictionary* posts = engine::Dictionary::create();
        setText(posts, "campaignId", std::to_string(campaignId_));
        page->setOtherPosts(posts);
        page->loadPageData();
    }
    schedule(pollSelector(), 8.0f);
}

void WKCampaignTeamPanel::update(float)
{
    // Battle info was cleared in show, so finding it here means it was set while the room was
    // open.
    if (WKPlayerDataManager::sharedInstance()->getCampaignBattleXmlInfo()) {
        unscheduleAllSelectors();
        close();
        return;
    }
    if (WKInfoPanelPage* page = getContentView()) page->loadPageData();
}

void WKCampaignTeamPanel::close()
{
    WKInfoPanelPage* page = getContentView();
    engine::Dictionary* shown = page ? page->getRootDict() : nullptr;
    // Before any data is shown this is false, and the request sent is "quit".
    const bool leader = shown && shown->objectForKey("leader") && shown->valueForKey("leader")->intValue() == 1;
    WKWebServiceClient::sharedInstance()->sendGameCommandRequest(this, "multiBattle", leader ? "dismiss" : "quit",
                                                                 nullptr, "", true);
    unscheduleAllSelectors();
    // The page has its own schedule, which must end together with the room's.
    if (page) page->unscheduleAllSelectors();
    WKPanel::close();
}

void WKCampaignTeamPanel::controlAction(engine::Object* sender)
{
    WKControlConfig* config = configOf(sender);
    WKInfoPanelPage* page = getContentView();
    engine::Dictionary* shown = page ? page->getRootDict() : nullptr;
    // deriveTeamKeys writes "inparty" as "1" or "0", and only its presence is tested here. After
    // the first derived reply "exit" therefore goes through close and its request; before that the
    // base class handles it.
    if (config && config->getName() == "exit" && shown && shown->objectForKey("inparty")) {
        engine::AudioEngine::sharedEngine()->playEffect("music/anniu.mp3");
        close();
        return;
    }
    WKInfoPanel::controlAction(sender);
}

void WKCampaignTeamPanel::enterWar()
{
    // Both a "startWar" reply and a polled state of 2 can arrive for the same battle; the flag
    // keeps a second view from being opened.
    if (entered_) return;
    entered_ = true;
    // The room lives to the end of the frame: its reply handler is still running.
    retain();
    autorelease();
    close();
    TarvoMainScene* main = TarvoMainScene::currentMainScene();
    engine::Node* top = main ? main->getTopLayer() : nullptr;
    if (!top) return;
    if (WKCampaignBattleView* view = WKCampaignBattleView::create(campaignId_)) top->addChild(view);
}

void WKCampaignTeamPanel::__requestDidFinish(const char* tag, engine::Dictionary* data, const char* error)
{
    WKInfoPanelPage* page = getContentView();
    if (error) {
        if (WKAlertPanel* alert = WKAlertPanel::create(error, false)) alert->show();
        // The tapped control may belong to the room or to its page.
        setCurrentControlEnabled(true);
        if (page) page->setCurrentControlEnabled(true);
        return;
    }
    const std::string name = tag ? tag : "";
    if (name == "page data") {
        if (!data) return;
        // Must run before reloadControls and before anything reads "leader" or "inparty", as it
        // writes these into the reply itself.
        deriveTeamKeys(data);
        // A reply without members means the player is in no team, so the stored campaign id and
        // state are reset.
        if (!data->objectForKey("member")) {
            if (WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo()) {
                player->setCampaignid(0);
                player->setCampaignstate(0);
            }
        }
        if (page) {
            page->reloadControls(data);
            page->setCurrentControlEnabled(true);
        }
        // Comes last because enterWar closes the room, and the page work above has to be finished
        // by then.
        if (integerForKey(data, "campaignstate") == 2) enterWar();
    } else if (name == "quit" || name == "dismiss") {
        update();
    } else if (name == "startWar") {
        enterWar();
    } else if (page) {
        // Any other successful command may have changed the team, so the page is loaded again to
        // show the result.
        page->loadPageData();
    }
}

// Extends the reply in place; absent sections are skipped, but "inparty", "leader" and "selfid"
// are set for every non-null reply.
void WKCampaignTeamPanel::deriveTeamKeys(engine::Dictionary* reply)
{
    if (!reply) return;
    if (engine::Dictionary* d = dictForKey(reply, "campaigndto")) {
        setText(d, "start_campaignId", "0");
        setText(reply, "rule", "4:0;" + d->valueForKey("filter")->getString());
        setText(reply, "rule2", "4:0;2");
        const std::string item = d->valueForKey("itemname")->getString();
        if (!item.empty()) {
            std::string itemName;
            std::string rest;
            engine::Color3B colour;
            // Splits the raw item text into a plain name, a remainder that is not used here, and a
            // colour. The name replaces the raw text, and the colour becomes the "quality" key.
            warMapFormatItem(item.c_str(), itemName, rest, colour);
            setText(d, "itemname", itemName);
            setText(reply, "quality", std::to_string(ccc3ToItemQuality(colour)));
        }
        if (d->objectForKey("interval")) {
            // The interval comes in milliseconds: 754321 becomes 754 seconds and is shown as
            // "12:34".
            const int seconds = d->valueForKey("interval")->intValue() / 1000;
            setText(d, "interval_s", twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
        }
    }
    if (engine::Array* team = arrayForKey(reply, "team")) {
        for (engine::Object* object : *team) {
            auto* element = dynamic_cast<engine::Dictionary*>(object);
            if (!element) continue;
            const std::string condition = element->valueForKey("condition")->getString();
            // The first match in this order decides, so a condition holding both 吴 and 魏 gives
            // "1"; one with none of the three gives "0".
            const char* nation = contains(condition, "魏")   ? "1"
                                 : contains(condition, "蜀") ? "2"
                                 : contains(condition, "吴") ? "3"
                                                             : "0";
            setText(element, "nation", nation);
        }
    }
    bool creatorFound = false;
    engine::Array* members = reply->objectForKey("member") ? arrayForKey(reply, "member") : nullptr;
    if (members) {
        // The array is wrapped in a dictionary, so the list is found under "members" inside
        // "members", while "member" still holds the bare array.
        engine::Dictionary* holder = engine::Dictionary::create();
        holder->setObject(members, "members");
        reply->setObject(holder, "members");
        WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
        const int playerId = player ? player->getPlayerid() : 0;
        const unsigned count = members->count();
        // Eight slots are handled; members beyond the eighth get no keys of their own.
        for (unsigned j = 0; j < 8; ++j) {
            const std::string slot = std::to_string(j);
            if (j < count) {
                auto* member = dynamic_cast<engine::Dictionary*>(members->objectAtIndex(j));
                if (!member) continue;
                // The leader flag needs both the creator role and the player's own id, so other
                // members looking at the same team get "0".
                if (!creatorFound && member->valueForKey("role")->getString() == "CREATER" &&
                    member->valueForKey("playerid")->intValue() == playerId) {
                    setText(reply, "leader", "1");
                    creatorFound = true;
                }
                // The "player1" to "player7" ids are written only for the leader, and only from
                // the slot where the leader was found. With the leader in slot 0 and three
                // members, "player1" and "player2" are set.
                if (j > 0 && creatorFound) setText(reply, ("player" + slot).c_str(), member->valueForKey("playerid")->getString());
                reply->setObject(member, "member" + slot);
            } else {
                // Clears the id of an unfilled slot, so that no key names a player who is not
                // there.
                reply->removeObjectForKey("player" + slot);
            }
        }
        setText(reply, "inparty", "1");
    } else {
        setText(reply, "inparty", "0");
    }
    // Written after the loop, since only then is it known that no slot held the player as creator.
    if (!creatorFound) setText(reply, "leader", "0");
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    setText(reply, "selfid", std::to_string(player ? player->getPlayerid() : 0));
}
