#include "app/screenRegistries.h"

#include "battle/battleScreenParts.h"
#include "campaign/campaignScreenParts.h"
#include "city/cityScreenParts.h"
#include "hud/hudScreenParts.h"
#include "legionbattle/legionBattleScreenParts.h"
#include "resources/resourcesScreenParts.h"
#include "warmap/warMapScreenParts.h"
#include "worldmap/worldMapScreenParts.h"

void registerScreenParts()
{
    registerCityScreenParts();
    registerWarMapScreenParts();
    registerWorldMapScreenParts();
    registerLegionBattleScreenParts();
    registerResourcesScreenParts();
    registerCampaignScreenParts();
    registerHudScreenParts();
    registerBattleScreenParts();
}
