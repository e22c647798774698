// The player store's accessors for records that belong to other subsystems. The store keeps them
// as engine objects so that core knows none of their classes; the shell, which knows them all,
// gives them their types.
#include "core/WKPlayerDataManager.h"

#include "battle/WKSingleBattleXmlInfo.h"
#include "campaign/WKCampaignBattleXmlInfo.h"
#include "legionbattle/WKLegioBattleTeamXmlInfo.h"
#include "legionbattle/WKLegioBattleXmlInfo.h"
#include "resources/WKSilverBattleXmlInfo.h"
#include "warmap/WKWarMapInfo.h"

// The cast is not checked at run time, so warMapInfo_ must hold nothing but a WKWarMapInfo or
// null; an object of another class would be undefined behaviour here. Null comes back as null.
WKWarMapInfo* WKPlayerDataManager::getWarMapInfo() const
{
    return static_cast<WKWarMapInfo*>(warMapInfo_.get());
}

// Turning the pointer into the stored base type needs the full definition of the class, which is
// why its header is included and not just a forward declaration.
void WKPlayerDataManager::setWarMapInfo(WKWarMapInfo* value)
{
    warMapInfo_ = value;
}

WKSingleBattleXmlInfo* WKPlayerDataManager::getSingleBattleXmlInfo() const
{
    return static_cast<WKSingleBattleXmlInfo*>(singleBattleXmlInfo_.get());
}

// Passing null empties the field, and the getter then returns null.
void WKPlayerDataManager::setSingleBattleXmlInfo(WKSingleBattleXmlInfo* value)
{
    singleBattleXmlInfo_ = value;
}

WKLegioBattleXmlInfo* WKPlayerDataManager::getLegioBattleXmlInfo() const
{
    return static_cast<WKLegioBattleXmlInfo*>(legioBattleXmlInfo_.get());
}

void WKPlayerDataManager::setLegioBattleXmlInfo(WKLegioBattleXmlInfo* value)
{
    legioBattleXmlInfo_ = value;
}

// The team record has a field of its own, so replacing it leaves the legion battle record as it
// was.
WKLegioBattleTeamXmlInfo* WKPlayerDataManager::getLegioBattleTeamXmlInfo() const
{
    return static_cast<WKLegioBattleTeamXmlInfo*>(legioBattleTeamXmlInfo_.get());
}

void WKPlayerDataManager::setLegioBattleTeamXmlInfo(WKLegioBattleTeamXmlInfo* value)
{
    legioBattleTeamXmlInfo_ = value;
}

WKCampaignBattleXmlInfo* WKPlayerDataManager::getCampaignBattleXmlInfo() const
{
    return static_cast<WKCampaignBattleXmlInfo*>(campaignBattleXmlInfo_.get());
}

void WKPlayerDataManager::setCampaignBattleXmlInfo(WKCampaignBattleXmlInfo* value)
{
    campaignBattleXmlInfo_ = value;
}

// As with the other getters, the setter's parameter type is what keeps the unchecked cast valid.
WKSilverBattleXmlInfo* WKPlayerDataManager::getSilverBattleXmlInfo() const
{
    return static_cast<WKSilverBattleXmlInfo*>(silverBattleXmlInfo_.get());
}

void WKPlayerDataManager::setSilverBattleXmlInfo(WKSilverBattleXmlInfo* value)
{
    silverBattleXmlInfo_ = value;
}
