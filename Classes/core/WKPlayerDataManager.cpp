/*
 * Keeps one shared store, built on first request and dropped by killInstance, and answers
 * questions about the player from what has been put into it. The setters replace a held reference,
 * and the queries read that state afresh at each call, so an answer follows the last record,
 * building list or name table set. The queries accept an absent record or list and can be asked
 * before a login has filled anything. The city-name table is the one part filled here from a data
 * file.
 */
#include "core/WKPlayerDataManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Singletons.h"
#include "engine/base/String.h"
#include "core/WKPlayerInfo.h"
#include "core/XmlParser.h"
#include "core/keyPaths.h"

#include <string>

namespace {

// Owns the reference that new gave, which killInstance gives back. While it is null, the next
// sharedInstance call builds a new store.
WKPlayerDataManager* gInstance = nullptr;

int levelIn(engine::Array* buildings, int buildingId)
{
    if (!buildings) return -1;
    for (engine::Object* object : *buildings) {
        auto* building = dynamic_cast<engine::Dictionary*>(object);
        if (building && integerForKey(building, "buildid") == buildingId) return integerForKey(building, "buildlevel");
    }
    // A result of -1 lets a caller tell a building that is not in the list from one at level 0.
    return -1;
}

// A war-state text counts when it exists, is not empty and is not the server's "null".
bool isWarState(engine::String* state)
{
    return state && state->length() > 0 && state->getString() != "null";
}

}  // namespace

WKPlayerDataManager* WKPlayerDataManager::sharedInstance()
{
    if (!gInstance) {
        // Recorded before it is filled: the record and the table may already ask for the store.
        gInstance = new WKPlayerDataManager();
        engine::registerSingleton(&WKPlayerDataManager::killInstance);
        gInstance->setPlayerInfo(WKPlayerInfo::create());
        gInstance->setTempInfo(engine::Dictionary::create());
        gInstance->initlocalNameInfo();
    }
    return gInstance;
}

void WKPlayerDataManager::killInstance()
{
    // The pointer is cleared before the release, so code that asks for the store during its
    // destruction is not handed the object being destroyed. A second call finds null and does
    // nothing.
    WKPlayerDataManager* instance = gInstance;
    gInstance = nullptr;
    if (instance) instance->release();
}

WKPlayerDataManager::WKPlayerDataManager() = default;

WKPlayerDataManager::~WKPlayerDataManager() = default;

// --- Properties -------------------------------------------------------------------------------

engine::Dictionary* WKPlayerDataManager::getTempInfo() const
{
    return tempInfo_;
}

void WKPlayerDataManager::setTempInfo(engine::Dictionary* value)
{
    // The store gives up its reference to the old dictionary here, so a pointer fetched earlier
    // with getTempInfo is no longer kept alive by the store.
    tempInfo_ = value;
}

WKPlayerInfo* WKPlayerDataManager::getPlayerInfo() const
{
    return playerInfo_;
}

void WKPlayerDataManager::setPlayerInfo(WKPlayerInfo* value)
{
    playerInfo_ = value;
}

engine::Dictionary* WKPlayerDataManager::getGeneralInfo() const
{
    return generalInfo_;
}

void WKPlayerDataManager::setGeneralInfo(engine::Dictionary* value)
{
    generalInfo_ = value;
}

engine::Dictionary* WKPlayerDataManager::getPowerLists() const
{
    return powerLists_;
}

void WKPlayerDataManager::setPowerLists(engine::Dictionary* value)
{
    powerLists_ = value;
}

engine::Dictionary* WKPlayerDataManager::getLocalNameInfo() const
{
    return localNameInfo_;
}

void WKPlayerDataManager::setLocalNameInfo(engine::Dictionary* value)
{
    localNameInfo_ = value;
}

engine::Array* WKPlayerDataManager::getBuildings() const
{
    return buildings_;
}

void WKPlayerDataManager::setBuildings(engine::Array* value)
{
    buildings_ = value;
}

engine::Array* WKPlayerDataManager::getOutCityBuildings() const
{
    return outCityBuildings_;
}

void WKPlayerDataManager::setOutCityBuildings(engine::Array* value)
{
    outCityBuildings_ = value;
}

