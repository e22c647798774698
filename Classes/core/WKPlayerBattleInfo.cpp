/*
 * Builds a snapshot of the player's amounts from one reply by walking a table whose rows pair a
 * reply key with a snapshot setter and a player-record getter. init takes the current record from
 * the player store, so the numbers it falls back on are those of the moment of creation, and later
 * changes to the record do not reach the snapshot. A further value needs a field with accessors in
 * the class and a row in the table.
 */
#include "core/WKPlayerBattleInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "core/WKPlayerDataManager.h"
#include "core/WKPlayerInfo.h"

namespace {

struct SnapshotRow {
    const char* key;
    // The setters are virtual, so a call through this pointer reaches a subclass's override.
    void (WKPlayerBattleInfo::*set)(int);
    int (WKPlayerInfo::*fallback)() const;  // null: the record has no such value, the field stays 0
};

const SnapshotRow kSnapshotRows[] = {
    {"sys_gold", &WKPlayerBattleInfo::setSysGold, &WKPlayerInfo::getSys_gold},
    {"user_gold", &WKPlayerBattleInfo::setUserGold, &WKPlayerInfo::getUser_gold},
    {"copper", &WKPlayerBattleInfo::setCopper, &WKPlayerInfo::getCopper},
    {"prestige", &WKPlayerBattleInfo::setPrestige, &WKPlayerInfo::getPrestige},
    {"forces", &WKPlayerBattleInfo::setForces, &WKPlayerInfo::getForces},
    {"jyungong", &WKPlayerBattleInfo::setJyungong, &WKPlayerInfo::getJyungong},
    {"tokencd", &WKPlayerBattleInfo::setTokencd, &WKPlayerInfo::getTokencd},
    {"token", &WKPlayerBattleInfo::setToken, &WKPlayerInfo::getToken},
    {"tokencdflag", &WKPlayerBattleInfo::setTokencdflag, &WKPlayerInfo::getTokencdflag},
    {"extrazhengzhan", &WKPlayerBattleInfo::setExtrazhengzhan, &WKPlayerInfo::getExtrazhengzhan},
    {"extranongtian", &WKPlayerBattleInfo::setExtranongtian, &WKPlayerInfo::getExtranongtian},
    {"extragongji", &WKPlayerBattleInfo::setExtragongji, &WKPlayerInfo::getExtragongji},
    {"extrayinkuang", &WKPlayerBattleInfo::setExtrayinkuang, &WKPlayerInfo::getExtrayinkuang},
    {"cityhp", &WKPlayerBattleInfo::setCityHp, &WKPlayerInfo::getCityhp},
    {"attacktoken", &WKPlayerBattleInfo::setAttackToken, &WKPlayerInfo::getAtttoken},
    {"kfzonestate", &WKPlayerBattleInfo::setKfzonestate, nullptr},
};

}  // namespace

WKPlayerBattleInfo* WKPlayerBattleInfo::create(engine::Dictionary* values)
{
    return engine::createAutoreleased<WKPlayerBattleInfo>(values);
}

WKPlayerBattleInfo::WKPlayerBattleInfo() = default;

WKPlayerBattleInfo::~WKPlayerBattleInfo() = default;

bool WKPlayerBattleInfo::init(engine::Dictionary* values)
{
    WKPlayerInfo* player = WKPlayerDataManager::sharedInstance()->getPlayerInfo();
    for (const SnapshotRow& row : kSnapshotRows) {
        // A null dictionary sends every row to its fallback. A text of "0" counts as received:
        // with 900 copper in the record, "0" stores 0, while a missing key stores 900.
        auto* text = values ? dynamic_cast<engine::String*>(values->objectForKey(row.key)) : nullptr;
        if (text) {
            (this->*row.set)(text->intValue());
        } else if (row.fallback && player) {
            (this->*row.set)((player->*row.fallback)());
        }
    }
    return true;
}
