/*
 * Holds the fixed list of playable roads and the lookups over it. The list is built once and
 * handed out by reference; findRoad and roadNames both walk it through roads(), so an entry added
 * there is at once found by name and listed. Table order is the order of the names and must keep
 * the main road first.
 */
#include "host/roadTable.h"

#include "host/Road.h"

namespace host {

// Built on the first call and kept until the program ends, so the reference, and a RoadEntry
// pointer taken from it, stays good after the call returns.
const std::vector<RoadEntry>& roads()
{
    // Fields are matched by position, in the order RoadEntry declares them. The lambdas capture
    // nothing, which is what lets them convert to the plain function pointer setUp; one with a
    // capture would not compile. The main road has a null setUp, so test it before calling.
    static const std::vector<RoadEntry> table = {
        {"main", "the city, a house upgraded, the formation, the war map, a battle report replayed, the equipment page", "",
         "road/player.xml", 0, "root/battleReport!getBattleReport.action",
         nullptr},
        {"new-player", "a player of level 20 whose level-up in the city starts the tutorial",
         "road/newPlayer/routes.json", "road/newPlayer/login.xml", 1, "root/mainCity!upgradeLevel.action",
         [](Road& road) { road.takeNewPlayerRoad(); }},
        {"campaign", "the campaign's team room, real-time battle and stage campaign", "road/campaign/routes.json",
         "road/campaign/player.xml", 0, "root/campaign!move.action",
         [](Road& road) { road.playCampaign(); }},
        {"world", "a new-world player from the city onto both world maps and into a region",
         "road/routesWorld.json", "road/worldPlayer.xml", 0, "root/area!getPlayerInfo.action",
         [](Road& road) { road.playWorldRoad(); }},
        {"sites", "a new-world player's jade-quarry plunder, paid past the order cooldown", "road/sites/routes.json",
         "road/sites/player.xml", 0, "root/bowlderRes!getBowlderResInfo.action",
         [](Road& road) { road.playSitesRoad(); }},
        {"silver", "the silver-mine battle from the city to its end, then the mine map", "road/silver/routes.json",
         "road/player.xml", 0, "root/miner!mining.action",
         [](Road& road) { road.playSilverRoad(); }},
        {"social", "the chat opened from the city and a message sent; the mail box and the legion list",
         "road/social/routes.json", "road/player.xml", 0, "root/chat!send.action",
         [](Road& road) { road.playSocialRoad(); }},
        {"shop", "the recharge page and a purchase the server credits, an exchange code, 100 food, a trade",
         "road/shop/routes.json", "road/shop/player.xml", 0, "root/food!getFoodMarket.action",
         [](Road& road) { road.playShopRoad(); }},
        {"tasks", "a player of level 45 at the main-line and daily tasks and the secretary", "road/tasks/routes.json",
         "road/tasks/player.xml", 0, "root/secretary!addTask.action",
         [](Road& road) { road.playTasksRoad(); }},
        {"legion-war", "a resource war's leader from the waiting room to the results", "road/legionWar/routes.json",
         "road/legionWar/player.xml", 0, "root/inspire.action",
         [](Road& road) { road.playLegionWarRoad(); }},
        {"events", "the activity list, a first recharge, a newbie task claimed, gold gift cards drawn",
         "road/events/routes.json", "road/player.xml", 0, "root/goldGift!getGoldGiftInfo.action",
         [](Road& road) { road.playEventsRoad(); }},
    };
    return table;
}

// Compares the whole name, case included: "shop" finds its entry, while "Shop" or an empty name
// gives null.
const RoadEntry* findRoad(const std::string& name)
{
    for (const RoadEntry& road : roads()) {
        if (name == road.name) return &road;
    }
    return nullptr;
}

// The separator goes only between names: with ", " the text starts "main, new-player, campaign"
// and has none at either end.
std::string roadNames(const char* separator)
{
    std::string names;
    // The std::string around road.name is needed, since two plain character pointers cannot be
    // added.
    for (const RoadEntry& road : roads()) names += (names.empty() ? "" : separator) + std::string(road.name);
    return names;
}

}  // namespace host