// --- Buildings --------------------------------------------------------------------------------

int WKPlayerDataManager::levelOfBuilding(int buildingId) const
{
    return levelIn(buildings_, buildingId);
}

int WKPlayerDataManager::levelOfOutCityBuilding(int buildingId) const
{
    return levelIn(outCityBuildings_, buildingId);
}

// --- Local names ------------------------------------------------------------------------------

void WKPlayerDataManager::initlocalNameInfo()
{
    // The table is built apart and set at the end, so a reload leaves the old names in place until
    // the new ones are complete.
    engine::Dictionary* names = engine::Dictionary::create();
    if (engine::Dictionary* file = dictFromXml("datafiles/city_name.xml")) {
        engine::Array* records = arrayForKey(file, "RECORD");
        // A file of one record converts with its "results" level kept around it.
        if (!records) records = arrayForKey(file, "results.RECORD");
        if (records) {
            for (engine::Object* object : *records) {
                auto* record = dynamic_cast<engine::Dictionary*>(object);
                if (!record) continue;
                engine::String* name = valueForKeyPath(record, "name");
                engine::String* localName = valueForKeyPath(record, "name1");
                names->setObject(engine::String::create(localName->getString()), name->getString());
            }
        }
    }
    setLocalNameInfo(names);
}

engine::String* WKPlayerDataManager::getLocalName(const char* name) const
{
    // A caller has to expect null here, but only before a table is set; afterwards an unknown or
    // null name gives an empty text that is not added to the table.
    if (!localNameInfo_) return nullptr;
    auto* localName = name ? dynamic_cast<engine::String*>(localNameInfo_->objectForKey(name)) : nullptr;
    return localName ? localName : engine::String::create("");
}

const char* WKPlayerDataManager::vipDiffSeasonGirl(bool common) const
{
    // Seasons 1 and 3 share a picture. A missing player record counts as season 0 and lands in the
    // default with every value other than 1, 2 and 3.
    switch (playerInfo_ ? playerInfo_->getSeason() : 0) {
    case 1:
    case 3:
        return common ? "ui/ccbResources/tongyong/tongyong_pic_mmchunqiu.png" : "ui/ccbResources/chongzhi/chongzhi_pic_mm.png";
    case 2:
        return common ? "ui/ccbResources/tongyong/tongyong_pic_mmxia.png" : "ui/ccbResources/chongzhi/chongzhi_pic_mmxia.png";
    default:
        return common ? "ui/ccbResources/tongyong/tongyong_pic_mmdong.png" : "ui/ccbResources/chongzhi/chongzhi_pic_mmdong.png";
    }
}

// --- War states -------------------------------------------------------------------------------

bool WKPlayerDataManager::hasResWar() const
{
    // The state is a text, not a number, so any wording the server sends other than an empty text
    // or "null" means a war is on.
    return playerInfo_ && isWarState(playerInfo_->getResState());
}

bool WKPlayerDataManager::hasAreaWar() const
{
    return playerInfo_ && isWarState(playerInfo_->getAreaBattle());
}

bool WKPlayerDataManager::hasMiner() const
{
    return playerInfo_ && playerInfo_->getEsb() == 1;
}

bool WKPlayerDataManager::hasBowlderResWar() const
{
    // Both flags must be exactly 1: a battle reported while innewarea is 0 does not count.
    return playerInfo_ && playerInfo_->getNationbowlderresbattleinfo() == 1 && playerInfo_->getInnewarea() == 1;
}

bool WKPlayerDataManager::hasAreaWarTeam() const
{
    return playerInfo_ && playerInfo_->getAreateam() == 1;
}

bool WKPlayerDataManager::hasResWarTeam() const
{
    return playerInfo_ && playerInfo_->getLegionteam() == 1;
}

bool WKPlayerDataManager::hasBowlderResWarTeam() const
{
    return playerInfo_ && playerInfo_->getBowlderresteam() == 1;
}

// --- Hooks ------------------------------------------------------------------------------------

engine::String* WKPlayerDataManager::valueForKey(engine::String* key) const
{
    (void)key;
    return nullptr;
}

void WKPlayerDataManager::updatePlayerBattleInfo(engine::Dictionary* update)
{
    (void)update;
}
