#include "app/screenRegistries.h"

#include "city/cityScreenParts.h"
#include "hud/hudScreenParts.h"
#include "resources/resourcesScreenParts.h"
#include "warmap/warMapScreenParts.h"
#include "worldmap/worldMapScreenParts.h"

void registerScreenParts()
{
    registerCityScreenParts();
    registerWarMapScreenParts();
    registerWorldMapScreenParts();
    registerResourcesScreenParts();
    registerHudScreenParts();
}
