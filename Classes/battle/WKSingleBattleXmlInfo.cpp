/*
 * Copies the parts of one battle reply out of nested dictionaries into members that later code
 * reads through getters. The constructor makes the report and both players first, and init then
 * fills them in place. Each element is looked up on its own, so one missing element does not stop
 * those after it from loading. Only a null reply makes init return false.
 */
#include "battle/WKSingleBattleXmlInfo.h"

#include "core/WKPlayerBattleInfo.h"
#include "core/itemColors.h"
#include "core/keyPaths.h"

#include "engine/base/Dictionary.h"

#include <string>

namespace {

// Without the dictionary the player keeps its constructed values. With one, each valueForKey
// result is used unchecked, so this relies on getting an object even for an absent key.
void readPlayer(engine::Dictionary* values, WKSingleBattlePlayerInfo& player)
{
    if (!values) return;
    player.setPlayerId(values->valueForKey("playerid")->intValue());
    player.setPlayerLevel(values->valueForKey("playerlevel")->intValue());
    player.setPlayerName(values->valueForKey("playername")->getCString());
}

}  // namespace

WKSingleBattleXmlInfo* WKSingleBattleXmlInfo::create(engine::Dictionary* reply)
{
    return engine::createAutoreleased<WKSingleBattleXmlInfo>(reply);
}

// Made here and not in init, because init dereferences all three and their getters promise
// non-null pointers.
WKSingleBattleXmlInfo::WKSingleBattleXmlInfo()
    : report_(std::make_unique<WKSingleBattleReport>()),
      attacker_(std::make_unique<WKSingleBattlePlayerInfo>()),
      defender_(std::make_unique<WKSingleBattlePlayerInfo>())
{
}

WKSingleBattleXmlInfo::~WKSingleBattleXmlInfo() = default;

bool WKSingleBattleXmlInfo::init(engine::Dictionary* reply)
{
    if (!reply) return false;
    readPlayer(dictForKey(reply, "attacker"), *attacker_);
    readPlayer(dictForKey(reply, "defender"), *defender_);
    if (engine::Dictionary* battleReport = dictForKey(reply, "battlereport")) {
        report_->parseReport(battleReport);  // a bad report has logged and stays empty
    }
    if (engine::Dictionary* items = dictForKey(reply, "items")) {
        if (engine::Dictionary* list = dictForKey(items, "list")) {
            // The cast gives null for an absent value or one that is not a string; the item name
            // then stays null and the colour black.
            if (auto* value = dynamic_cast<engine::String*>(list->objectForKey("value"))) {
                std::string name;
                std::string rest;
                engine::Color3B colour;
                // One call splits the text into name, remainder and colour; the remainder is
                // dropped.
                warMapFormatItem(value->getCString(), name, rest, colour);
                setItemName(engine::String::create(name));
                setItemColor(colour);
            }
        }
    }
    setHdzz(integerForKey(reply, "hdzz"));
    if (engine::Dictionary* values = dictForKey(reply, "playerbattleinfo")) {
        setPlayerBattleInfo(WKPlayerBattleInfo::create(values));
    }
    return true;
}

engine::String* WKSingleBattleXmlInfo::getItemName() const
{
    return itemName_;
}

void WKSingleBattleXmlInfo::setItemName(engine::String* name)
{
    itemName_ = name;
}

engine::Color3B WKSingleBattleXmlInfo::getItemColor() const
{
    return itemColor_;
}

void WKSingleBattleXmlInfo::setItemColor(engine::Color3B colour)
{
    itemColor_ = colour;
}

int WKSingleBattleXmlInfo::getHdzz() const
{
    return hdzz_;
}

void WKSingleBattleXmlInfo::setHdzz(int hdzz)
{
    hdzz_ = hdzz;
}

WKPlayerBattleInfo* WKSingleBattleXmlInfo::getPlayerBattleInfo() const
{
    return playerBattleInfo_;
}

void WKSingleBattleXmlInfo::setPlayerBattleInfo(WKPlayerBattleInfo* snapshot)
{
    playerBattleInfo_ = snapshot;
}
