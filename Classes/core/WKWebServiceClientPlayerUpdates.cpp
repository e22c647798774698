// The player updates every game reply may carry: chat rows for the chat panel, and changed
// player values for the player record (or, after a campaign battle, for its playback).
#include "core/WKWebServiceClient.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"
#include "core/keyPaths.h"
#include "core/serviceHooks.h"

#include "core/XmlParser.h"

#include <string>

namespace {

struct ChatChannel {
    const char* path;
    const char* channel;
};

// In the order the batches reach the panel.
const ChatChannel kChatChannels[] = {
    {"serverchatlog.chatlog", "2"}, {"nationchatlog.chatlog", "3"}, {"privatechatlog.chatlog", "1"},
    {"areachatlog.chatlog", "4"},   {"legionchatlog.chatlog", "6"}, {"scopechatlog.chatlog", "5"},
    {"teamchatlog.chatlog", "7"},
};

struct UpdateRow {
    std::string key;
    void (WKPlayerInfo::*setInteger)(int);
    void (WKPlayerInfo::*setText)(engine::String*);
};

// In the order they are applied: "vip" after "showconsumelevel" and "atttoken" after
// "attacktoken", so the later key wins when both come.
const UpdateRow kUpdateRows[] = {
    {"playerlevel", &WKPlayerInfo::setPlayerlevel, nullptr},
    {"copper", &WKPlayerInfo::setCopper, nullptr},
    {"food", &WKPlayerInfo::setFood, nullptr},
    {"forces", &WKPlayerInfo::setForces, nullptr},
    {"sys_gold", &WKPlayerInfo::setSys_gold, nullptr},
    {"user_gold", &WKPlayerInfo::setUser_gold, nullptr},
    {"jyungong", &WKPlayerInfo::setJyungong, nullptr},
    {"prestige", &WKPlayerInfo::setPrestige, nullptr},
    {"skin", &WKPlayerInfo::setSkin, nullptr},
    {"cityskin", &WKPlayerInfo::setCityskin, nullptr},
    {"showconsumelevel", &WKPlayerInfo::setVip, nullptr},
    {"vip", &WKPlayerInfo::setVip, nullptr},
    {"attnum", &WKPlayerInfo::setAttnum, nullptr},
    {"attednum", &WKPlayerInfo::setAttednum, nullptr},
    {"nation", &WKPlayerInfo::setNation, nullptr},
    {"maxtrainnum", &WKPlayerInfo::setMaxtrainnum, nullptr},
    {"arealevel", &WKPlayerInfo::setArealevel, nullptr},
    {"year", &WKPlayerInfo::setYear, nullptr},
    {"season", &WKPlayerInfo::setSeason, nullptr},
    {"innewarea", &WKPlayerInfo::setInnewarea, nullptr},
    {"token", &WKPlayerInfo::setToken, nullptr},
    {"maxtoken", &WKPlayerInfo::setMaxtoken, nullptr},
    {"maxcoin", &WKPlayerInfo::setMaxCopper, nullptr},
    {"maxfood", &WKPlayerInfo::setMaxFood, nullptr},
    {"maxforce", &WKPlayerInfo::setMaxForces, nullptr},
    {"bowlder", &WKPlayerInfo::setBowlder, nullptr},
    {"maxbowlder", &WKPlayerInfo::setMaxbowlder, nullptr},
    {"resstate", nullptr, &WKPlayerInfo::setResState},
    {"areabattle", nullptr, &WKPlayerInfo::setAreaBattle},
    {"deffdata", nullptr, &WKPlayerInfo::setDeffData},
    {"tokencd", &WKPlayerInfo::setTokencd, nullptr},
    {"tokencdflag", &WKPlayerInfo::setTokencdflag, nullptr},
    {"nationbowlderresbattleinfo", &WKPlayerInfo::setNationbowlderresbattleinfo, nullptr},
    {"attacktoken", &WKPlayerInfo::setAtttoken, nullptr},
    {"atttoken", &WKPlayerInfo::setAtttoken, nullptr},
    {"cityhp", &WKPlayerInfo::setCityhp, nullptr},
    {"maxcityhp", &WKPlayerInfo::setMaxCityhp, nullptr},
    {"maxcityhplevel", &WKPlayerInfo::setMaxCityhplevel, nullptr},
    {"maxcityhpcost", &WKPlayerInfo::setMaxcityhpcost, nullptr},
    {"nextmaxcityhp", &WKPlayerInfo::setNextMaxcityhp, nullptr},
    {"extrazhengzhan", &WKPlayerInfo::setExtrazhengzhan, nullptr},
    {"extranongtian", &WKPlayerInfo::setExtranongtian, nullptr},
    {"extragongji", &WKPlayerInfo::setExtragongji, nullptr},
    {"extrayinkuang", &WKPlayerInfo::setExtrayinkuang, nullptr},
    {"transfercd", &WKPlayerInfo::setTransfercd, nullptr},
    {"tranferlevel", &WKPlayerInfo::setTranferlevel, nullptr},
    {"tranfereffect", &WKPlayerInfo::setTranfereffect, nullptr},
    {"nexttranfereffect", &WKPlayerInfo::setNexttranfereffect, nullptr},
    {"tranfercdcost", &WKPlayerInfo::setTranfercdcost, nullptr},
    {"isgeneraleventtime", &WKPlayerInfo::setWuJiang, nullptr},
    {"inspirestate", &WKPlayerInfo::setInspirestate, nullptr},
    {"inspireeffect", &WKPlayerInfo::setInspireeffect, nullptr},
    {"inspirecd", &WKPlayerInfo::setInspirecd, nullptr},
    {"autoattarmyid", &WKPlayerInfo::setAutoattarmyid, nullptr},
    {"autoattarmyflag", &WKPlayerInfo::setAutoattarmyflag, nullptr},
    {"autoattlefttime", &WKPlayerInfo::setAutoattlefttime, nullptr},
    {"autoattarmyname", nullptr, &WKPlayerInfo::setAutoattarmyname},
    {"autoattpowername", nullptr, &WKPlayerInfo::setAutoattpowername},
};

void appendChats(engine::Dictionary* chats)
{
    for (const ChatChannel& channel : kChatChannels) {
        engine::Array* rows = arrayForKey(chats, channel.path);
        if (!rows) continue;
        for (engine::Object* object : *rows) {
            if (auto* row = dynamic_cast<engine::Dictionary*>(object)) {
                row->setObject(engine::String::create(channel.channel), "channel");
            }
        }
        appendChatLogs(rows);
    }
}

void applyUpdates(WKPlayerInfo* player, engine::Dictionary* update)
{
    for (const UpdateRow& row : kUpdateRows) {
        auto* value = dynamic_cast<engine::String*>(update->objectForKey(row.key));
        if (!value || value->length() == 0) continue;
        if (row.setText) {
            (player->*row.setText)(value);
        } else {
            (player->*row.setInteger)(value->intValue());
        }
    }
}

// Notices go to the main overlay, one dictionary at a time.
void appendNotices(engine::Dictionary* update)
{
    auto* notice = dynamic_cast<engine::Dictionary*>(update->objectForKey("notice"));
    if (!notice) return;
    engine::Object* property = notice->objectForKey("property");
    if (auto* one = dynamic_cast<engine::Dictionary*>(property)) {
        appendServerNotice(one);
    } else if (auto* list = dynamic_cast<engine::Array*>(property)) {
        for (engine::Object* entry : *list) {
            if (auto* each = dynamic_cast<engine::Dictionary*>(entry)) appendServerNotice(each);
        }
    }
}

void applyPlayerUpdate(engine::Dictionary* update)
{
    WKPlayerDataManager* store = WKPlayerDataManager::sharedInstance();
    // A campaign battle that just ended keeps its values until it has been played back; without
    // one to hold them, they apply at once rather than being lost.
    if (!holdCampaignResult(update)) {
        WKPlayerInfo* player = store->getPlayerInfo();
        if (player) {
            applyUpdates(player, update);
        }
        appendNotices(update);
        if (player && update->objectForKey("newmail")) player->setHasNewMail(true);
        refreshMainUI();
    }
    store->updatePlayerBattleInfo(update);
}

// The updates a reply carries. The conversion lifts the one value of a "playerupdateinfo" that
// holds a single leaf into the reply itself, leaving no "playerupdateinfo" behind: the parser that
// read the reply, when given, gives it back.
void applyReplyUpdates(engine::Dictionary* reply, XmlParser* parsed)
{
    if (!reply) return;
    if (auto* chats = dynamic_cast<engine::Dictionary*>(reply->objectForKey("chats"))) appendChats(chats);

    engine::Object* entry = reply->objectForKey("playerupdateinfo");
    auto* update = dynamic_cast<engine::Dictionary*>(entry);
    if (!entry && parsed) update = parsed->getOnlyLeafOf("playerupdateinfo");
    if (update) applyPlayerUpdate(update);
}

}  // namespace

void WKWebServiceClient::updatePlayerInfo(engine::Dictionary* reply)
{
    applyReplyUpdates(reply, nullptr);
}

void WKWebServiceClient::updatePlayerInfo(engine::Dictionary* reply, XmlParser& parsed)
{
    applyReplyUpdates(reply, &parsed);
}
