/*
 * Gathers the registration functions of the screen folders behind a single call, so that the
 * caller does not have to know the folders.
 */
#include "app/screenRegistries.h"

#include "battle/battleScreenParts.h"
#include "campaign/campaignScreenParts.h"
#include "city/cityScreenParts.h"
#include "events/eventsScreenParts.h"
#include "hud/hudScreenParts.h"
#include "legionbattle/legionBattleScreenParts.h"
#include "region/regionScreenParts.h"
#include "resources/resourcesScreenParts.h"
#include "social/socialScreenParts.h"
#include "shop/shopScreenParts.h"
#include "warmap/warMapScreenParts.h"
#include "worldmap/worldMapScreenParts.h"

// A new folder needs its header included above and its call added here; without the call its parts
// are never registered from this place.
void registerScreenParts()
{
    // In the folders' order, top first; each only adds entries, so the order changes nothing.
    registerCityScreenParts();
    registerShopScreenParts();
    registerWarMapScreenParts();
    registerWorldMapScreenParts();
    registerRegionScreenParts();
    registerLegionBattleScreenParts();
    registerResourcesScreenParts();
    registerSocialScreenParts();
    registerCampaignScreenParts();
    registerEventsScreenParts();
    registerHudScreenParts();
    registerBattleScreenParts();
}
